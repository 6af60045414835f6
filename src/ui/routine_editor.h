#pragma once

#include "timer/cfg.h"

#include <QIcon>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The routine's steps as rows of controls: number, name, duration between shorter and longer,
// theme, delete; and a button that appends a step. It edits the settings' own list in place, so
// the routine stepping sees each edit at once, and says so through `changed` and `step_removed`.
class RoutineEditor : public QWidget {
    Q_OBJECT
public:
    // The durations that shorter and longer step through, 30 s to one hour.
    static constexpr std::array<int, 13> DURS = { 30, 60, 120, 180, 300, 420, 600, 900, 1200, 1500, 1800, 2700, 3600 };

    explicit RoutineEditor(QWidget* parent = nullptr);

    // The list to edit; set with make_icon before the first rebuild.
    std::vector<RoutineStep>* steps = nullptr;
    // The icon of "minus", "plus" and "close"; without it the small buttons have none.
    std::function<QIcon(std::string_view)> make_icon;

    // Builds every row anew from steps, the theme catalogue and make_icon. A name being typed in
    // keeps the keyboard, in the new field of its row, with its cursor and selection: the keys
    // would otherwise go on to the timer behind the dialog.
    void rebuild();

    // What one shorter (d = -1) or longer (+1) press makes of sec: it snaps down to an entry of
    // DURS first, so 450 s gives 300 s or 600 s.
    static int stepped(int sec, int d);

    // As narrow as a row on two lines.
    QSize minimumSizeHint() const override;

signals:
    // After every edit that leaves each step at its position.
    void changed();
    // After a deletion, with the position the step had, so that an index into the list can
    // follow its step; a deletion fires this in place of changed.
    void step_removed(int position);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The controls of one step's row, placed on one line or, in a narrow editor, on two.
    struct Row {
        QGridLayout* grid;
        QWidget* number = nullptr;
        QLineEdit* name = nullptr;
        QWidget* shorter = nullptr;
        QWidget* duration = nullptr;
        QWidget* longer = nullptr;
        QWidget* theme = nullptr;
        QWidget* remove = nullptr;
    };
    // A name being typed in: its row, and where its cursor and selection stood in its text. A
    // fresh one is the name made up for a new step, selected whole to be typed over.
    struct Typing {
        size_t row = 0;
        QString text {};
        int cursor = 0;
        int anchor = 0;
        bool fresh = false;
    };
    // The name that has the keyboard focus, if one has.
    std::optional<Typing> _typing() const;
    // rebuild, the keyboard then in the name field of the row that `typing` names.
    void _rebuild(const std::optional<Typing>& typing);
    void _place(const Row& row);
    QWidget* _make_row(size_t i);
    QPushButton* _small_button(std::string_view icon, const QString& tip);
    void _step_duration(size_t i, int d, QLabel* shown);

    QVBoxLayout* _box;
    QWidget* _rows = nullptr;
    std::vector<Row> _lines;
    bool _two_lines = false;
};
