/*
 * Writes the style sheets of the screen as text, from palette colours. Box::css turns one box into
 * declarations, button_states spreads five boxes over a button's states, and the sheet functions
 * put their rules together from these. They keep no state and touch no widget, so a changed
 * palette shows only once the caller has built and set a new sheet.
 */
#include "ui/box_styles.h"

QString css_color(const Color& c)
{
    auto b = c.to_rgba8();
    // Qt style sheets take the alpha as 0 to 255 here, so the byte goes in unscaled.
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
}

QString Box::css() const
{
    // The push makes up for a thinner bottom edge. At rest the box adds 4 + 6 + 8 + 6 = 24 px to
    // the content's height; pressed, with bottom 4 and push 4, it adds 4 + 10 + 4 + 6 = 24 as
    // well, so the content moves down 4 px and the button keeps its height. Each arg() fills the
    // lowest marker left, so the calls must stay in the order of the numbers.
    return QStringLiteral("background-color: %1; border-style: solid; border-color: %2; border-radius: 0px;"
                          " border-width: %3px %3px %4px %3px; padding: %5px %6px %7px %6px;")
        .arg(css_color(bg), css_color(border))
        .arg(sides)
        .arg(bottom)
        .arg(pad_top + push)
        .arg(pad_x)
        .arg(pad_bottom);
}

namespace {

// A button's five looks: resting, hovered, pressed (or checked), hovered while pressed, disabled.
QString button_states(
    const QString& sel, const Box& rest, const Box& hover, const Box& press, const Box& press_hover, const Box& off)
{
    // Single states weigh the same in a style sheet, so the later rule wins: pressed must follow
    // hover, or a button under the pointer would never look pressed. The two-state rules outweigh
    // both.
    return QStringLiteral("%1 { %2 } %1:hover { %3 } %1:pressed, %1:checked { %4 }"
                          " %1:pressed:hover, %1:checked:hover { %5 } %1:disabled { %6 }")
        .arg(sel, rest.css(), hover.css(), press.css(), press_hover.css(), off.css());
}

} // namespace

QString screen_style_sheet(const PaletteColors& pal, const QString& font_family)
{
    const Color& ink = pal.ink;
    // The universal selector is the weakest, so the font sizes that rules below give to single
    // widget types win over this one.
    QString s = QStringLiteral("* { font-family: \"%1\"; font-size: 28px; } ").arg(font_family);
    // Pressed and pressed under the pointer share one box, so a checked button does not change
    // when the pointer passes over it.
    s += button_states(QStringLiteral("QPushButton"), { pal.btn, ink }, { pal.hover, ink }, { pal.press, ink, 4, 4 },
        { pal.press, ink, 4, 4 }, { pal.btn.darkened(0.1f), ink });
    // The boxes carry no text colour, so this one rule sets it for every state.
    s += QStringLiteral(" QPushButton { color: %1; outline: none; }").arg(css_color(ink));
    s += QStringLiteral(" QLabel { color: %1; background: transparent; }").arg(css_color(ink));
    s += QStringLiteral(" QCheckBox { color: %1; background: transparent; border: none; spacing: 12px; }")
             .arg(css_color(ink));
    // The attribute makes this rule stronger than the plain QLabel one. Qt matches it when the
    // label is polished; a property changed later needs the style polished again.
    s += QStringLiteral(" QLabel[secondary=\"true\"] { color: %1; }").arg(css_color(pal.sub));
    s += QStringLiteral(" QFrame#side { background-color: %1; border-style: solid; border-color: %2;"
                        " border-width: 0px 0px 0px 6px; }")
             .arg(css_color(pal.panel), css_color(ink));
    // The dialog's own margins give the room inside its border.
    s += QStringLiteral(" QFrame#panel { %1 }").arg(Box { pal.panel, ink, 14, 0, 6, 0, 0, 0 }.css());
    s += QStringLiteral(" QToolTip { %1 color: %2; }").arg(Box { pal.panel, ink, 4 }.css(), css_color(ink));
    // Selected text stays in ink: white on the light selection would hardly read.
    s += QStringLiteral(" QLineEdit { %1 color: %2; selection-background-color: %3; selection-color: %2; }"
                        " QLineEdit:focus { %4 }")
             .arg(Box { pal.btn, ink, 4 }.css(), css_color(ink), css_color(pal.press), Box { pal.hover, ink, 4 }.css());
    s += QStringLiteral(" QComboBox { %1 color: %2; font-size: 22px; }"
                        " QComboBox QAbstractItemView { %3 color: %2; font-size: 24px;"
                        " selection-background-color: %4; selection-color: %2; }")
             .arg(Box { pal.btn, ink, 8 }.css(), css_color(ink), Box { pal.panel, ink, 4 }.css(), css_color(pal.hover));
    // The text menu of a right click, in the drop-down list's box.
    s += QStringLiteral(" QMenu { %1 color: %2; font-size: 24px; }"
                        " QMenu::item { background: transparent; padding: 4px 18px; }"
                        " QMenu::item:selected { background-color: %3; }"
                        " QMenu::item:disabled { color: %4; }"
                        " QMenu::separator { height: 2px; background: %4; margin: 4px 6px; }")
             .arg(Box { pal.panel, ink, 4 }.css(), css_color(ink), css_color(pal.hover),
                 css_color(ink.with_alpha(0.4f)));
    // The second selector reaches the page through the viewport; QScrollArea has its page fill its
    // own background, which would otherwise cover what lies behind. Zero-height lines remove the
    // arrow buttons.
    s += QStringLiteral(" QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; border: none; }"
                        " QScrollBar:vertical { background: %1; width: %3px; margin: 0px; border: none; }"
                        " QScrollBar::handle:vertical { background: %2; min-height: 24px; border: none; }"
                        " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
                        " QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
             .arg(css_color(ink.with_alpha(0.12f)), css_color(ink))
             .arg(SCROLL_BAR_WIDTH);
    return s;
}

QString accent_button_style(const Color& a, const PaletteColors& pal)
{
    const Color& ink = pal.ink;
    // The disabled box takes the palette's button colour, not the accent, so a disabled play
    // button looks like any other disabled one.
    return button_states(QStringLiteral("QPushButton"), { a, ink }, { a.lightened(0.15f), ink },
        { a.darkened(0.15f), ink, 4, 4 }, { a.darkened(0.1f), ink, 4, 4 }, { pal.btn.darkened(0.1f), ink });
}

QString color_button_style(const Color& c, const PaletteColors& pal, bool night)
{
    const Color& ink = pal.ink;
    // Bottom 8, push 4 and sides 8 add 8 + 10 + 8 + 6 = 32 px of height against 24 at rest, so the
    // chosen button needs 8 px more for the same content.
    const Box chosen { c, night ? Color::white() : ink, 8, 4, 8 };
    return button_states(QStringLiteral("QPushButton"), { c, ink }, { c.lightened(0.15f), ink }, chosen, chosen,
        { pal.btn.darkened(0.1f), ink });
}

QString chip_style(const Color& bg, const Color& border, int bottom)
{
    // The selector needs the name: QLabel is a QFrame too, so a bare QFrame rule would also box
    // the labels inside the chip.
    return QStringLiteral("QFrame#chip { %1 }").arg(Box { bg, border, bottom, 0, 4, 14, 2, 4 }.css());
}
