#include "ui/frame_fit.h"

#include "ui/start_size.h"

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
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show && type != QEvent::WindowStateChange)
        return false;
    if (!m_window->isVisible())
        return false;
    // Full screen or maximised, the window manager sizes the window itself.
    const bool sized_by_manager = m_window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized);
    const bool framed = m_window->frameGeometry() != m_window->geometry();
    if (!sized_by_manager && !framed)
        return false;
    // Done before the fit, whose own move and resize come back here.
    m_window->removeEventFilter(this);
    deleteLater();
    if (!sized_by_manager)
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
