/*
 * Swaps Fusion's check box mark for two ready-made pixmaps and leaves the rest to Fusion. Drawing
 * and measuring read the same pixmaps, so the room reserved matches the picture.
 */
#include "ui/check_style.h"

#include "ui/art_images.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

CheckStyle::CheckStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    set_ink(Color::hex("3a3242"));
}

CheckStyle& CheckStyle::app_style()
{
    // The first call needs a living QApplication, since the constructor already makes pixmaps.
    static CheckStyle* style = [] {
        auto* s = new CheckStyle();
        QApplication::setStyle(s); // the application owns it from here on
        return s;
    }();
    return *style;
}

// Only replaces the pixmaps; check boxes on screen show the new ink at their next repaint.
void CheckStyle::set_ink(const Color& ink)
{
    m_on = QPixmap::fromImage(toggle_icon(true, ink));
    m_off = QPixmap::fromImage(toggle_icon(false, ink));
}

void CheckStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    if (pe != PE_IndicatorCheckBox) {
        QProxyStyle::drawPrimitive(pe, opt, p, w);
        return;
    }
    const QPixmap& icon = opt->state & State_On ? m_on : m_off;
    // Centred in height: a 27 px switch in a 33 px rectangle starts 3 px down.
    p->drawPixmap(opt->rect.topLeft() + QPoint(0, (opt->rect.height() - icon.height()) / 2), icon);
}

int CheckStyle::pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const
{
    if (m == PM_IndicatorWidth)
        return m_on.width();
    if (m == PM_IndicatorHeight)
        return m_on.height();
    return QProxyStyle::pixelMetric(m, opt, w);
}
