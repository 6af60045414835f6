#include "ui/theme_picker.h"

#include "art/timer_art.h"
#include "ui/wrap_button.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

ThemePicker::ThemePicker(PickerSize size, int cols, Choose on_theme, QWidget* parent)
    : QWidget(parent)
    , _size(size)
    , _cols(cols)
    , _group(new QButtonGroup(this))
{
    const bool small = size == PickerSize::Small;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (const ThemeGroup& theme_group : TimerArt::theme_groups()) {
        QLabel* title = section(column, QString::fromStdString(theme_group.title), small ? 22 : 26);
        mark_secondary(title);
        Group group { grid(cols), {} };
        for (const ThemeEntry& entry : theme_group.rows) {
            auto* b = new WrapButton(QString::fromStdString(entry.label), this);
            set_font_px(b, small ? 20 : 24);
            b->setMinimumSize(small ? QSize(110, 156) : QSize(190, 190));
            b->setIconSize(small ? QSize(84, 84) : QSize(108, 108));
            _group->addButton(b);
            connect(b, &QAbstractButton::clicked, this, [on_theme, id = entry.id] { on_theme(id); });
            _buttons.emplace(entry.id, b);
            group.buttons.push_back(b);
        }
        fill_grid(group.grid, group.buttons, cols);
        column->addLayout(group.grid);
        _groups.push_back(std::move(group));
    }
    column->addStretch(1);
}

void ThemePicker::set_columns(int cols)
{
    if (cols == _cols)
        return;
    _cols = cols;
    for (Group& g : _groups)
        fill_grid(g.grid, g.buttons, cols);
}

void ThemePicker::set_current(std::string_view id)
{
    // An exclusive group would keep one button down: let it go while none is the theme.
    _group->setExclusive(false);
    for (auto& [theme, b] : _buttons)
        b->setChecked(theme == id);
    _group->setExclusive(true);
}

void ThemePicker::set_thumbnail(std::string_view id, const QPixmap& large, const QPixmap& small)
{
    if (QAbstractButton* b = button(id))
        b->setIcon(QIcon(_size == PickerSize::Small ? small : large));
}

QAbstractButton* ThemePicker::button(std::string_view id) const
{
    auto it = _buttons.find(id);
    return it == _buttons.end() ? nullptr : it->second;
}
