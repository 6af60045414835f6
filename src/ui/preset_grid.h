#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <span>
#include <vector>

class QGridLayout;

class QAbstractButton;

// Duration presets in a grid of toggle buttons; none is pressed when the duration matches none.
// It keeps its columns while they fit its width, and takes fewer, filling every row, when not.
class PresetGrid : public QWidget {
    Q_OBJECT
public:
    using Choose = std::function<void(int sec)>;

    PresetGrid(std::span<const int> secs, int cols, int height, Choose on_duration, QWidget* parent = nullptr);

    // Presses exactly the buttons of that duration in whole seconds, firing nothing.
    void set_total(int sec);
    QAbstractButton* button(int sec) const;
    int columns() const { return _cols; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The width of the widest button's text.
    int _cell_width() const;

    int _most_cols;
    int _cols;
    QGridLayout* _grid;
    std::vector<QWidget*> _cells;
    std::map<int, QAbstractButton*> _buttons;
};
