#pragma once

#include <QLineEdit>

// The field a routine step's name is typed in. It holds at most MAX_LABEL_CHARS characters,
// counted as the settings file counts them and cut only between whole characters as a reader
// sees them; a line break, a tab or another control character pasted in becomes a space. It keeps
// the Return that confirms a name, which would otherwise go on to start the timer behind the
// dialog; a long name shows from its start; a right click opens the French text menu.
class StepNameField : public QLineEdit {
public:
    StepNameField(const QString& name, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};
