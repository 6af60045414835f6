/*
 * Builds the timer's window and links it to the timer logic, which holds the state and is given
 * this object to call back. A timer tick measures the real time gone by, hands it to the logic,
 * then steps the picture if the window can be seen; the logic's results come back through the
 * hooks, which copy labels, pictures and colours into the widgets. One texture, m_tex, serves the
 * main view and the style previews. The widgets must exist before the logic starts, since the
 * hooks use them unchecked. The drifting background is painted only where no opaque child covers
 * it, so painting and repaint requests share one region.
 */
#include "ui/main_screen.h"

#include "art/sprites.h"
#include "timer/styles.h"
#include "ui/art_images.h"
#include "ui/box_styles.h"
#include "ui/check_style.h"
#include "ui/frame_fit.h"
#include "ui/panel_builders.h"
#include "ui/pixel_view.h"
#include "ui/routine_editor.h"
#include "ui/screen_widgets.h"
#include "ui/settings_dialog.h"
#include "ui/side_panel.h"
#include "ui/start_size.h"
#include "ui/step_chips.h"
#include "ui/style_picker.h"
#include "ui/theme_picker.h"
#include "ui/timer_keys.h"
#include "version.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// The picture's least size where the window has room for it; on a screen too short for the whole
// column the subtitle gives way first, then the picture shrinks down to the floor.
constexpr int PICTURE_ROOM = 144;
// The view's hard minimum both ways. Between this and PICTURE_ROOM the picture still shrinks, with
// the subtitle already hidden by _fit_subtitle.
constexpr int PICTURE_FLOOR = 72;

QColor with_alpha(const Color& c, double a)
{
    QColor q = to_qcolor(c);
    q.setAlphaF(float(a));
    return q;
}

// The end banner grows in with an overshoot and rocks by this many radians either way; at its
// fullest it stays this many px inside the window's sides.
constexpr double SWELL = 0.12;
constexpr double ROCK = 0.04;
constexpr int BANNER_MARGIN = 20;

// An ease-out cubic times a sine bump that is zero at both ends, so the size starts at 0 and
// settles at 1. Halfway, 0.875 * 1.12 = 0.98; near appear = 0.73 it peaks at about 1.07, then
// falls back.
double growth(double appear)
{
    return (1 - std::pow(1 - appear, 3)) * (1 + SWELL * std::sin(PI * appear));
}

// The most the growth reaches, a little past the banner's size at rest.
const double FULLEST = [] {
    // The peak is found by sampling growth at 1001 points, so a change to SWELL or to the curve
    // carries over to the banner's fitting by itself.
    double most = 1;
    for (int i = 0; i <= 1000; ++i)
        most = std::max(most, growth(i / 1000.0));
    return most;
}();

} // namespace

// m_logic is handed *this before any widget exists. The hooks dereference m_view, m_side, m_dialog
// and others, so _build_ui has to finish before m_logic.start() may call them.
MainScreen::MainScreen(SettingsFile file, FrameLoop loop, QWidget* parent)
    : QWidget(parent)
    , m_logic(*this, std::move(file))
{
    setWindowTitle(QStringLiteral("Mirabouche"));
    setMinimumSize(window_minimum(screen()->availableGeometry().size()));
    setFocusPolicy(Qt::StrongFocus);
    // The pattern covers every pixel: nothing needs filling before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_follow = new ScreenFollow(this);
    _build_ui();
    m_logic.start();
    _on_resized();
    if (loop == FrameLoop::Running) {
        connect(&m_timer, &QTimer::timeout, this, &MainScreen::_tick);
        QScreen* screen = QGuiApplication::primaryScreen();
        // No screen, or a reported rate of 1 Hz or less, counts as 60 Hz, which also keeps the
        // division below from a zero. The period is cut to whole milliseconds: 60 Hz gives 16 ms,
        // 144 Hz gives 6 ms.
        double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
        m_frame_ms = int(1000.0 / rate);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.start(m_frame_ms);
        // A started clock is also the mark that the loop runs: _schedule_next_frame does nothing
        // while it is invalid, so a window made without the loop never starts the timer from a
        // paint or a state change.
        m_clock.start();
    }
}

