/*
 * Paints the screen's text, sprite and banner, and sizes its box buttons. KeptLayer is the piece
 * that both text widgets share: start hands out a cleared image, the caller draws on it, finish
 * records which part got ink, and lay copies that part onto a painter. ShadowText redraws its
 * layers at the first paint after a change, while KeptLabel redraws its layer at the change
 * itself. Banner picks its font size in set_text and place sizes the widget from it, so the text
 * has to be set first.
 */
#include "ui/screen_widgets.h"

#include "art/numeric.h"
#include "ui/art_images.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr int SHADOW_OFFSET = 4;

// The banner's box: borders of 6 px, 12 below; room of 36 px left and right, 4 above, 8 below.
constexpr int BOX_SIDE = 6;
constexpr int BOX_BOTTOM = 12;
constexpr int PAD_X = 36;
constexpr int PAD_TOP = 4;
constexpr int PAD_BOTTOM = 8;
// The banner's text shrinks to fit, but no smaller than this.
constexpr int MIN_TEXT_PX = 8;

// Of the box's padding of 12 px either side, this much may give way where the room is short.
constexpr int PADDING_GIVEN_UP = 4;

} // namespace

// The image is allocated again only when its size in device pixels or the density changes: 200 x
// 50 at density 2 needs 400 x 100. It is cleared each time, so nothing of the last drawing stays.
// With the density set on it, callers paint in the widget's own coordinates.
QImage& KeptLayer::start(const QWidget& widget)
{
    const qreal density = widget.devicePixelRatioF();
    const QSize pixels = widget.size() * density;
    if (m_image.size() != pixels || m_image.devicePixelRatio() != density) {
        m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(density);
    }
    m_image.fill(Qt::transparent);
    return m_image;
}

