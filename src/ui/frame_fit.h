#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

class QScreen;
class QWidget;
class QWindow;

// Where a window of client rectangle `client` and that frame stands inside `area`: as large as it
// was where the area holds it, else as much of it as the area holds, and its frame's corner kept
// where it stands as far as the area allows; the client rectangle, frame excluded.
QRect fitted_into(QRect client, QMargins frame, QRect area);

// Fits a window's frame into its screen's free area, once: the title bar and borders that a
// window manager puts around a window (or that Qt draws itself under Wayland) are known only
// after it shows, and a window sized to the free area would leave them, or its own bottom, past
// the screen's edge. Under X11 the frame comes a little after the show, with the first moves and
// resizes; under Wayland it is there by the first paint. The first of those events that knows the
// frame fits it, or finds it fitting, and the watch ends there, before a person can have moved or
// sized the window. Where no window manager runs, the watch ends at the first paint.
class FrameFit : public QObject {
public:
    explicit FrameFit(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void _fit();

    QWidget* m_window;
    bool m_painted = false;
};

// Keeps a window on the screen it is on for as long as it lives. When that screen changes size
// (a projector plugged in), goes away (its monitor unplugged: the window is then on another) or
// changes scale, the window with its frame fits the screen's free area again, as at the opening;
// a person's own moves and sizes are left alone. It also takes full screen for the window and
// gives back the size it had, also where no window manager answers the ask, or one started
// while the window was full screen. It only listens to the screens: nothing is done per frame.
class ScreenFollow : public QObject {
public:
    explicit ScreenFollow(QWidget* window);

    void set_full_screen(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void _watch(QScreen* screen);
    void _on_screen_changed(QScreen* screen);
    // Many changes come at once (a new mode: the size, then the free area): one follow for them.
    void _follow_soon();
    void _follow();
    void _take_screen();
    void _give_back();
    void _left_full_screen();

    QWidget* m_window;
    QPointer<QWindow> m_handle;
    QPointer<QScreen> m_screen;
    qreal m_ratio = 0;
    bool m_soon = false;
    // Full screen as asked; taken by the window itself, where no window manager ran.
    bool m_full = false;
    bool m_alone = false;
    // The window before it went full screen, and its frame then.
    QRect m_windowed;
    QMargins m_frame;
};

// Shows the app's window as it starts: at its start size for its screen, its frame then fitted.
void show_window(QWidget& window);
