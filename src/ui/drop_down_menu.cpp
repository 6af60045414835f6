/*
 * Paints the closed menu with a label shortened to its field, and widens the open list after
 * QComboBox has placed it. Both measure through the current style, so they follow its fonts and
 * padding.
 */
#include "ui/drop_down_menu.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>

QStyleOptionComboBox DropDownMenu::_option() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return opt;
}

QString DropDownMenu::shown_text() const
{
    const QStyleOptionComboBox opt = _option();
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // Whole while its ink fits, though the advance of its last letter may pass the field's end.
    const QFontMetrics fm = fontMetrics();
    // right() is the last pixel covered, hence the strict comparison: in a field of 100 px, ink
    // ending at 99 fits.
    if (fm.tightBoundingRect(currentText()).right() < field.width())
        return currentText();
    return fm.elidedText(currentText(), Qt::ElideRight, field.width());
}

void DropDownMenu::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    p.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt = _option();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    // Only the option's copy is shortened; the entry keeps its full text.
    opt.currentText = shown_text();
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

int DropDownMenu::_entry_width(const QString& label) const
{
    QStyleOptionMenuItem opt;
    opt.initFrom(this);
    opt.text = label;
    opt.font = font();
    opt.fontMetrics = fontMetrics();
    return style()->sizeFromContents(QStyle::CT_MenuItem, &opt, fontMetrics().size(0, label), this).width();
}

void DropDownMenu::showPopup()
{
    // Must come first: it lays out and places the list whose geometry is corrected below.
    QComboBox::showPopup();
    // The list opens as wide as the menu, and widens to its longest entry within the screen.
    int longest = 0;
    for (int i = 0; i < count(); ++i)
        longest = std::max(longest, _entry_width(itemText(i)));
    QWidget* popup = view()->window();
    QRect at = popup->geometry();
    // With a longest entry of 180 and a viewport of 150, the popup grows by 30, which keeps room
    // for its borders and scroll bar.
    at.setWidth(at.width() + std::max(0, longest - view()->viewport()->width()));
    at.moveRight(std::min(at.right(), popup->screen()->availableGeometry().right()));
    popup->setGeometry(at);
}

void DropDownMenu::wheelEvent(QWheelEvent* e)
{
    e->ignore();
}