void KeptLayer::finish()
{
    // Premultiplied, a pixel without ink is all zero.
    int top = m_image.height(), bottom = -1, left = m_image.width(), right = -1;
    for (int y = 0; y < m_image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
        int first = 0, last = m_image.width() - 1;
        while (first <= last && row[first] == 0)
            ++first;
        if (first > last)
            continue;
        while (row[last] == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    // Back from device pixels to widget coordinates, rounded outwards so that no inked pixel is
    // left out. At density 2, ink in columns 11 to 20 spans 5.5 to 10.5 and is kept as 5 to 11. No
    // ink at all leaves bottom at -1 and the rectangle empty, and lay then draws nothing.
    const qreal density = m_image.devicePixelRatio();
    m_inked = bottom < 0
        ? QRect()
        : QRectF(left / density, top / density, (right + 1 - left) / density, (bottom + 1 - top) / density)
              .toAlignedRect();
}

void KeptLayer::lay(QPainter& p, const QRegion& area) const
{
    const qreal density = m_image.devicePixelRatio();
    // The target is in widget coordinates, the source in image pixels: at density 2, a band
    // starting at y 64 is read from row 128.
    in_bands(area & m_inked, [&](const QRect& band) {
        p.drawImage(
            QPointF(band.topLeft()), m_image, QRectF(QPointF(band.topLeft()) * density, QSizeF(band.size()) * density));
    });
}

QString font_family()
{
    // Loaded once, on the first call, and the outcome is kept for the whole run. A failed load
    // gives an empty list, on which first() must not be called.
    static const QString family = [] {
        int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Jersey10-Regular.ttf"));
        QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

QFont pixel_font(int px)
{
    QFont f(font_family());
    f.setPixelSize(px);
    return f;
}

ShadowText::ShadowText(Qt::Alignment align, QWidget* parent)
    : QWidget(parent)
    , m_align(align)
    , m_font(pixel_font(28))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShadowText::set_text(const QString& text)
{
    if (text == m_text)
        return;
    // True for a narrower text too. Only a new width needs a layout pass; a text of the same width
    // is just repainted.
    bool wider = QFontMetrics(m_font).horizontalAdvance(text) != QFontMetrics(m_font).horizontalAdvance(m_text);
    m_text = text;
    if (wider)
        updateGeometry();
    _changed();
}

void ShadowText::set_pixel_size(int px)
{
    if (px == m_font.pixelSize())
        return;
    m_font.setPixelSize(px);
    updateGeometry();
    _changed();
}

void ShadowText::set_color(const QColor& c)
{
    if (c == m_color)
        return;
    m_color = c;
    _changed();
}

void ShadowText::set_shadow(const QColor& c)
{
    m_shadow = c;
    _changed();
}

void ShadowText::set_opacity(double opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    _changed();
}

void ShadowText::set_scale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    _changed();
}

QSize ShadowText::sizeHint() const
{
    QFontMetrics fm(m_font);
    return { fm.horizontalAdvance(m_text) + SHADOW_OFFSET, fm.height() + SHADOW_OFFSET };
}

void ShadowText::_changed()
{
    // Only marks the layers stale: several setters called before the next paint cost one drawing
    // of the glyphs.
    m_layers_drawn = false;
    update();
}

void ShadowText::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_layers_drawn = false;
}

void ShadowText::_draw_layers()
{
    QRect box = rect().adjusted(0, 0, -SHADOW_OFFSET, -SHADOW_OFFSET);
    auto draw = [&](KeptLayer& layer, const QColor& color, QPoint offset) {
        QPainter p(&layer.start(*this));
        p.setFont(m_font);
        p.setOpacity(m_opacity);
        QPointF c = QRectF(rect()).center();
        p.translate(c);
        p.scale(m_scale, m_scale);
        p.translate(-c);
        p.setPen(color);
        p.drawText(box.translated(offset), int(m_align | Qt::AlignVCenter), m_text);
        p.end();
        layer.finish();
    };
    // A shadow without alpha is skipped here and in paintEvent alike, so an out-of-date shadow
    // layer is not laid.
    if (m_shadow.alpha() > 0)
        draw(m_shadow_layer, m_shadow, QPoint(SHADOW_OFFSET, SHADOW_OFFSET));
    draw(m_text_layer, m_color, QPoint(0, 0));
    m_layers_drawn = true;
}

void ShadowText::paintEvent(QPaintEvent*)
{
    if (!m_layers_drawn)
        _draw_layers();
    QPainter p(this);
    if (m_shadow.alpha() > 0)
        m_shadow_layer.lay(p, rect());
    m_text_layer.lay(p, rect());
}

void KeptLabel::set_text(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    _keep();
}

void KeptLabel::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    _keep();
}

void KeptLabel::showEvent(QShowEvent* e)
{
    QLabel::showEvent(e);
    _keep();
}

void KeptLabel::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange
        || e->type() == QEvent::EnabledChange)
        _keep();
}

void KeptLabel::_keep()
{
    // Drawn here, outside any repaint: a label's painting can only be drawn into an image from
    // outside its own paint event. A hidden one is not drawn: drawing it would lay out its whole
    // window first; one squeezed to no size has nothing to be drawn on.
    if (!isVisible() || size().isEmpty()) {
        m_kept.clear();
        return;
    }
    // render comes back through paintEvent; the flag makes that call draw the plain label instead
    // of laying the layer that is being drawn. The empty render flags leave out the window
    // background, which would otherwise fill the transparent pixels.
    m_keeping = true;
    render(&m_kept.start(*this), QPoint(), QRegion(), QWidget::RenderFlags());
    m_keeping = false;
    m_kept.finish();
    m_kept_text = text();
}

