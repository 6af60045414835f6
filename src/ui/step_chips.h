#pragma once

#include <QWidget>

class QHBoxLayout;
class TimerLogic;

// The row of routine chips under the picture, one a step: the current one in the accent, the
// pending ones plain, the done ones faded with a star. Hidden while the routine is off.
class StepChips : public QWidget {
public:
    explicit StepChips(QWidget* parent = nullptr);

    // Makes the chips anew from the logic's steps and palette.
    void rebuild(const TimerLogic& logic);

private:
    QHBoxLayout* _row;
};