MainScreen::~MainScreen() = default;

// Animation and countdown go by measured time, so a late tick gives a larger delta instead of
// slowing the timer. The clock restarts before the frame's work, and the time that work takes is
// counted in the next delta.
void MainScreen::_tick()
{
    double delta = double(m_clock.nsecsElapsed()) / 1e9;
    m_clock.restart();
    frame(delta);
    _schedule_next_frame();
}

bool MainScreen::_seen() const
{
    // The handle is null until the native window has been created, which counts as not seen.
    const QWindow* window = windowHandle();
    return window && window->isExposed() && !isMinimized();
}

void MainScreen::_schedule_next_frame()
{
    if (!m_clock.isValid())
        return;
    if (_seen()) {
        // Started again only when the interval differs. This runs at each paint too, and an
        // unconditional start would push the next tick back each time, so that frequent paints
        // could hold it off.
        if (m_timer.interval() != m_frame_ms)
            m_timer.start(m_frame_ms);
        return;
    }
    // Hidden, nothing moves that anybody sees: sleep until the next sound is due.
    const int ms = int(std::ceil(1000 * m_logic.seconds_to_sleep(m_frame_ms / 1000.0)));
    // The sleep was rounded up, so that the tick does not come before the sound is due: 1.2304 s
    // becomes 1231 ms, where 1230 would wake too early.
    if (ms != m_timer.interval())
        m_timer.start(ms);
}

void MainScreen::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    // Minimising or restoring changes what _seen answers. Choosing the interval here spares a
    // restored window the rest of a long sleep.
    _schedule_next_frame();
    // Also when the window manager changed it.
    m_dialog->set_fullscreen_checked(isFullScreen());
}

// The logic is processed even when the window is hidden, so the countdown and its sounds go on;
// only the drawing steps are skipped. The delta is in seconds.
void MainScreen::frame(double delta)
{
    m_logic._process(delta);
    if (!_seen())
        return;
    m_view->step(delta);
    // The previews on the screen keep their own clock ("tele" flickers by it).
    for (const StylePicker* picker : { m_side->style_picker(), m_dialog->style_picker() })
        if (picker->isVisible())
            for (PixelView* preview : picker->previews())
                preview->step(delta);
}

// --- building ---

void MainScreen::_build_ui()
{
    m_split = new QWidget(this);
    auto* split = new QHBoxLayout(m_split);
    split->setContentsMargins(0, 0, 0, 0);
    split->setSpacing(0);
    m_column = _build_column();
    // Stretch 3 against 1 for the panel: with both shown, a 1200 px window gives about 900 and
    // 300, as far as their minimum widths allow. Adding them to the layout also gives both a
    // parent that deletes them.
    split->addWidget(m_column, 3);
    m_side = new SidePanel(m_logic, &m_tex);
    // Hidden explicitly, since a child that is not would appear along with the window; _show_side
    // brings it out when the layout and the width allow.
    m_side->hide();
    split->addWidget(m_side, 1);

    m_version = new KeptLabel(QStringLiteral("v") + QString::fromUtf8(MIRABOUCHE_VERSION), this);
    // The label lies over the column, outside the layouts, and resizeEvent places it by hand;
    // clicks on it reach what is beneath.
    m_version->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_dialog = new SettingsDialog(m_logic, &m_tex, this);
    m_dialog->on_fullscreen = [this](bool on) { _set_fullscreen(on); };
    // The palette is read when an icon is made, not now, so rebuilding the editor after a palette
    // change is enough to recolour its icons.
    m_dialog->routine_editor()->make_icon = [this](std::string_view id) { return glyph(id, m_logic._pal().ink, 2); };
    connect(m_settings_btn, &QPushButton::clicked, m_dialog, &SettingsDialog::toggle);
    m_thumbnails.add(m_side->theme_picker());
    m_thumbnails.add(m_dialog->theme_picker());

    m_banner = new Banner(this);
    m_banner->setObjectName(QStringLiteral("banner"));
    m_banner->hide();
}