void KeptLabel::paintEvent(QPaintEvent* e)
{
    // A text set past set_text is drawn as a plain label until the next change keeps it.
    if (m_keeping || m_kept.empty() || m_kept_text != text()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    m_kept.lay(p, e->region());
}

SpriteLabel::SpriteLabel(QSize at_least, QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(at_least);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SpriteLabel::set_image(const Image& im, int lift)
{
    m_image = to_qimage(im);
    m_lift = lift;
    update();
}

void SpriteLabel::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    // An image of 20 x 10 in a widget of 100 x 80 becomes 100 x 50, at y 15; a lift of 5 moves it
    // up to 10.
    QSize fit = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    QRect at(QPoint((width() - fit.width()) / 2, (height() - fit.height()) / 2 - m_lift), fit);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(at, m_image);
}

BoxButton::BoxButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    // Narrower than its size hint, down to its minimum, where the row is short of room.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

void BoxButton::set_least(QSize least)
{
    m_least = least;
    updateGeometry();
}

QSize BoxButton::sizeHint() const
{
    return QPushButton::sizeHint().expandedTo(m_least);
}

QSize BoxButton::minimumSizeHint() const
{
    // A hint 120 px wide may shrink to 112, unless m_least asks for more.
    return (QPushButton::sizeHint() - QSize(2 * PADDING_GIVEN_UP, 0)).expandedTo(m_least);
}

Banner::Banner(QWidget* parent)
    : QWidget(parent)
    , m_font(pixel_font(72))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Banner::set_text(const QString& text, int largest, const Reach& reach)
{
    if (text == m_text && largest == m_largest && reach == m_reach)
        return;
    m_text = text;
    m_largest = largest;
    m_reach = reach;
    // Turned, the box spans its width by the cosine of the turn and its height by the sine.
    const double by_width = std::cos(reach.rotation), by_height = std::abs(std::sin(reach.rotation));
    auto reaches = [&](int px) {
        const QSize b = _box_size(px);
        return reach.scale * (b.width() * by_width + b.height() * by_height);
    };
    // Sizes are tried downwards, so the first that fits is the largest. A box of 400 x 100 turned
    // by 0.1 rad spans about 408, and about 490 at scale 1.2. Text still too wide at MIN_TEXT_PX
    // is shown at that size. m_text has to be set before this, since the box is measured from it.
    int px = largest;
    while (px > MIN_TEXT_PX && reaches(px) > reach.width)
        --px;
    m_font.setPixelSize(px);
    update();
}

void Banner::set_box(const QColor& fill, const QColor& ink)
{
    m_fill = fill;
    m_ink = ink;
    update();
}

QSize Banner::box_size() const
{
    return _box_size(m_font.pixelSize());
}

QSize Banner::_box_size(int pixel_size) const
{
    QFont font = m_font;
    font.setPixelSize(pixel_size);
    QFontMetrics fm(font);
    return { fm.horizontalAdvance(m_text) + 2 * PAD_X + 2 * BOX_SIDE,
        fm.height() + PAD_TOP + PAD_BOTTOM + BOX_SIDE + BOX_BOTTOM };
}

void Banner::place(QPointF centre, double scale, double rotation)
{
    m_scale = scale;
    m_rotation = rotation;
    // Room for the box turned and overshooting.
    QSize b = box_size();
    // The diagonal covers the box at any turn: 400 x 300 gives 500, times 1.2 makes a square of
    // 600, or 900 at scale 1.5. Scales below 1 do not shrink the square.
    int side = int(std::ceil(std::hypot(b.width(), b.height()) * 1.2 * std::max(1.0, scale)));
    setGeometry(int(centre.x() - side / 2.0), int(centre.y() - side / 2.0), side, side);
    update();
}

void Banner::paintEvent(QPaintEvent*)
{
    if (m_scale <= 0)
        return;
    QPainter p(this);
    // The box is drawn about the origin, so these apply to it in reverse: scaled, then turned,
    // then moved to the widget's centre. m_rotation is in radians, while rotate takes degrees.
    p.translate(QRectF(rect()).center());
    p.rotate(m_rotation * 180.0 / PI);
    p.scale(m_scale, m_scale);
    QSize b = box_size();
    QRect box(-b.width() / 2, -b.height() / 2, b.width(), b.height());
    p.fillRect(box, m_ink);
    p.fillRect(box.adjusted(BOX_SIDE, BOX_SIDE, -BOX_SIDE, -BOX_BOTTOM), m_fill);
    // These insets take away exactly what _box_size added, so the text's rectangle is as wide as
    // the text.
    QRect text = box.adjusted(BOX_SIDE + PAD_X, BOX_SIDE + PAD_TOP, -BOX_SIDE - PAD_X, -BOX_BOTTOM - PAD_BOTTOM);
    p.setFont(m_font);
    p.setPen(QColor(0, 0, 0, int(0.35 * 255 + 0.5)));
    p.drawText(text.translated(SHADOW_OFFSET, SHADOW_OFFSET), Qt::AlignCenter, m_text);
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignCenter, m_text);
}
