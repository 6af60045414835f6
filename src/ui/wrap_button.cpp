/*
 * Paints a push button in two steps: the style draws the bevel, then the icon and the wrapped
 * caption go on top as one centred block. The caption is kept here and not given to QPushButton,
 * so the style never draws it. The size hint and the painting measure it over the same content
 * width, so the height asked for fits what is drawn.
 */
#include "ui/wrap_button.h"

#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {
constexpr int ICON_GAP = 4;
// Measuring and drawing must share these flags, or the lines would break at different words.
constexpr int CAPTION_FLAGS = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
}

WrapButton::WrapButton(const QString& caption, QWidget* parent)
    : QPushButton(parent)
    , _caption(caption)
{
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QRect WrapButton::_content() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
}

QRect WrapButton::_caption_bounds(int width) const
{
    // The height of 10000 leaves the lines free to run on; a width of at least 1 covers a content
    // box that has shrunk to nothing.
    return fontMetrics().boundingRect(QRect(0, 0, std::max(1, width), 10000), CAPTION_FLAGS, _caption);
}

QSize WrapButton::sizeHint() const
{
    ensurePolished();
    const QRect content = _content();
    // What borders and margins take: a height of 60 with a content of 44 gives 16, to which the
    // caption and icon are added.
    const int room = height() - content.height();
    int needed = _caption_bounds(content.width()).height() + room;
    if (!icon().isNull())
        needed += iconSize().height() + ICON_GAP;
    return { minimumWidth(), std::max(minimumHeight(), needed) };
}

void WrapButton::resizeEvent(QResizeEvent* e)
{
    QPushButton::resizeEvent(e);
    // The caption's lines, so the height it needs, follow the width.
    updateGeometry();
}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    p.drawControl(QStyle::CE_PushButtonBevel, opt);

    const QRect content = _content();
    const QRect caption = _caption_bounds(content.width());
    const bool with_icon = !icon().isNull();
    const int block = caption.height() + (with_icon ? iconSize().height() + ICON_GAP : 0);
    int y = content.top() + (content.height() - block) / 2;
    if (with_icon) {
        const QPixmap pm = icon().pixmap(iconSize());
        p.drawPixmap(content.left() + (content.width() - iconSize().width()) / 2, y, pm);
        y += iconSize().height() + ICON_GAP;
    }
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(QRect(content.left(), y, content.width(), caption.height()), CAPTION_FLAGS, _caption);
}
