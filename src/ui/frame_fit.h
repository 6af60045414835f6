#pragma once

#include <QObject>

class QWidget;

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

// Shows the app's window as it starts: at its start size for its screen, its frame then fitted.
void show_window(QWidget& window);