QWidget* MainScreen::_build_column()
{
    // Made without a parent; the caller's layout adopts it. The buttons get no icons here, because
    // their colour depends on the palette: apply_palette draws them from m_icon_buttons.
    auto* column = new QWidget;
    auto* rows = new QVBoxLayout(column);
    rows->setContentsMargins(20, 20, 20, 34);
    rows->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    m_logo = new SpriteLabel(QSize(76, 60));
    m_title = new ShadowText(Qt::AlignLeft);
    m_title->setObjectName(QStringLiteral("title_label"));
    m_title->set_text(QStringLiteral("Mirabouche"));
    m_title->set_pixel_size(44);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_settings_btn = _icon_button("gear", 3, QStringLiteral("Réglages"));
    m_settings_btn->setObjectName(QStringLiteral("settings_btn"));
    top->addWidget(m_logo);
    top->addWidget(m_title, 1);
    // Square in its corner, also when the logo and the title are hidden.
    top->addWidget(m_settings_btn, 0, Qt::AlignRight);
    rows->addLayout(top);

    m_view = new PixelView;
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setMinimumSize(PICTURE_FLOOR, PICTURE_FLOOR);
    m_view->installEventFilter(this);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_view->set_framed(true);
    m_view->set_tex(&m_tex);
    connect(m_view, &PixelView::pressed, this, [this] { m_logic.toggle_run(); });
    connect(m_view, &PixelView::dragged, this, [this](QPointF p) { m_logic._on_view_drag({ p.x(), p.y() }); });
    connect(m_view, &PixelView::drag_ended, this, [this] { m_logic._on_view_drag_end(); });
    connect(m_view, &PixelView::wheel, this, [this](int dir) { m_logic.add_minutes(dir); });
    // The only row with a stretch factor: the picture takes the height the other rows leave, so
    // hiding or growing one of them resizes it.
    rows->addWidget(m_view, 1);

    m_steps = new StepChips;
    m_steps->setObjectName(QStringLiteral("steps_row"));
    rows->addWidget(m_steps);

    m_time = new ShadowText(Qt::AlignHCenter);
    m_time->setObjectName(QStringLiteral("time_label"));
    m_time->set_pixel_size(92);
    rows->addWidget(m_time, 0, Qt::AlignHCenter);

    m_sub = new KeptLabel;
    m_sub->setObjectName(QStringLiteral("sub_label"));
    mark_secondary(m_sub);
    set_font_px(m_sub, 30);
    m_sub->setAlignment(Qt::AlignCenter);
    m_sub->setWordWrap(true);
    rows->addWidget(m_sub);

    m_btn_row = new QWidget;
    auto* buttons = new QHBoxLayout(m_btn_row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(14);
    BoxButton* minus = _icon_button("minus", 3, QStringLiteral("Une minute de moins"), QStringLiteral(" 1 min"));
    m_play_btn = _icon_button("play", 4, QStringLiteral("Démarrer / pause (Espace)"));
    m_play_btn->setObjectName(QStringLiteral("play_btn"));
    m_play_btn->set_least({ 130, 76 });
    BoxButton* reset = _icon_button("reset", 4, QStringLiteral("Recommencer (R)"));
    BoxButton* plus = _icon_button("plus", 3, QStringLiteral("Une minute de plus"), QStringLiteral(" 1 min"));
    connect(minus, &QPushButton::clicked, this, [this] { m_logic.add_minutes(-1); });
    connect(m_play_btn, &QPushButton::clicked, this, [this] { m_logic.toggle_run(); });
    connect(reset, &QPushButton::clicked, this, [this] {
        m_logic._blip();
        m_logic.reset();
    });
    connect(plus, &QPushButton::clicked, this, [this] { m_logic.add_minutes(1); });
    for (BoxButton* b : { minus, m_play_btn, reset, plus })
        buttons->addWidget(b);
    rows->addWidget(m_btn_row, 0, Qt::AlignHCenter);
    return column;
}

BoxButton* MainScreen::_icon_button(const std::string& icon, int scale, const QString& tip, const QString& text)
{
    auto* b = new BoxButton(text);
    b->setToolTip(tip);
    // Without this a clicked button would keep the keyboard focus and take the space bar for
    // itself, before keyPressEvent could see it.
    b->setFocusPolicy(Qt::NoFocus);
    b->set_least({ 76, 76 });
    // The list serves twice: apply_palette redraws the icons from it, and _covered reads the
    // opaque buttons from it. A button built elsewhere would miss both.
    m_icon_buttons.push_back({ b, icon, scale });
    return b;
}

// --- hooks ---

void MainScreen::play(std::string_view sound)
{
    m_sounds.play(sound);
    emit sound_played(QString::fromUtf8(sound));
}

void MainScreen::pop(double amount)
{
    m_view->pop(amount);
}

void MainScreen::fade_from_current()
{
    // Nothing to fade from before the first picture. Called after show_picture, this would pass on
    // the new picture, since m_tex is overwritten in place.
    if (!m_tex.empty())
        m_view->fade_from(&m_tex);
}

void MainScreen::show_picture(const Image& picture)
{
    // The texture is set once, before any view is told, because the views draw from the same
    // m_tex. Previews in a picker that is not shown are not told.
    const bool fresh = m_tex.set_image(picture);
    m_view->update_picture(fresh);
    if (m_side->shown())
        for (PixelView* preview : m_side->style_picker()->previews())
            preview->update_picture(fresh);
    if (m_dialog->shown())
        for (PixelView* preview : m_dialog->style_picker()->previews())
            preview->update_picture(fresh);
}

void MainScreen::sync_controls()
{
    bool running = m_logic.running();
    // White whatever the palette, because the glyph sits on the accent colour. It depends on the
    // running state too, so apply_palette leaves this button out and calls this method instead.
    set_icon(m_play_btn, glyph(running ? "pause" : "play", Color::white(), 4));
    m_play_btn->setToolTip(running ? QStringLiteral("Pause (Espace)") : QStringLiteral("Démarrer (Espace)"));
    m_side->sync_controls();
    m_dialog->sync_controls();
}

void MainScreen::update_steps_row()
{
    m_steps->rebuild(m_logic);
}

void MainScreen::rebuild_routine_editor()
{
    m_dialog->routine_editor()->rebuild();
}

void MainScreen::apply_palette()
{
    const PaletteColors& pal = m_logic._pal();
    bool night = m_logic.cfg().night;
    m_version->setStyleSheet(QStringLiteral("font-size: 18px; color: %1;").arg(css_color(pal.sub.with_alpha(0.75f))));
    // The tile is opaque: without alpha it is copied onto the window, not blended.
    m_tile = pattern_tile(night, pal.bg).convertToFormat(QImage::Format_RGB32);
    // The row is made of copies of m_tile, so it has to follow the tile's change; otherwise the
    // old colours would stay until a resize made it anew.
    _make_pattern_row();
    m_view->set_frame_ink(to_qcolor(pal.ink));
    QColor shadow = night ? QColor(0, 0, 0, 115) : with_alpha(pal.ink, 0.18);
    m_title->set_shadow(shadow);
    m_title->set_color(to_qcolor(pal.ink));
    m_time->set_shadow(shadow);
    CheckStyle::app_style().set_ink(pal.ink);
    qApp->setStyleSheet(screen_style_sheet(pal, font_family()));
    m_view->set_frame_color(night ? QColor(0, 0, 0, 89) : QColor(0, 0, 0, 36));
    for (const IconButton& b : m_icon_buttons) {
        if (b.button == m_play_btn)
            continue;
        set_icon(b.button, glyph(b.icon, pal.ink, b.scale));
    }
    set_icon(m_dialog->close_button(), glyph("close", pal.ink, 3));
    // Buttons and COLORS are matched by index alone: they must keep the same order, and there may
    // be no more buttons than colours.
    for (size_t i = 0; i < m_dialog->color_buttons().size(); ++i)
        m_dialog->color_buttons()[i]->setStyleSheet(color_button_style(COLORS[i], pal, night));
    style_accent();
    sync_controls();
    update_steps_row();
    // Its icons take the new ink.
    m_dialog->routine_editor()->rebuild();
    // _update_pattern asks for a repaint only when the tile's origin moves, so the new colours
    // need a request of their own.
    update();
}

void MainScreen::apply_layout()
{
    // "epure" hides the logo, the title, the button row, the subtitle and the banner; "libre" adds
    // the side panel if there is room; another name gives the column alone with all its parts.
    const std::string& layout = m_logic.cfg().layout;
    bool bare = layout == "epure";
    _show_side();
    m_logo->setVisible(!bare);
    m_title->setVisible(!bare);
    m_btn_row->setVisible(!bare);
    _fit_subtitle();
    // Faded in "epure"; else a plain box of opaque colours, like the other buttons.
    if (bare && !m_settings_btn->graphicsEffect()) {
        auto* fade = new QGraphicsOpacityEffect(m_settings_btn);
        fade->setOpacity(0.35);
        m_settings_btn->setGraphicsEffect(fade);
    } else if (!bare) {
        // Qt deletes the installed effect here, so no pointer to it is kept; the test above keeps
        // a second call in "epure" from building another.
        m_settings_btn->setGraphicsEffect(nullptr);
    }
    // _covered relies on this flag. A faded button lets the pattern through, so the pattern
    // beneath it must go on being painted.
    m_settings_btn->set_opaque(!bare);
    _on_resized();
}

void MainScreen::style_accent()
{
    const PaletteColors& pal = m_logic._pal();
    m_play_btn->setStyleSheet(accent_button_style(m_logic.accent(), pal));
    m_banner->set_box(to_qcolor(m_logic.accent()), to_qcolor(pal.ink));
}

void MainScreen::set_view_style(std::string_view style)
{
    m_view->set_style(std::string(style));
}

void MainScreen::show_thumbnail(std::string_view theme, const Image& large, const Image& small)
{
    m_thumbnails.show(theme, large, small);
}

void MainScreen::animate_ui(double)
{
    const TimerLogic::Labels& labels = m_logic.labels();
    m_time->set_text(QString::fromUtf8(labels.time));
    m_time->setVisible(labels.time_shown);
    m_time->set_opacity(labels.time_opacity);
    m_time->set_color(to_qcolor(labels.time_color));
    m_time->set_scale(labels.time_scale);
    const QString sub = QString::fromUtf8(labels.subtitle);
    // Measuring wrapped text is costly beside a comparison, and this runs as the window animates,
    // so the fit is redone only for a new text.
    if (sub != m_sub->text()) {
        m_sub->set_text(sub);
        // A text of another length may take another number of lines.
        _fit_subtitle();
    }
    _update_pattern();
    _update_logo();
    _update_banner();
}

Vec2 MainScreen::picture_center() const
{
    // In the view's own coordinates, not the window's: _update_banner has to add the view's
    // position to the same rectangle.
    QPointF c = QRectF(m_view->draw_rect_for()).center();
    return { c.x(), c.y() };
}

bool MainScreen::pickers_shown() const
{
    return m_side->shown() || m_dialog->shown();
}

// --- the small animations ---

void MainScreen::_update_pattern()
{
    // The origin is in whole pixels, from -64 to -1 both ways. At t = 20 s the drift is 100 and 60
    // px, which wraps to 36 and 60 and gives (-28, -4).
    double t = m_logic.anim_t();
    // One tile is 64 px, so the drift has no seam and no end.
    QPoint origin(int(std::floor(posmod(5 * t, 64) - 64)), int(std::floor(posmod(3 * t, 64) - 64)));
    // The drift is 5 and 3 px a second, far slower than the frames, so many ticks end here without
    // a repaint.
    if (origin == m_tile_origin)
        return;
    m_tile_origin = origin;
    // Where the picture or a button lies opaque over it the pattern is never seen, nor are they
    // to be drawn again for it.
    update(QRegion(rect()).subtracted(_covered()));
}

// Needs a tile already set, since its width divides. The 2 makes up for the division rounding
// down: for 1000 px and a 64 px tile, 15 + 2 = 17 tiles make 1088 px, enough for the 1064 needed.
void MainScreen::_make_pattern_row()
{
    // A row of tiles as wide as the window and one tile more, so that each line of the pattern is
    // one copy.
    const int tiles = width() / m_tile.width() + 2;
    QImage row(tiles * m_tile.width(), m_tile.height(), QImage::Format_RGB32);
    QPainter p(&row);
    for (int i = 0; i < tiles; ++i)
        p.drawImage(i * m_tile.width(), 0, m_tile);
    // The painter has to let go of the image before it is converted.
    p.end();
    m_pattern_row = QPixmap::fromImage(row);
}

void MainScreen::_update_logo()
{
    double t = m_logic.anim_t();
    // The mouth changes six times a second: at t = 0.7, int(4.2) is even and it chews; at t = 0.9,
    // int(5.4) is odd and it does not. Chewing goes before the blink, which lasts 0.15 s in each
    // 3.7 s, and a finished timer overrides both.
    bool chew = m_logic.running() && int(6 * t) % 2 == 0;
    bool blink = posmod(t, 3.7) < 0.15;
    std::string_view variant = chew ? "chew" : blink ? "blink" : "idle";
    if (m_logic.finished())
        variant = int(t) % 4 == 0 ? "idle" : "sleep";
    if (variant == m_logo_variant)
        return;
    m_logo_variant = variant;
    m_logo->set_image(*Sprites::get_img("mouse", variant, Facing::Right, 2), chew ? 2 : 0);
}

void MainScreen::_update_banner()
{
    bool want = m_logic.finished() && m_logic.cfg().layout != "epure";
    m_banner->setVisible(want);
    if (!want)
        return;
    const QPoint view_at = m_view->mapTo(this, QPoint(0, 0));
    // With the centre at x = 300 in a window 1000 px wide, the room below is 2 * (300 - 20) = 560
    // px: the wider right side does not help a centred banner.
    const double centre_x = view_at.x() + m_view->width() / 2.0;
    // Centred on the picture, the banner has twice the room on its nearer side.
    const double room = 2 * (std::min(centre_x, width() - centre_x) - BANNER_MARGIN);
    QString text = QString::fromUtf8(m_logic.banner_text());
    m_banner->set_text(text, text.size() < 12 ? 72 : 46, { room, FULLEST, ROCK });
    // The entrance takes 0.45 s: 0.225 s after the finish appear is 0.5 and the banner stands at
    // 0.98 of its size. The clamp then holds it at 1, leaving only the rocking and a bob of 6 px.
    double appear = std::clamp(m_logic.finish_t() / 0.45, 0.0, 1.0);
    double t = m_logic.anim_t();
    QRect pic = m_view->draw_rect_for().translated(view_at);
    QPointF centre(centre_x, pic.top() + 0.2 * pic.height() + 6 * std::sin(3 * t));
    m_banner->place(centre, growth(appear), ROCK * std::sin(2.2 * t));
    m_banner->raise();
}

// --- window ---

QRegion MainScreen::_covered() const
{
    // Only what is truly painted opaque may be added: the window skips these places, and Qt does
    // not clear them first, so a see-through widget here would show stale pixels.
    QRegion covered(m_view->opaque_rect().translated(m_view->mapTo(this, QPoint(0, 0))));
    for (const IconButton& b : m_icon_buttons)
        if (b.button->isVisible() && b.button->opaque())
            covered += QRect(b.button->mapTo(this, QPoint(0, 0)), b.button->size());
    return covered;
}

void MainScreen::paintEvent(QPaintEvent* e)
{
    // Shown again: back to the display's rate.
    _schedule_next_frame();
    // The opaque tile covers the whole window, drifting from an origin up to one tile above and
    // left; what needs painting is copied from the row of tiles band by band.
    const QRegion todo = e->region().subtracted(_covered());
    if (todo.isEmpty())
        return;
    QPainter p(this);
    const QPoint tile(m_tile.width(), m_tile.height());
    in_bands(todo, [&](const QRect& band) {
        // The origin is negative, so this is positive and the remainder stays within one tile. For
        // a band at (110, 10) and origin (-28, -4), from is (138, 14) and the copy starts at (10,
        // 14) in the row. The spare tile covers that offset at the right end.
        const QPoint from = band.topLeft() - m_tile_origin;
        p.drawTiledPixmap(band, m_pattern_row, QPoint(from.x() % tile.x(), from.y() % tile.y()));
    });
}

void MainScreen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // m_split belongs to no layout of the window, so it follows the window's size only through
    // this line.
    m_split->setGeometry(rect());
    // Rebuilt only when too short: a row of 1088 px serves widths up to 1024, and a narrower
    // window keeps the longer row.
    if (m_pattern_row.width() < width() + m_tile.width())
        _make_pattern_row();
    m_version->adjustSize();
    m_version->move(8, height() - 8 - m_version->height());
    _show_side();
    _on_resized();
}

