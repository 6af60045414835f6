#pragma once

#include "ui/panel_builders.h"

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;

// The themes of the catalogue by group, each group's title over a grid of toggle buttons that
// show the theme's label under its thumbnail. One button at most is pressed.
class ThemePicker : public QWidget {
    Q_OBJECT
public:
    using Choose = std::function<void(const std::string& id)>;

    ThemePicker(PickerSize size, int cols, Choose on_theme, QWidget* parent = nullptr);

    int columns() const { return _cols; }
    void set_columns(int cols);
    // Presses the button of that theme and releases the others, firing nothing.
    void set_current(std::string_view id);
    // Gives the theme's button the thumbnail of its size: 84 px small, 108 px large.
    void set_thumbnail(std::string_view id, const QPixmap& large, const QPixmap& small);
    QAbstractButton* button(std::string_view id) const;

private:
    struct Group {
        QWidget* title;
        std::vector<QWidget*> buttons;
    };
    // One grid for every group, each title spanning a row, so that all columns are alike.
    void _place();

    PickerSize _size;
    int _cols;
    QButtonGroup* _group;
    QGridLayout* _grid;
    std::vector<Group> _groups;
    std::map<std::string, QAbstractButton*, std::less<>> _buttons;
};
