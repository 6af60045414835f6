#include "ui/wrap_button.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStringList>

namespace {
// The box's borders and side margins, which the caption does not cover.
constexpr int SIDE_ROOM = 2 * (4 + 12);

QString wrapped(const QString& text, const QFontMetrics& fm, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines.join('\n');
}
}

WrapButton::WrapButton(const QString& caption, QWidget* parent)
    : QToolButton(parent)
    , _caption(caption)
{
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    _wrap();
}

QSize WrapButton::sizeHint() const
{
    return { minimumWidth(), std::max(minimumHeight(), QToolButton::sizeHint().height()) };
}

void WrapButton::resizeEvent(QResizeEvent* e)
{
    QToolButton::resizeEvent(e);
    _wrap();
}

void WrapButton::changeEvent(QEvent* e)
{
    QToolButton::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        _wrap();
}

void WrapButton::_wrap()
{
    // A button reads '&' as the mark of a shortcut key; "&&" shows it.
    const QString text
        = wrapped(_caption, fontMetrics(), std::max(1, width() - SIDE_ROOM)).replace('&', QStringLiteral("&&"));
    if (text != this->text())
        setText(text);
}