bool MainScreen::eventFilter(QObject* watched, QEvent* e)
{
    // The view also changes height without the window doing so, as when the steps row or the
    // time's font changes.
    if (watched == m_view && e->type() == QEvent::Resize)
        _fit_subtitle();
    return QWidget::eventFilter(watched, e);
}

void MainScreen::_fit_subtitle()
{
    // The picture's height with the subtitle shown; the subtitle spans the same width.
    int with_subtitle = m_view->height();
    // Showing or hiding the label resizes the view and brings eventFilter back here, so both
    // states must give one answer. With a 36 px subtitle and 6 px spacing, a view of 180 px counts
    // as 138 and the label stays hidden; by its bare height it would flip endlessly. isHidden asks
    // about the label itself, even before the window is shown.
    if (m_sub->isHidden())
        with_subtitle -= m_sub->heightForWidth(m_view->width()) + m_column->layout()->spacing();
    m_sub->setVisible(m_logic.cfg().layout != "epure" && with_subtitle >= PICTURE_ROOM);
}

void MainScreen::_show_side()
{
    // A window too narrow for the column and the panel side by side shows the column alone;
    // the pickers stay in the dialog.
    const bool room = width() >= m_column->minimumSizeHint().width() + m_side->minimumSizeHint().width();
    const bool want = m_logic.cfg().layout == "libre" && room;
    // Stopping here when nothing changes keeps a resize from queueing the thumbnails again at each
    // step; they are queued only as the panel appears.
    if (want == m_side->shown())
        return;
    m_side->setVisible(want);
    if (want)
        m_logic._queue_thumbs();
}

