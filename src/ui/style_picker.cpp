/*
 * Builds a grid of checkable buttons from Styles::LIST, each holding a preview of the shared
 * picture above its label. The constructor makes the widgets once, and fill_grid() lays the same
 * cells out there and again when set_columns() gets a new count. A click hands the style's id to
 * the callback, while set_current() changes the checked state from code without reaching it.
 */
#include "ui/style_picker.h"

#include "timer/styles.h"
#include "ui/pixel_view.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StylePicker::StylePicker(PickerSize size, int cols, PictureTexture* picture, Choose on_style, QWidget* parent)
    : QWidget(parent)
    , _cols(cols)
    , _group(new QButtonGroup(this))
    , _grid(grid(cols))
{
    const bool small = size == PickerSize::Small;
    setLayout(_grid);
    for (const StyleRow& row : Styles::LIST) {
        const QString label = QString::fromUtf8(row.label);
        auto* b = new QPushButton(this);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(label);
        b->setMinimumSize(small ? QSize(110, 156) : QSize(190, 190));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

        auto* inside = new QVBoxLayout(b);
        inside->setContentsMargins(8, 8, 8, 6);
        inside->setSpacing(4);
        auto* preview = new PixelView(b);
        preview->set_clickable(false);
        preview->set_crop(0.5);
        preview->set_style(std::string(row.id));
        preview->set_tex(picture);
        // The preview and the name let the mouse through, so that a press on either reaches the
        // button under them.
        preview->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->addWidget(preview, 1);
        auto* name = new QLabel(label, b);
        name->setAlignment(Qt::AlignCenter);
        name->setWordWrap(true);
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        set_font_px(name, small ? 20 : 24);
        inside->addWidget(name);

        // The box sinks 4 px while pressed; the preview and the name sink with it.
        auto sink = [b, inside] { inside->setContentsMargins(8, b->isDown() || b->isChecked() ? 12 : 8, 8, 6); };
        // A button checked from code, or unchecked because another of the group was chosen, emits
        // toggled without pressed or released, so the margin follows all three signals.
        connect(b, &QAbstractButton::pressed, b, sink);
        connect(b, &QAbstractButton::released, b, sink);
        connect(b, &QAbstractButton::toggled, b, sink);

        _group->addButton(b);
        connect(b, &QAbstractButton::clicked, this, [on_style, id = std::string(row.id)] { on_style(id); });
        _buttons.emplace(std::string(row.id), b);
        _cells.push_back(b);
        _previews.push_back(preview);
    }
    fill_grid(_grid, _cells, cols);
}

void StylePicker::set_columns(int cols)
{
    if (cols == _cols)
        return;
    _cols = cols;
    fill_grid(_grid, _cells, cols);
}

void StylePicker::set_current(std::string_view id)
{
    // An exclusive group refuses to uncheck its checked button; with the rule lifted, an id that
    // matches no style leaves every button up.
    _group->setExclusive(false);
    for (auto& [style, b] : _buttons)
        b->setChecked(style == id);
    _group->setExclusive(true);
}

QAbstractButton* StylePicker::button(std::string_view id) const
{
    auto it = _buttons.find(id);
    return it == _buttons.end() ? nullptr : it->second;
}
