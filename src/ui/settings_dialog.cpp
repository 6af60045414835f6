/*
 * Builds the settings layer once, hidden, then opens, closes and paints it and keeps its controls
 * level with the timer logic. A press goes from a control through a lambda to TimerLogic; the
 * state comes back only when sync_controls reads the logic's configuration. During an animation
 * the panel is hidden and a snapshot stands in for it: _animate and the two property setters write
 * the opacity, the scale and the snapshot, and paintEvent reads them. The layer counts as shown
 * until a closing animation has ended.
 */
#include "ui/settings_dialog.h"

#include "timer/looks.h"
#include "timer/timer_logic.h"
#include "ui/durations.h"
#include "ui/panel_builders.h"
#include "ui/preset_grid.h"
#include "ui/routine_editor.h"
#include "ui/style_picker.h"
#include "ui/theme_picker.h"
#include "ui/wrap_button.h"
#include "ui/wrap_check.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEasingCurve>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QColor DIM = QColor::fromRgbF(0.08f, 0.06f, 0.12f, 0.55f);
const QColor SHADOW = QColor::fromRgbF(0, 0, 0, 0.3f);
constexpr QPoint SHADOW_OFFSET { 10, 12 };
// The panel's border beside its content, the room inside it, and the gap between the head's parts.
constexpr int PANEL_BORDER = 6;
constexpr int PANEL_MARGIN = 18;
constexpr int HEAD_GAP = 8;

struct Tab {
    const char* id;
    const char* text;
};
// The ids tie each tab to the page that the constructor adds under the same id.
constexpr Tab TABS[]
    = { { "themes", "Thèmes" }, { "styles", "Styles" }, { "timer", "Minuteur" }, { "options", "Options" } };

struct Option {
    const char* key;
    const char* text;
};
// Each key serves three times: in the map of checks, in _on_check when pressed, and in flag() when
// sync_controls reads the setting back.
constexpr Option OPTIONS[] = {
    { "digits", "Afficher le temps en chiffres" },
    { "ticks", "Repères des minutes" },
    { "dial60", "Cadran de 60 min (Classique)" },
    { "end_sound", "Musique à la fin" },
    { "tick_sound", "Tic-tac" },
    { "warn_last", "Ding-dong quand il reste 1 minute" },
    { "half_signal", "Petite cloche à la moitié du temps" },
    { "night", "Mode nuit" },
};

const char* const HELP
    = "Espace : démarrer / pause   ·   R : recommencer   ·   Haut / Bas : une minute de plus / de moins\n"
      "T : thème suivant   ·   S : style suivant   ·   L : disposition   ·   F11 : plein écran";