void MainScreen::_on_resized()
{
    bool bare = m_logic.cfg().layout == "epure";
    // At a height of 700 px the time is 80 px high, or 98 in "epure". The lower bound of 48 holds
    // for windows under about 418 px in the other layouts.
    int px = bare ? std::clamp(int(0.14 * height()), 48, 180) : std::clamp(int(0.115 * height()), 48, 150);
    m_time->set_pixel_size(px);
}

void MainScreen::_set_fullscreen(bool on)
{
    // The dialog's check box is not touched here; changeEvent sets it from the state the window
    // really takes.
    m_follow->set_full_screen(on);
}

void MainScreen::keyPressEvent(QKeyEvent* e)
{
    bool screen_key = e->key() == Qt::Key_F11 || e->key() == Qt::Key_F || e->key() == Qt::Key_Escape;
    auto key = timer_key(e->key());
    if (!key && !screen_key) {
        QWidget::keyPressEvent(e);
        return;
    }
    // Accepted before the repeat test, so that the repeats of a held key are swallowed too instead
    // of going on to a parent.
    e->accept();
    // Holding a key acts once.
    if (e->isAutoRepeat())
        return;
    // A key known to timer_key goes before the window's own. Escape closes an open dialog first,
    // and only a second press leaves full screen.
    if (key)
        m_logic.key(*key);
    else if (e->key() == Qt::Key_Escape && m_dialog->shown())
        m_dialog->toggle();
    else if (e->key() == Qt::Key_Escape)
        _set_fullscreen(false);
    else
        _set_fullscreen(!isFullScreen());
}
