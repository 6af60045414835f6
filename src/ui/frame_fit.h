#pragma once

#include <QObject>

class QWidget;

// Fits a window's frame into its screen's free area, once: the title bar and borders that a
// window manager puts around a window are known only after it shows, and a window sized to the
// free area would leave them, or its own bottom, past the screen's edge. Under X11 the frame
// comes a little after the show, with the first moves and resizes; the first of those that knows
// the frame fits it, or finds it fitting, and the watch ends there, before a person can have
// moved or sized the window.
class FrameFit : public QObject {
public:
    explicit FrameFit(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void _fit();

    QWidget* m_window;
};

// Shows the app's window as it starts: at its start size for its screen, its frame then fitted.
void show_window(QWidget& window);
