#include "ui/frame_fit.h"

#include "ui/start_size.h"
#include "ui/window_manager.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

QPoint corner_of(QMargins frame)
{
    return { frame.left(), frame.top() };
}

// The frame around a window as its widget knows it; none where nobody frames it.
QMargins frame_of(const QWidget& window)
{
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    return { client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
        frame.bottom() - client.bottom() };
}

// Fits the window and its frame into the area where they stand past it, its least size given
// way to the room; a window whose frame lies inside is left where it is.
void fit_window(QWidget& window, QRect area)
{
    if (area.contains(window.frameGeometry()))
        return;
    const QMargins frame = frame_of(window);
    window.setMinimumSize(window.minimumSize().boundedTo(area.size().shrunkBy(frame)));
    const QRect fitted = fitted_into(window.geometry(), frame, area);
    window.resize(fitted.size());
    window.move(fitted.topLeft() - corner_of(frame));
}

} // namespace

QRect fitted_into(QRect client, QMargins frame, QRect area)
{
    const QSize size = client.size().boundedTo(area.size().shrunkBy(frame));
    const QSize outer = size.grownBy(frame);
    const QPoint corner = client.topLeft() - corner_of(frame);
    const QPoint kept(std::clamp(corner.x(), area.left(), area.right() + 1 - outer.width()),
        std::clamp(corner.y(), area.top(), area.bottom() + 1 - outer.height()));
    return { kept + corner_of(frame), size };
}

FrameFit::FrameFit(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool FrameFit::eventFilter(QObject*, QEvent* e)
{
    const QEvent::Type type = e->type();
    const bool first_paint = type == QEvent::Paint && !m_painted;
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show && type != QEvent::WindowStateChange
        && !first_paint)
        return false;
    if (!m_window->isVisible())
        return false;
    m_painted = m_painted || first_paint;
    // Full screen or maximised, the window manager sizes the window itself.
    const bool sized_by_manager = m_window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized);
    const bool framed = m_window->frameGeometry() != m_window->geometry();
    // Painted on a screen that no window manager looks after, the window has opened as it
    // stays: a manager that starts later frames a window that a person may already move.
    const bool opened_unframed = first_paint && !framed && !window_manager_runs();
    if (!sized_by_manager && !framed && !opened_unframed)
        return false;
    // Done before the fit, whose own move and resize come back here.
    m_window->removeEventFilter(this);
    deleteLater();
    if (framed && !sized_by_manager)
        _fit();
    return false;
}

void FrameFit::_fit()
{
    fit_window(*m_window, m_window->screen()->availableGeometry());
}

ScreenFollow::ScreenFollow(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    // The window's own screen is known once it is made, by its first show; its full screen
    // changes come as events.
    window->installEventFilter(this);
}

bool ScreenFollow::eventFilter(QObject*, QEvent* e)
{
    QWindow* handle = m_window->windowHandle();
    if (e->type() == QEvent::Show && handle && handle != m_handle) {
        m_handle = handle;
        connect(handle, &QWindow::screenChanged, this, &ScreenFollow::_on_screen_changed);
        m_ratio = handle->devicePixelRatio();
        _watch(handle->screen());
    }
    // Out of full screen without being asked, once the window is done with the change.
    if (e->type() == QEvent::WindowStateChange && m_full && !m_window->isFullScreen())
        QTimer::singleShot(0, this, &ScreenFollow::_left_full_screen);
    return false;
}

void ScreenFollow::_watch(QScreen* screen)
{
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (!screen)
        return;
    connect(screen, &QScreen::geometryChanged, this, &ScreenFollow::_follow_soon);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFollow::_follow_soon);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenFollow::_follow_soon);
}

void ScreenFollow::_on_screen_changed(QScreen* screen)
{
    // Moved onto another screen by a person, the window stays as they put it; put there by Qt
    // because its own screen went away, it may stand wholly past the screens that are left.
    const bool lost = !m_screen || !QGuiApplication::screens().contains(m_screen.data());
    _watch(screen);
    if (lost)
        _follow_soon();
}

void ScreenFollow::_follow_soon()
{
    if (m_soon)
        return;
    m_soon = true;
    QTimer::singleShot(0, this, &ScreenFollow::_follow);
}

void ScreenFollow::_follow()
{
    m_soon = false;
    QWindow* handle = m_window->windowHandle();
    QScreen* screen = m_window->screen();
    if (!handle || !screen || !m_window->isVisible())
        return;
    if (m_window->isFullScreen() && !window_manager_runs())
        _take_screen();
    // A new scale leaves the widget at its old size in the new units, drawn past the window's
    // edges (Qt 6.4 tells it nothing): it takes the window's size in those units, through the
    // window so that its state stays, and is painted again whole.
    const qreal ratio = handle->devicePixelRatio();
    if (ratio != m_ratio || handle->size() != m_window->size()) {
        m_ratio = ratio;
        QResizeEvent resized(handle->size(), m_window->size());
        QCoreApplication::sendEvent(handle, &resized);
        m_window->update();
    }
    if (m_window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized))
        return;
    const QRect area = screen->availableGeometry();
    m_window->setMinimumSize(window_minimum(area.size().shrunkBy(frame_of(*m_window))));
    fit_window(*m_window, area);
}

void ScreenFollow::set_full_screen(bool on)
{
    if (on == m_window->isFullScreen())
        return;
    m_full = on;
    if (on) {
        m_windowed = m_window->geometry();
        m_frame = frame_of(*m_window);
        // Without a window manager nobody answers the ask: the window takes the screen itself.
        m_alone = !window_manager_runs();
        m_window->showFullScreen();
        if (m_alone)
            _take_screen();
    } else {
        m_window->showNormal();
        _give_back();
    }
}

void ScreenFollow::_take_screen()
{
    // Through the window: the widget's own setGeometry would take it out of full screen.
    if (QWindow* handle = m_window->windowHandle(); handle && handle->geometry() != m_window->screen()->geometry())
        handle->setGeometry(m_window->screen()->geometry());
}

void ScreenFollow::_give_back()
{
    // A window manager gives back what it knew, and none does where none runs: the window asks
    // for its own size and place again, as much of them as its screen now holds.
    if (QWindow* handle = m_window->windowHandle(); handle && m_windowed.isValid())
        handle->setGeometry(fitted_into(m_windowed, m_frame, m_window->screen()->availableGeometry()));
}

void ScreenFollow::_left_full_screen()
{
    if (!m_full || m_window->isFullScreen())
        return;
    // A window manager that started while the window was full screen by itself takes it for a
    // window of the screen's size: asked again, it keeps it full screen, and will give it back.
    if (m_alone && window_manager_runs()) {
        m_alone = false;
        m_window->showFullScreen();
        return;
    }
    // Left through the window manager: the size before, as the window's own way out gives it.
    m_full = false;
    _give_back();
}

void show_window(QWidget& window)
{
    window.resize(start_size(window.screen()->availableGeometry().size()));
    new FrameFit(&window);
    window.show();
}
