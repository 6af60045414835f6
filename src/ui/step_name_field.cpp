#include "ui/step_name_field.h"

#include "timer/cfg.h"

#include <QKeyEvent>
#include <QValidator>
#include <algorithm>

namespace {

// Cuts what was just typed or pasted, the characters before the cursor, to the room that the
// rest of the name leaves, as a maximum length would, but in whole characters.
class NameLength : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        std::string before = input.left(pos).toStdString();
        const std::string after = input.mid(pos).toStdString();
        const size_t room = MAX_LABEL_CHARS - std::min(MAX_LABEL_CHARS, char_count(after));
        if (char_count(before) > room) {
            keep_chars(before, room);
            const QString kept = QString::fromStdString(before);
            input = kept + QString::fromStdString(after);
            pos = int(kept.size());
        }
        return Acceptable;
    }
};

}

StepNameField::StepNameField(const QString& name, QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new NameLength(this));
    setText(name);
    setCursorPosition(0);
}

void StepNameField::keyPressEvent(QKeyEvent* e)
{
    QLineEdit::keyPressEvent(e);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        e->accept();
}
