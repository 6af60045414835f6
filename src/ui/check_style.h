#pragma once

#include "art/color.h"

#include <QPixmap>
#include <QProxyStyle>

// Draws every check button's box as the pixel switch of the palette: on or off, outlined in ink.
class CheckStyle : public QProxyStyle {
public:
    CheckStyle();

    void set_ink(const Color& ink);

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override;
    int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override;

    // The one style of the application, set on first use.
    static CheckStyle& app_style();

private:
    QPixmap m_on;
    QPixmap m_off;
};
