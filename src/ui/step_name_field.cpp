#include "ui/step_name_field.h"

#include "timer/cfg.h"
#include "ui/text_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

namespace {

size_t chars(const QString& text)
{
    return char_count(text.toStdString());
}

// The end of the last whole character (grapheme cluster: a flag, an emoji with its skin tone, a
// letter with its combining accent, a family joined by zero-width joiners) of `text` that ends
// within `room` code points.
int whole_chars_end(const QString& text, size_t room)
{
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    int end = 0;
    for (int at = clusters.toNextBoundary(); at > 0 && chars(text.left(at)) <= room; at = clusters.toNextBoundary())
        end = at;
    return end;
}

// Makes each control character a space, and cuts what was just typed or pasted, the characters
// before the cursor, to the room that the rest of the name leaves, as a maximum length would, but
// before the first whole character that does not fit.
class NameRule : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        for (QChar& c : input)
            c = QChar(char16_t(name_char(c.unicode())));
        const QString before = input.left(pos);
        const QString after = input.mid(pos);
        const size_t room = MAX_LABEL_CHARS - std::min(MAX_LABEL_CHARS, chars(after));
        if (chars(before) > room) {
            const int kept = std::max(whole_chars_end(before, room), _unchanged_start(before, room));
            input = before.left(kept) + after;
            pos = kept;
        }
        _name = input;
        return Acceptable;
    }

private:
    // How much of `before` the name held already, within room: a mark or a joiner that no longer
    // fits after the last letter takes nothing of what was there.
    int _unchanged_start(const QString& before, size_t room) const
    {
        auto differ = std::mismatch(before.begin(), before.end(), _name.begin(), _name.end());
        int same = int(differ.first - before.begin());
        if (same > 0 && before[same - 1].isHighSurrogate())
            --same;
        return chars(before.left(same)) <= room ? same : 0;
    }

    // The name as the last edit left it.
    mutable QString _name;
};

}

StepNameField::StepNameField(const QString& name, QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new NameRule(this));
    setText(name);
    setCursorPosition(0);
}

void StepNameField::keyPressEvent(QKeyEvent* e)
{
    QLineEdit::keyPressEvent(e);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        e->accept();
}

void StepNameField::contextMenuEvent(QContextMenuEvent* e)
{
    open_text_menu(*this, e->globalPos());
}