// The layout installs itself on the page, which then owns it.
QVBoxLayout* page_column(QWidget* page, int spacing)
{
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// Gives null for an unknown id, so the mapped type must be a pointer. The maps compare with
// std::less<>, which lets a string_view be looked up without building a string.
template <typename Map> auto find_in(const Map& map, std::string_view id) -> typename Map::mapped_type
{
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

}

SettingsDialog::SettingsDialog(TimerLogic& logic, PictureTexture* picture, QWidget* window)
    : QWidget(window)
    , _logic(logic)
    , _window(window)
    , _panel(new QFrame(this))
{
    setObjectName("modal");
    _panel->setObjectName("panel");
    auto* column = new QVBoxLayout(_panel);
    column->setContentsMargins(PANEL_MARGIN, PANEL_MARGIN, PANEL_MARGIN, PANEL_MARGIN);
    column->setSpacing(12);
    _build_head();

    auto* pages = new QWidget;
    auto* stack = page_column(pages, 0);
    auto add_page = [&](const char* id, QWidget* page) {
        stack->addWidget(page);
        _tabs.add_page(id, page);
    };
    // Both pickers keep a reference to the logic through these, so the logic must outlive the
    // dialog.
    auto on_theme = [&logic](const std::string& id) { logic._on_theme(id); };
    auto on_style = [&logic](const std::string& id) { logic._on_style(id); };
    _themes = new ThemePicker(PickerSize::Large, 5, on_theme);
    _styles = new StylePicker(PickerSize::Large, 5, picture, on_style);
    add_page("themes", _themes);
    add_page("styles", _styles);
    add_page("timer", _timer_page());
    add_page("options", _options_page());
    _scroll = vertical_scroll(pages);
    column->addWidget(_scroll, 1);

    // Needs the pages and _scroll in place, since it shows a page and resets the scroll bar.
    // Silent, as no tab was pressed.
    modal_tab("themes", false);
    // No layout places the layer, so it takes the window's rectangle here and again in eventFilter
    // at each resize. The explicit hide() keeps it from appearing along with the window.
    setGeometry(window->rect());
    window->installEventFilter(this);
    hide();
}

// Title, tabs and close button take columns 0 to 2, and the middle one gets the spare width. The
// constructor calls this after giving the panel its column and before adding the scroll area, so
// that the head stands on top.
void SettingsDialog::_build_head()
{
    _head = new QGridLayout;
    _head->setHorizontalSpacing(HEAD_GAP);
    _head->setVerticalSpacing(12);
    _head->setColumnStretch(1, 1);
    _title = new QLabel("Réglages", _panel);
    set_font_px(_title, 44);
    // With the layout's spacing, 16 px before the tabs.
    _title->setContentsMargins(0, 0, HEAD_GAP, 0);
    _head->addWidget(_title, 0, 0);
    _tab_bar = new QWidget(_panel);
    _tab_grid = grid(int(std::size(TABS)), HEAD_GAP);
    _tab_bar->setLayout(_tab_grid);
    for (const Tab& t : TABS) {
        QPushButton* tab = _tabs.add_tab(t.id, t.text, 60, _tab_bar);
        connect(tab, &QAbstractButton::clicked, this, [this, id = std::string(t.id)] { modal_tab(id); });
        _tab_buttons.push_back(tab);
    }
    // Its icon, in the palette's ink, comes with each palette.
    auto* close = new QPushButton(_panel);
    close->setToolTip("Fermer (Échap)");
    // A button with the focus would take Space as a press; without it, the key stays free for
    // start and pause.
    close->setFocusPolicy(Qt::NoFocus);
    close->setFixedSize(60, 60);
    connect(close, &QAbstractButton::clicked, this, &SettingsDialog::toggle);
    _head->addWidget(close, 0, 2, Qt::AlignRight);
    _close = close;
    _place_tabs(TabPlace::InHead);
    static_cast<QVBoxLayout*>(_panel->layout())->addLayout(_head);
}

// Moves the one tab bar between cell (0, 1) and a second row across all three columns. The number
// passed to fill_grid counts columns: four tabs in 2 columns make two rows.
void SettingsDialog::_place_tabs(TabPlace place)
{
    _head->removeWidget(_tab_bar);
    fill_grid(_tab_grid, _tab_buttons, place == TabPlace::TwoRowsBelow ? 2 : int(_tab_buttons.size()));
    if (place == TabPlace::InHead)
        _head->addWidget(_tab_bar, 0, 1);
    else
        _head->addWidget(_tab_bar, 1, 0, 1, 3);
    _tab_place = place;
}

// All tabs count as wide as the widest. With 150 px tabs a row takes 4 * 150 + 3 * 8 = 624. A 1180
// px panel has 1132 inside; less a 200 px title, the 60 px button and two gaps, 856 remain, so the
// tabs go in the head. A 700 px panel has 652 inside, enough for a row below; a 600 px one has
// 552, so two rows.
SettingsDialog::TabPlace SettingsDialog::_tab_place_for(int panel_width) const
{
    int widest = 0;
    for (const QWidget* tab : _tab_buttons)
        widest = std::max(widest, tab->sizeHint().width());
    const int count = int(_tab_buttons.size());
    const int row = count * widest + (count - 1) * HEAD_GAP;
    const int inside = panel_width - 2 * (PANEL_BORDER + PANEL_MARGIN);
    if (row <= inside - _title->sizeHint().width() - _close->width() - 2 * HEAD_GAP)
        return TabPlace::InHead;
    return row <= inside ? TabPlace::OneRowBelow : TabPlace::TwoRowsBelow;
}

QWidget* SettingsDialog::_timer_page()
{
    auto* page = new QWidget;
    QVBoxLayout* column = page_column(page, 10);

    section(column, "Durée");
    _presets = new PresetGrid(durations::PRESETS, 6, 60, [this](int sec) { _logic.set_duration(sec); });
    column->addWidget(_presets);

    section(column, "Couleur");
    _color_group = new QButtonGroup(this);
    QGridLayout* colors = grid(int(COLORS.size()), 10);
    std::vector<QWidget*> cells;
    for (int i = 0; i < int(COLORS.size()); ++i) {
        auto* b = new QPushButton(page);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(64);
        // Ignored keeps the button's own width hint out of the layout, so the cells decide the
        // widths.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        _color_group->addButton(b);
        // The index is the one sync_controls compares with cfg.color, so _colors must keep the
        // order of COLORS.
        connect(b, &QAbstractButton::clicked, this, [this, i] { _logic._on_color(i); });
        _colors.push_back(b);
        cells.push_back(b);
    }
    fill_grid(colors, cells, int(COLORS.size()));
    column->addLayout(colors);

    section(column, "Routine : enchaîner plusieurs minuteurs");
    _add_setting_check(
        column, "routine_on", "Activer la routine (chaque étape démarre toute seule après la précédente)");
    _editor = new RoutineEditor(page);
    // The editor works on the configuration's own list, not a copy: that list must stay in place
    // as long as the editor lives.
    _editor->steps = &_logic.cfg().routine;
    connect(_editor, &RoutineEditor::changed, this, [this] { _logic._on_routine_changed(); });
    connect(_editor, &RoutineEditor::step_removed, this, [this](int i) { _logic._on_step_removed(i); });
    _editor->rebuild();
    column->addWidget(_editor);

    section(column, "Disposition");
    auto* layout_group = new QButtonGroup(this);
    QGridLayout* layouts = grid(3, 8);
    // Emptied for reuse, or the colour buttons would be laid out again among the layouts.
    cells.clear();
    for (const LayoutRow& row : LAYOUTS) {
        auto* b = new WrapButton(QString::fromUtf8(row.label) + "\n" + QString::fromUtf8(row.hint), page);
        set_font_px(b, 24);
        b->setMinimumHeight(96);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout_group->addButton(b);
        connect(b, &QAbstractButton::clicked, this, [this, id = std::string(row.id)] { _logic._on_layout(id); });
        _layouts.emplace(std::string(row.id), b);
        cells.push_back(b);
    }
    fill_grid(layouts, cells, 3);
    column->addLayout(layouts);
    column->addStretch(1);
    return page;
}

QWidget* SettingsDialog::_options_page()
{
    auto* page = new QWidget;
    QVBoxLayout* column = page_column(page, 6);
    for (const Option& o : OPTIONS)
        _add_setting_check(column, o.key, o.text);
    QCheckBox* fullscreen = _add_check(column, "fullscreen", "Plein écran (F11)");
    // The callback is looked up at each press, so it may be set after construction; while it is
    // empty, a press changes only the check itself.
    connect(fullscreen, &QAbstractButton::clicked, this, [this](bool on) {
        if (on_fullscreen)
            on_fullscreen(on);
    });
    auto* help = new QLabel(HELP, page);
    mark_secondary(help);
    set_font_px(help, 24);
    help->setWordWrap(true);
    column->addWidget(help);
    column->addStretch(1);
    return page;
}

// Both pages register their checks in one map, so keys must be unique: emplace keeps the first
// check of a key, and a second would be on the page but out of reach of sync_controls.
QCheckBox* SettingsDialog::_add_check(QVBoxLayout* page, const std::string& key, const QString& text)
{
    auto* check = new WrapCheck(text);
    check->setFocusPolicy(Qt::NoFocus);
    page->addWidget(check);
    _checks.emplace(key, check);
    return check;
}

void SettingsDialog::_add_setting_check(QVBoxLayout* page, const std::string& key, const QString& text)
{
    QCheckBox* check = _add_check(page, key, text);
    connect(check, &QAbstractButton::clicked, this, [this, key](bool on) { _logic._on_check(on, key); });
}

void SettingsDialog::modal_tab(std::string_view id, bool sound)
{
    if (sound)
        _logic._blip();
    _tabs.show(id);
    // The pages share one scroll area, so a new page would otherwise open at the old one's
    // position.
    _scroll->verticalScrollBar()->setValue(0);
}

// Keeps at least 20 px free on each side: a 1280×800 window gives a panel of 1180×760 at (50, 20).
void SettingsDialog::layout_modal()
{
    const QSize room = _window->size();
    const int w = std::min(room.width() - 40, 1180);
    const int h = std::min(room.height() - 40, 820);
    _panel->setGeometry((room.width() - w) / 2, (room.height() - h) / 2, w, h);
    // A width of 1180 gives 1120 / 200 = 5 columns; 400 gives 1, raised to 2.
    const int cols = std::clamp((w - 60) / 200, 2, 6);
    _themes->set_columns(cols);
    _styles->set_columns(cols);
    // The tabs share the head row while their captions fit there, else take a row below it.
    if (TabPlace place = _tab_place_for(w); place != _tab_place)
        _place_tabs(place);
}

void SettingsDialog::toggle()
{
    _logic._blip();
    // While it closes it still shows, so a second press closes it again: Escape twice stays closed.
    const bool opening = isHidden();
    if (opening) {
        // Comes before _animate, which grabs the panel at the size set here.
        layout_modal();
        show();
        raise();
    }
    _animate(opening);
    _logic._queue_thumbs();
}

void SettingsDialog::_animate(bool opening)
{
    // Stopped short of its end, the old group emits no finished, so its handler neither drops the
    // snapshot nor hides the layer. It deletes itself, and _animation is replaced below.
    if (_animation) {
        // Turned back halfway: on from where it stands, with the picture it has.
        _animation->stop();
    } else {
        if (opening) {
            _opacity = 0.0;
            _scale = 0.94;
        }
        // The picture holds the panel as it stands: a widget cannot be scaled, its picture can.
        _snapshot = _panel->grab();
        _panel->hide();
    }

    auto* group = new QParallelAnimationGroup(this);
    // The property names are matched at run time with the Q_PROPERTY lines of the class, so a
    // renaming must touch both.
    auto tween = [&](const char* property, double from, double to, int ms, QEasingCurve::Type easing) {
        auto* a = new QPropertyAnimation(this, property, group);
        a->setStartValue(from);
        a->setEndValue(to);
        a->setDuration(ms);
        a->setEasingCurve(easing);
        group->addAnimation(a);
    };
    // Both tweens start from the current values, so closing a half-open panel goes on without a
    // jump.
    if (opening) {
        tween("opacity", _opacity, 1.0, 160, QEasingCurve::OutBack);
        tween("panel_scale", _scale, 1.0, 220, QEasingCurve::OutBack);
    } else {
        tween("opacity", _opacity, 0.0, 120, QEasingCurve::Linear);
        tween("panel_scale", _scale, 0.96, 120, QEasingCurve::Linear);
    }
    // Runs only when the longest tween has ended. The group is about to delete itself, so the
    // pointer is cleared first; an empty snapshot tells paintEvent that the real panel draws
    // itself again.
    connect(group, &QAbstractAnimation::finished, this, [this, opening] {
        _animation = nullptr;
        _snapshot = QPixmap();
        _panel->show();
        if (!opening)
            hide();
        update();
    });
    _animation = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void SettingsDialog::set_opacity(double v)
{
    // The back easing overshoots; opacity stops at full.
    _opacity = std::clamp(v, 0.0, 1.0);
    update();
}

// Not clamped, so the overshoot of the back easing shows as a panel briefly larger than its final
// size.
void SettingsDialog::set_panel_scale(double v)
{
    _scale = v;
    update();
}

// setChecked emits no clicked, and the checks, colours and layouts report to the logic only on
// clicked, so setting them here does not echo back.
void SettingsDialog::sync_controls()
{
    const Cfg& cfg = _logic.cfg();
    _presets->set_total(int(_logic.total()));
    _themes->set_current(cfg.theme);
    _styles->set_current(cfg.style);
    for (auto& [id, b] : _layouts)
        b->setChecked(id == cfg.layout);
    // A check whose key has no flag keeps its state; the full-screen one is set by
    // set_fullscreen_checked.
    for (auto& [key, check] : _checks)
        if (const bool* on = _logic.cfg().flag(key))
            check->setChecked(*on);
    // An exclusive group keeps one button down: let go of it while the index has no button.
    _color_group->setExclusive(false);
    for (size_t i = 0; i < _colors.size(); ++i)
        _colors[i]->setChecked(int(i) == cfg.color);
    _color_group->setExclusive(true);
}

// at() would throw on a missing key; _options_page adds this one during construction.
void SettingsDialog::set_fullscreen_checked(bool on)
{
    _checks.at("fullscreen")->setChecked(on);
}

// Returning false lets the window handle its own resize as well. A hidden layer follows too.
bool SettingsDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == _window && e->type() == QEvent::Resize) {
        setGeometry(_window->rect());
        layout_modal();
    }
    return false;
}

void SettingsDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setOpacity(_opacity);
    // Filled before the transform, so the dim covers the whole layer at any scale, while shadow
    // and picture shrink together about the panel's centre. At 0.94, a 1180 px panel is drawn
    // about 1109 px wide.
    p.fillRect(rect(), DIM);
    const QRect box = _panel->geometry();
    if (!_snapshot.isNull()) {
        const QPointF centre = QRectF(box).center();
        p.translate(centre);
        p.scale(_scale, _scale);
        p.translate(-centre);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    p.fillRect(box.translated(SHADOW_OFFSET), SHADOW);
    if (!_snapshot.isNull())
        p.drawPixmap(box, _snapshot);
}

// The geometry holds even while the panel is hidden for the animation, so a press on its picture
// does not count as one on the dim.
void SettingsDialog::mousePressEvent(QMouseEvent* e)
{
    // Nothing under the layer takes the pointer; a left press on the dim closes.
    e->accept();
    if (e->button() == Qt::LeftButton && !_panel->geometry().contains(e->position().toPoint()))
        toggle();
}

void SettingsDialog::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
}

// A wheel turn that the scroll area leaves unused climbs to this parent and stops here, short of
// the window.
void SettingsDialog::wheelEvent(QWheelEvent* e)
{
    e->accept();
}

QAbstractButton* SettingsDialog::layout_button(std::string_view id) const
{
    return find_in(_layouts, id);
}

QCheckBox* SettingsDialog::check(std::string_view key) const
{
    return find_in(_checks, key);
}
