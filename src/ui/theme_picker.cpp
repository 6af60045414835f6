/*
 * Shows the themes as titled groups of buttons in one grid. The constructor creates the titles and
 * buttons once and records them by group and by id; _place() lays them out, then and after each
 * change of column count. Clicks pass the theme's id to the callback, while set_current() and
 * set_thumbnail() update the buttons from outside.
 */
#include "ui/theme_picker.h"

#include "art/thumbnail.h"
#include "art/timer_art.h"
#include "ui/wrap_button.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

ThemePicker::ThemePicker(PickerSize size, int cols, Choose on_theme, QWidget* parent)
    : QWidget(parent)
    , _size(size)
    , _cols(cols)
    , _group(new QButtonGroup(this))
    , _grid(grid(cols))
{
    const bool small = size == PickerSize::Small;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_grid);
    // The stretch takes the spare height, so the groups stay packed at the top.
    column->addStretch(1);
    for (const ThemeGroup& theme_group : TimerArt::theme_groups()) {
        auto* title = new QLabel(QString::fromStdString(theme_group.title), this);
        set_font_px(title, small ? 22 : 26);
        mark_secondary(title);
        Group group { title, {} };
        for (const ThemeEntry& entry : theme_group.rows) {
            auto* b = new WrapButton(QString::fromStdString(entry.label), this);
            set_font_px(b, small ? 20 : 24);
            b->setMinimumSize(small ? QSize(110, 156) : QSize(190, 190));
            b->setIconSize(
                small ? QSize(Thumbnail::SMALL, Thumbnail::SMALL) : QSize(Thumbnail::LARGE, Thumbnail::LARGE));
            _group->addButton(b);
            connect(b, &QAbstractButton::clicked, this, [on_theme, id = entry.id] { on_theme(id); });
            _buttons.emplace(entry.id, b);
            group.buttons.push_back(b);
        }
        _groups.push_back(std::move(group));
    }
    _place();
}

void ThemePicker::set_columns(int cols)
{
    if (cols == _cols)
        return;
    _cols = cols;
    _place();
}

void ThemePicker::_place()
{
    for (const Group& g : _groups) {
        // removeWidget() takes a widget out of the layout without deleting it, and does nothing on
        // the first call, when the grid is still empty.
        _grid->removeWidget(g.title);
        for (QWidget* b : g.buttons)
            _grid->removeWidget(b);
    }
    // A grid layout does not drop columns once used: going from 4 to 2, columns 2 and 3 must lose
    // their stretch or they would keep taking width.
    for (int c = 0; c < std::max(_grid->columnCount(), _cols); ++c)
        _grid->setColumnStretch(c, c < _cols ? 1 : 0);
    int row = 0;
    for (const Group& g : _groups) {
        _grid->addWidget(g.title, row++, 0, 1, _cols);
        for (size_t i = 0; i < g.buttons.size(); ++i)
            _grid->addWidget(g.buttons[i], row + int(i) / _cols, int(i) % _cols);
        // Rounds up to whole rows: 7 buttons in 3 columns fill 3 rows, so the next title starts 3
        // rows down. The column count must be at least 1.
        row += (int(g.buttons.size()) + _cols - 1) / _cols;
    }
}

void ThemePicker::set_current(std::string_view id)
{
    // An exclusive group would keep one button down: let it go while none is the theme.
    _group->setExclusive(false);
    // setChecked() does not emit clicked, so on_theme is not called from here.
    for (auto& [theme, b] : _buttons)
        b->setChecked(theme == id);
    _group->setExclusive(true);
}

void ThemePicker::set_thumbnail(std::string_view id, const QPixmap& large, const QPixmap& small)
{
    // An id without a button is ignored.
    if (QAbstractButton* b = button(id))
        b->setIcon(QIcon(_size == PickerSize::Small ? small : large));
}

QAbstractButton* ThemePicker::button(std::string_view id) const
{
    auto it = _buttons.find(id);
    return it == _buttons.end() ? nullptr : it->second;
}
