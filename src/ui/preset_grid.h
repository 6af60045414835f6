#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <span>

class QAbstractButton;

// Duration presets in a grid of toggle buttons; none is pressed when the duration matches none.
class PresetGrid : public QWidget {
    Q_OBJECT
public:
    using Choose = std::function<void(int sec)>;

    PresetGrid(std::span<const int> secs, int cols, int height, Choose on_duration, QWidget* parent = nullptr);

    // Presses exactly the buttons of that duration in whole seconds, firing nothing.
    void set_total(int sec);
    QAbstractButton* button(int sec) const;

private:
    std::map<int, QAbstractButton*> _buttons;
};
