/*
 * Draws a check box whose text wraps to the right of the indicator, and tells the layout how tall
 * it gets at a given width. The style supplies the indicator's size and the gap, and from these
 * come the size hints, the wrapped height and the painting alike, so they agree on where the text
 * starts.
 */
#include "ui/wrap_check.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {
constexpr int TEXT_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}

WrapCheck::WrapCheck(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrapCheck::_indicator() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return { style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, this),
        style()->pixelMetric(QStyle::PM_IndicatorHeight, &opt, this) };
}

int WrapCheck::_text_left() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return _indicator().width() + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
}

QRect WrapCheck::_text_bounds(int width) const
{
    // The text wraps in what the indicator and gap leave of the width, at least 1 pixel.
    return fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - _text_left()), 10000), TEXT_FLAGS, text());
}

QSize WrapCheck::sizeHint() const
{
    ensurePolished();
    const int line = fontMetrics().height();
    return { _text_left() + fontMetrics().horizontalAdvance(text()) + 1, std::max(_indicator().height(), line) };
}

QSize WrapCheck::minimumSizeHint() const
{
    ensurePolished();
    // Wrapping cannot split a word, so the longest one sets the least width; an empty text leaves
    // 0.
    int longest = 0;
    for (const QString& word : text().split(' ', Qt::SkipEmptyParts))
        longest = std::max(longest, fontMetrics().horizontalAdvance(word));
    return { _text_left() + longest + 1, std::max(_indicator().height(), fontMetrics().height()) };
}

int WrapCheck::heightForWidth(int width) const
{
    ensurePolished();
    return std::max(_indicator().height(), _text_bounds(width).height());
}

void WrapCheck::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The switch stands beside the first line.
    const QSize box = _indicator();
    const int first_line = fontMetrics().height();
    // Centred on the first line: a 16 px box beside a 24 px line starts at y 4, and a box taller
    // than the line starts at 0.
    opt.rect = QRect(0, std::max(0, (first_line - box.height()) / 2), box.width(), box.height());
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, opt);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(QRect(_text_left(), 0, width() - _text_left(), height()), TEXT_FLAGS, text());
}

bool WrapCheck::hitButton(const QPoint& pos) const
{
    // The whole widget takes the press, including the empty space after a short last line.
    return rect().contains(pos);
}
