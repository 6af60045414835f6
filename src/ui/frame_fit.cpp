#include "ui/frame_fit.h"

#include "ui/start_size.h"
#include "ui/window_manager.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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
    const QRect area = m_window->screen()->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    if (area.contains(frame))
        return;
    const QSize margins = frame.size() - m_window->size();
    const QSize room = area.size() - margins;
    m_window->setMinimumSize(m_window->minimumSize().boundedTo(room));
    const QSize size = m_window->size().boundedTo(room);
    const QSize outer = size + margins;
    // The frame's corner, kept where it stands as far as the area allows.
    const QPoint corner(std::clamp(frame.x(), area.left(), area.right() + 1 - outer.width()),
        std::clamp(frame.y(), area.top(), area.bottom() + 1 - outer.height()));
    m_window->resize(size);
    m_window->move(corner);
}

void show_window(QWidget& window)
{
    window.resize(start_size(window.screen()->availableGeometry().size()));
    new FrameFit(&window);
    window.show();
}
