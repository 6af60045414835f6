/*
 * Draws the shared picture from a cached enlargement, with a sibling layer behind for frame and
 * shadow. draw_rect_for derives the picture's place from the view's size, crop, style and swell,
 * and painting, the cache and the layer all take their geometry from it. Setters store a value and
 * ask for a repaint, step advances the timed effects, and update_picture, called after the texture
 * took a new picture, limits the repaint to what changed. paintEvent then copies the needed bands
 * from shown and lays the fading picture and the frame's corners on top.
 */
#include "ui/pixel_view.h"

#include "art/numeric.h"
#include "timer/styles.h"
#include "ui/picture_texture.h"
#include "ui/screen_widgets.h"
#include "ui/style_renderer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Taken from the view's width and height as a whole, so about 3 px on each side of a framed
// picture.
constexpr int FRAME_ROOM = 6;
constexpr double DRAG_THRESHOLD = 14.0;
constexpr double POP_SECONDS = 0.35;
constexpr double FADE_SECONDS = 0.45;

// A rectangle less its four u x u corners, as three bands.
void fill_notched(QPainter& p, const QRect& r, int u, const QColor& c)
{
    in_bands(r.adjusted(0, u, 0, -u), [&](const QRect& band) { p.fillRect(band, c); });
    p.fillRect(QRect(r.x() + u, r.y(), r.width() - 2 * u, u), c);
    p.fillRect(QRect(r.x() + u, r.bottom() + 1 - u, r.width() - 2 * u, u), c);
}

} // namespace

// Behind the view, in its parent: the shadow and the frame, which reach past the view's edges
// and lie under whatever the parent shows after the view.
class FrameLayer : public QWidget {
public:
    // The layer extends this far past the view on every side, and whatever reaches further is cut
    // off. With a unit of 2 px the shadow ends 10 px below the picture: 3 units of offset and 2 of
    // growth.
    static constexpr int MARGIN = 48;

    explicit FrameLayer(PixelView* view)
        : QWidget(view->parentWidget())
        , m_view(view)
    {
        // The layer overlaps the view's neighbours, so the mouse must pass through it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QRect r = m_view->draw_rect_for();
        if (!m_view->m_framed || r.isEmpty())
            return;
        // The picture's rectangle is in the view's coordinates, and the layer's origin lies MARGIN
        // px above and to the left of the view's.
        r.translate(MARGIN, MARGIN);
        int u = m_view->frame_unit(r);
        QPainter p(this);
        // Nothing is painted where the picture will cover it. Without an opaque picture nothing is
        // cut out, and the ink lies behind its transparent texels.
        p.setClipRegion(QRegion(rect()).subtracted(m_view->opaque_rect().translated(MARGIN, MARGIN)));
        // The shadow goes first, so that the frame covers it except where it sticks out to the
        // right and below.
        fill_notched(p, r.translated(2 * u, 3 * u).adjusted(-2 * u, -2 * u, 2 * u, 2 * u), u, m_view->m_frame_color);
        fill_notched(p, r.adjusted(-2 * u, -2 * u, 2 * u, 2 * u), u, m_view->m_frame_ink);
    }

private:
    PixelView* m_view;
};

PixelView::PixelView(QWidget* parent)
    : QWidget(parent)
{
}

PixelView::~PixelView()
{
    // The layer is a child of the view's parent, not of the view, so the view deletes it. The
    // QPointer is null if the parent has already done so.
    delete m_back;
}

