#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QHBoxLayout;
class QLabel;
class TimerLogic;

// The row of routine chips under the picture, one a step: the current one in the accent, the
// pending ones plain, the done ones faded with a star. Hidden while the routine is off. Names
// that do not fit the row's width end in "…", the current one last, and a chip without the room
// for a few letters shows its step's number; each chip's tooltip is its whole name.
class StepChips : public QWidget {
public:
    explicit StepChips(QWidget* parent = nullptr);

    // Makes the chips anew from the logic's steps and palette.
    void rebuild(const TimerLogic& logic);

    // The row takes the width it is given and fits its names to it.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Chip {
        QWidget* box;
        QLabel* name;
        QString full;
        QString number;
        bool current;
    };
    // Gives each name its whole width where the row has room for all of them, else shortens them.
    void _fit();
    // Shares `room` out, the current name first and not below its floor, and shortens the
    // others evenly.
    void _shorten(const std::vector<int>& need, const std::vector<int>& floor, int room);

    QHBoxLayout* _row;
    std::vector<Chip> _chips;
};
