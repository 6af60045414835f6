#pragma once

#include "timer/screen_hooks.h"
#include "timer/settings_file.h"
#include "timer/timer_logic.h"
#include "ui/picture_texture.h"
#include "ui/sound_board.h"
#include "ui/thumbnails.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Banner;
class BoxButton;
class KeptLabel;
class PixelView;
class QPushButton;
class ScreenFollow;
class SettingsDialog;
class ShadowText;
class SidePanel;
class SpriteLabel;
class StepChips;

// Whether the screen drives itself from a timer at the display's rate, or is stepped by hand.
enum class FrameLoop { Running, Manual };

// The app's one screen: the picture view, the time, the buttons, the routine chips, the banner
// and the drifting pattern behind them, around the timer logic that it serves as its hooks.
class MainScreen : public QWidget, private ScreenHooks {
    Q_OBJECT

public:
    explicit MainScreen(SettingsFile file, FrameLoop loop = FrameLoop::Running, QWidget* parent = nullptr);
    ~MainScreen() override;

    // One frame with its measured elapsed seconds.
    void frame(double delta);

    TimerLogic& logic() { return m_logic; }
    PixelView* view() const { return m_view; }

signals:
    // A sound was asked for, whether a device plays it or not.
    void sound_played(const QString& name);

public:
protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // ScreenHooks
    void play(std::string_view sound) override;
    void pop(double amount) override;
    void fade_from_current() override;
    void show_picture(const Image& picture) override;
    void sync_controls() override;
    void update_steps_row() override;
    void rebuild_routine_editor() override;
    void apply_palette() override;
    void apply_layout() override;
    void style_accent() override;
    void set_view_style(std::string_view style) override;
    void show_thumbnail(std::string_view theme, const Image& large, const Image& small) override;
    void animate_ui(double delta) override;
    Vec2 picture_center() const override;
    bool pickers_shown() const override;

    void _build_ui();
    QWidget* _build_column();
    BoxButton* _icon_button(const std::string& icon, int scale, const QString& tip, const QString& text = {});
    void _on_resized();
    // Where the window is too short for the picture at its full least size and the subtitle, the
    // subtitle hides.
    void _fit_subtitle();
    // The side panel shows in the layout "libre" when the window has room for it.
    void _show_side();
    void _set_fullscreen(bool on);
    void _update_logo();
    void _update_banner();
    void _update_pattern();
    // Where the picture and the buttons cover the window with opaque pixels, in its coordinates.
    QRegion _covered() const;
    void _make_pattern_row();
    void _tick();

    TimerLogic m_logic;
    SoundBoard m_sounds;
    PictureTexture m_tex;

    QImage m_tile;
    QPixmap m_pattern_row;
    QPoint m_tile_origin;

    QWidget* m_split = nullptr;
    QWidget* m_column = nullptr;
    SidePanel* m_side = nullptr;
    SettingsDialog* m_dialog = nullptr;
    Thumbnails m_thumbnails;
    SpriteLabel* m_logo = nullptr;
    std::string_view m_logo_variant;
    ShadowText* m_title = nullptr;
    BoxButton* m_settings_btn = nullptr;
    PixelView* m_view = nullptr;
    StepChips* m_steps = nullptr;
    ShadowText* m_time = nullptr;
    KeptLabel* m_sub = nullptr;
    QWidget* m_btn_row = nullptr;
    BoxButton* m_play_btn = nullptr;
    KeptLabel* m_version = nullptr;
    ScreenFollow* m_follow = nullptr;
    Banner* m_banner = nullptr;
    struct IconButton {
        BoxButton* button;
        std::string icon;
        int scale;
    };
    std::vector<IconButton> m_icon_buttons;

    // The frame loop: at the display's rate while the window shows, else woken only when the timer
    // has something to sound.
    void _schedule_next_frame();
    bool _seen() const;

    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_frame_ms = 16;
};