bool PixelView::event(QEvent* e)
{
    switch (e->type()) {
    // The layer must be a sibling of the view, so a new parent needs a new layer.
    case QEvent::ParentChange:
        place_back();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (m_back) {
            m_back->setGeometry(
                geometry().adjusted(-FrameLayer::MARGIN, -FrameLayer::MARGIN, FrameLayer::MARGIN, FrameLayer::MARGIN));
            m_back->setVisible(isVisible());
        }
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void PixelView::place_back()
{
    // Also called to remove the layer: an unframed view, or one without a parent, ends up with
    // none.
    delete m_back;
    m_back = m_framed && parentWidget() ? new FrameLayer(this) : nullptr;
    if (m_back) {
        m_back->setGeometry(
            geometry().adjusted(-FrameLayer::MARGIN, -FrameLayer::MARGIN, FrameLayer::MARGIN, FrameLayer::MARGIN));
        m_back->setVisible(isVisible());
        m_back->stackUnder(this);
    }
}

void PixelView::repaint_all()
{
    update();
    if (m_back)
        m_back->update();
}

int PixelView::frame_unit(const QRect& r) const
{
    // Needs a picture that is not empty, as it divides by its width. A rectangle 432 px wide over
    // 144 texels gives 3; one 200 px wide gives 1, raised to 2.
    return std::max(2, r.width() / m_tex->size().width());
}

void PixelView::set_tex(PictureTexture* tex)
{
    m_tex = tex;
    repaint_all();
}

void PixelView::set_style(const std::string& id)
{
    // A style other than "pixel" that got no material is tried again even when its id is
    // unchanged.
    if (id == m_style && (m_material || id == "pixel"))
        return;
    m_style = id;
    m_material = StylePrograms::make_material(id);
    // The key does not hold the style, so it is cleared here; otherwise shown would go on
    // returning the picture drawn in the old one.
    m_shown_key = {};
    repaint_all();
}

void PixelView::set_framed(bool framed)
{
    if (framed != m_framed) {
        m_framed = framed;
        // The layer exists only while the view is framed.
        place_back();
    }
    repaint_all();
}

void PixelView::set_frame_color(const QColor& c)
{
    m_frame_color = c;
    repaint_all();
}

void PixelView::set_frame_ink(const QColor& c)
{
    m_frame_ink = c;
    repaint_all();
}

void PixelView::set_crop(double crop)
{
    m_crop = crop;
    repaint_all();
}

void PixelView::pop(double amount)
{
    m_pop = amount;
    repaint_all();
}

void PixelView::fade_from(const PictureTexture* t)
{
    if (!t || t->empty())
        return;
    // The copy shares its pixels until the texture takes its next picture, so this has to be
    // called before that to catch the outgoing one.
    m_old = t->qimage();
    m_fade = 1.0;
    update();
}

QRect PixelView::draw_rect_for() const
{
    if (!m_tex || m_tex->empty())
        return {};
    double tw = m_tex->size().width() * m_crop;
    double th = m_tex->size().height() * m_crop;
    int room = m_framed ? FRAME_ROOM : 0;
    // A framed view of 500x400 with a 144x144 picture, uncropped, gives min(494, 394) / 144 =
    // 2.74. A style of whole scales floors it to 2, for a 288x288 picture at (106, 56). Scales
    // below 1 stay fractional, since flooring them would leave nothing.
    double s = std::max(0.0, std::min((width() - room) / tw, (height() - room) / th));
    if (s >= 1 && Styles::is_integer(m_style))
        s = std::floor(s);
    // The swell comes after the flooring, so it may pass through fractional scales. It is zero at
    // both ends of a pop of 1 and enlarges by 3% halfway, at 0.5.
    if (m_pop > 0)
        s *= 1 + 0.06 * std::sin(PI * m_pop) * m_pop;
    int w = int(std::floor(tw * s));
    int h = int(std::floor(th * s));
    return { int(std::floor((width() - w) / 2.0)), int(std::floor((height() - h) / 2.0)), w, h };
}

QRect PixelView::opaque_rect() const
{
    // A style's program writes opaque pixels; without one the picture is drawn as it is.
    const bool opaque = m_tex && !m_tex->empty() && ((m_material && StylePrograms::ready(m_style)) || m_tex->opaque());
    return opaque && isVisible() ? draw_rect_for() : QRect();
}

void PixelView::step(double delta)
{
    if (m_pop > 0) {
        m_pop = std::max(0.0, m_pop - delta / POP_SECONDS);
        // The swell moves the frame too, so the layer is repainted with the view; the fade below
        // stays inside the view.
        repaint_all();
    }
    if (m_fade > 0) {
        m_fade = std::max(0.0, m_fade - delta / FADE_SECONDS);
        if (m_fade == 0)
            m_old = QImage();
        update();
    }
    // Handed to the program as a float, a clock of days would have lost the steps of the
    // flicker: kept within one of its periods, it keeps them for as long as the view lives.
    m_clock += delta;
    if (_flickers()) {
        m_clock = std::fmod(m_clock, StylePrograms::time_period(m_style));
        m_material->time = float(m_clock);
    }
}

QRectF PixelView::crop_region() const
{
    // In fractions of the picture, around its centre: a crop of 0.5 gives the square from 0.25 to
    // 0.75.
    return { 0.5 - m_crop / 2, 0.5 - m_crop / 2, m_crop, m_crop };
}

const QImage& PixelView::shown(const QRect& r)
{
    StyledKey key { m_tex->serial(), r.size(), m_crop };
    if (m_material) {
        QSize ts = m_tex->size();
        // Screen pixels per texel. The crop is divided out here and in out_px, which is the size
        // the whole picture would have at this scale.
        double sc = r.width() / (ts.width() * m_crop);
        m_material->tex_size = QSizeF(ts);
        m_material->out_px = QSizeF(r.width() / m_crop, r.height() / m_crop);
        m_material->cell = float(std::clamp(round_int(StylePrograms::cell_px(m_style) / std::max(sc, 0.5)), 1, 4));
        m_material->passing = m_pop > 0;
        key.cell = m_material->cell;
        key.time = m_material->time;
    }
    if (key == m_shown_key)
        return m_shown;
    // One new picture since the last one drawn, all else the same: only around what changed.
    StyledKey one_later = m_shown_key;
    // The texture's changed region covers one step only: after serial 7, picture 8 can be drawn in
    // part, but picture 9 needs a full redraw.
    ++one_later.serial;
    const bool part = one_later == key;
    // Moved from the view's coordinates to those of the cached image, whose origin is the
    // picture's corner.
    const QRegion only = part ? _view_region_of(m_tex->changed(), r).translated(-r.topLeft()) : QRegion();
    m_shown_key = key;
    // The change lies outside the crop, so the cached image still holds. Returning here also
    // matters because an empty region means a full redraw further down.
    if (part && only.isEmpty())
        return m_shown;
    if (!m_material)
        _enlarge_picture(r.size(), only);
    else if (!StyleRenderer::get().render(*m_material, *m_tex, r.size(), crop_region(), m_shown, only))
        _enlarge_picture(r.size(), {});
    return m_shown;
}

QRegion PixelView::_view_region_of(const QRegion& texels, const QRect& r) const
{
    // A style's program may read neighbouring texels, so a changed texel affects pixels up to this
    // many texels away. With a reach of 1 and 3 px per texel, a change in column 10 covers x 27 to
    // 36 of an uncropped picture.
    const int reach = StylePrograms::reach(m_style);
    const QRectF region = crop_region();
    const QSize ts = m_tex->size();
    auto x_of = [&](int tx) { return r.x() + (double(tx) / ts.width() - region.x()) / region.width() * r.width(); };
    auto y_of = [&](int ty) { return r.y() + (double(ty) / ts.height() - region.y()) / region.height() * r.height(); };
    QRegion shown;
    for (const QRect& t : texels) {
        const int x0 = int(std::floor(x_of(t.left() - reach)));
        const int y0 = int(std::floor(y_of(t.top() - reach)));
        // QRect's right edge is inclusive, hence the 1; rounding outwards keeps pixels that are
        // only partly touched.
        const int x1 = int(std::ceil(x_of(t.right() + 1 + reach)));
        const int y1 = int(std::ceil(y_of(t.bottom() + 1 + reach)));
        shown += QRect(x0, y0, x1 - x0, y1 - y0) & r;
    }
    return shown;
}

void PixelView::_enlarge_picture(QSize size, const QRegion& only)
{
    // The buffer is kept from one picture to the next; only its declared format changes, and a
    // part of it is drawn again only while that format stays.
    const QImage::Format format = m_tex->opaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const bool kept = m_shown.size() == size && m_shown.depth() == 32;
    const QRegion area
        = kept && m_shown.format() == format && !only.isEmpty() ? only : QRegion(QRect(QPoint(0, 0), size));
    if (!kept)
        m_shown = QImage(size, QImage::Format_ARGB32_Premultiplied);
    else
        m_shown.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage& picture = m_tex->qimage();
    QRectF region = crop_region();
    QRectF source(region.x() * picture.width(), region.y() * picture.height(), region.width() * picture.width(),
        region.height() * picture.height());
    {
        // The block ends the painter before the buffer takes its final format.
        QPainter p(&m_shown);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The whole enlargement clipped to a band samples each pixel as the whole one would.
        in_bands(area, [&](const QRect& band) {
            p.setClipRect(band);
            // The old pixels are cleared first, or they would show through the transparent texels
            // of the new picture.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(band, Qt::transparent);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), picture, source);
        });
    }
    // Without alpha it is copied onto the window, not blended.
    m_shown.reinterpretAsFormat(format);
}

void PixelView::update_picture(bool fresh)
{
    if (!m_tex || m_tex->empty())
        return;
    if (_flickers())
        update(draw_rect_for());
    else if (fresh)
        update(_view_region_of(m_tex->changed(), draw_rect_for()));
}

bool PixelView::_flickers() const
{
    return m_material && StylePrograms::time_period(m_style) > 0;
}

void PixelView::paintEvent(QPaintEvent* e)
{
    if (!m_tex || m_tex->empty())
        return;
    // Around the picture the view is transparent: a repaint there has nothing to draw.
    QRect r = draw_rect_for();
    // Only the part asked for is copied, so a small change costs a small copy.
    const QRegion todo = e->region().intersected(r);
    if (todo.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    int u = frame_unit(r);
    const QImage& picture = shown(r);
    in_bands(todo, [&](const QRect& band) { p.drawImage(band.topLeft(), picture, band.translated(-r.topLeft())); });
    if (!m_old.isNull() && m_fade > 0) {
        // The old picture's opacity runs from 1 to 0, slowly at first: with half the fade left it
        // is still about 0.69.
        p.setOpacity(1 - std::pow(1 - m_fade, 1 / 0.6));
        p.drawImage(QRectF(r), m_old, QRectF(m_old.rect()));
        p.setOpacity(1);
    }
    if (m_framed) {
        // One unit of ink on each corner of the picture closes the notches of the frame behind it.
        p.fillRect(QRect(r.x(), r.y(), u, u), m_frame_ink);
        p.fillRect(QRect(r.right() + 1 - u, r.y(), u, u), m_frame_ink);
        p.fillRect(QRect(r.x(), r.bottom() + 1 - u, u, u), m_frame_ink);
        p.fillRect(QRect(r.right() + 1 - u, r.bottom() + 1 - u, u, u), m_frame_ink);
    }
}

void PixelView::showEvent(QShowEvent* e)
{
    if (!m_entered) {
        m_entered = true;
        setAttribute(Qt::WA_TransparentForMouseEvents, !m_clickable);
    }
    QWidget::showEvent(e);
}

void PixelView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        // Other buttons are left to the parent widget.
        e->ignore();
        return;
    }
    m_down = true;
    m_dragging = false;
    m_press_pos = e->position();
    e->accept();
}

void PixelView::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_down) {
        e->ignore();
        return;
    }
    QPointF d = e->position() - m_press_pos;
    // Once past the threshold a press stays a drag, even if the pointer returns. A move of (10,
    // 10) is 14.1 px and just passes it.
    if (!m_dragging && std::hypot(d.x(), d.y()) > DRAG_THRESHOLD)
        m_dragging = true;
    if (m_dragging)
        emit dragged(e->position());
    e->accept();
}

void PixelView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    e->accept();
    if (!m_down)
        return;
    m_down = false;
    // A press ends in one signal, either the end of a drag or a click.
    if (m_dragging)
        emit drag_ended();
    else
        emit pressed();
}

void PixelView::wheelEvent(QWheelEvent* e)
{
    // A notch is 120; finer wheels add up to whole notches.
    m_wheel_rest += e->angleDelta().y();
    // A sum of zero, as from a purely sideways turn with nothing held over, goes on to the parent.
    if (m_wheel_rest == 0) {
        e->ignore();
        return;
    }
    // Two turns of 80 send nothing and then one step, with 40 held over; a single turn of -300
    // sends two steps of -1 and holds -60.
    while (std::abs(m_wheel_rest) >= 120) {
        int dir = m_wheel_rest > 0 ? 1 : -1;
        m_wheel_rest -= 120 * dir;
        emit wheel(dir);
    }
    e->accept();
}
