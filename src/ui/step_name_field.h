#pragma once

#include <QLineEdit>

// The field a routine step's name is typed in. It holds at most MAX_LABEL_CHARS characters,
// counted as the settings file counts them; it keeps the Return that confirms a name, which would
// otherwise go on to start the timer behind the dialog; and a long name shows from its start.
class StepNameField : public QLineEdit {
public:
    StepNameField(const QString& name, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
