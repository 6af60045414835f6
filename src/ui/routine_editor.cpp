/*
 * Shows a list of steps as editable rows and writes each edit straight into the vector that steps
 * points to. Name, duration and theme edits change one step in place and emit changed; adding or
 * deleting a step rebuilds every row, because the row handlers hold a step's index. The focused
 * name field has to be read before a rebuild drops the old rows, so that the matching new field
 * can take over the keyboard. A width change moves the existing controls between a one-line and a
 * two-line arrangement without rebuilding them.
 */
#include "ui/routine_editor.h"

#include "art/timer_art.h"
#include "ui/art_images.h"
#include "ui/drop_down_menu.h"
#include "ui/durations.h"
#include "ui/step_name_field.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int ROW_HEIGHT = 54;
constexpr int GAP = 6;
constexpr int NUMBER_WIDTH = 34;
constexpr int NAME_WIDTH = 160;
constexpr int DURATION_WIDTH = 90;
constexpr int THEME_WIDTH = 250;
// Narrower than this, a row takes two lines, and its theme menu gives up some of its width.
constexpr int ONE_LINE_WIDTH = NUMBER_WIDTH + NAME_WIDTH + 3 * ROW_HEIGHT + DURATION_WIDTH + THEME_WIDTH + 6 * GAP;
constexpr int NARROW_DURATION_WIDTH = 64;
constexpr int NARROW_THEME_WIDTH = 150;
constexpr int TWO_LINES_WIDTH = NUMBER_WIDTH + 2 * ROW_HEIGHT + NARROW_DURATION_WIDTH + NARROW_THEME_WIDTH + 4 * GAP;
}

RoutineEditor::RoutineEditor(QWidget* parent)
    : QWidget(parent)
    , _box(new QVBoxLayout(this))
{
    _box->setContentsMargins(0, 0, 0, 0);
    _box->setSpacing(0);
}

// upper_bound finds the first entry above sec, so the one before it is the largest entry not above
// sec. 300 has index 4 and goes to 180 or 420. Below the table, 10 counts as index 0: shorter
// gives 30, longer 60. Past its end, 5000 counts as 3600: the clamp keeps longer at 3600, and
// shorter gives 2700.
int RoutineEditor::stepped(int sec, int d)
{
    auto above = std::upper_bound(DURS.begin(), DURS.end(), sec);
    const int i = above == DURS.begin() ? 0 : int(above - DURS.begin()) - 1;
    return DURS[size_t(std::clamp(i + d, 0, int(DURS.size()) - 1))];
}

void RoutineEditor::rebuild()
{
    _rebuild(_typing());
}

std::optional<RoutineEditor::Typing> RoutineEditor::_typing() const
{
    for (size_t i = 0; i < _lines.size(); ++i) {
        const QLineEdit* field = _lines[i].name;
        if (!field->hasFocus())
            continue;
        Typing typing { i, field->text(), field->cursorPosition() };
        typing.anchor = typing.cursor;
        // The anchor is the end of the selection where the cursor is not. With characters 0 to 7
        // selected and the cursor at 0, the anchor is 7; with the cursor at 7, it is 0.
        if (field->hasSelectedText())
            typing.anchor = field->selectionStart() == typing.cursor ? field->selectionEnd() : field->selectionStart();
        return typing;
    }
    return std::nullopt;
}

void RoutineEditor::_rebuild(const std::optional<Typing>& typing)
{
    // The press that asked for the rebuild may come from a button of the old rows: they go at
    // the end of the frame, out of sight already.
    if (_rows) {
        _rows->hide();
        _rows->deleteLater();
    }
    _lines.clear();
    _rows = new QWidget(this);
    auto* rows = new QVBoxLayout(_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    if (steps) {
        for (size_t i = 0; i < steps->size(); ++i)
            rows->addWidget(_make_row(i));
        if (steps->size() < MAX_STEPS) {
            auto* add = new QPushButton("+ Ajouter une étape", _rows);
            add->setFocusPolicy(Qt::NoFocus);
            add->setMinimumHeight(ROW_HEIGHT);
            connect(add, &QPushButton::clicked, this, [this] {
                const int n = int(steps->size()) + 1;
                steps->push_back({ "Étape " + std::to_string(n), 300, "" });
                _rebuild(Typing { .row = steps->size() - 1, .fresh = true });
                emit changed();
            });
            rows->addWidget(add);
        }
    }
    _box->addWidget(_rows);
    if (!typing || _lines.empty() || !isVisible())
        return;
    // After the last of three rows is deleted while its name is being typed in, row is still 2 but
    // only two lines are left: the index is cut to 1.
    QLineEdit* field = _lines[std::min(typing->row, _lines.size() - 1)].name;
    // Shown now, not at the end of the frame, so that it can take the keyboard at once.
    _rows->show();
    field->setFocus(Qt::OtherFocusReason);
    if (typing->fresh) {
        field->selectAll();
    } else if (field->text() != typing->text) {
        // Another step's name, after a deletion.
        field->end(false);
    } else if (typing->anchor == typing->cursor) {
        field->setCursorPosition(typing->cursor);
    } else {
        // A negative length selects backwards, the cursor at its start as it was.
        field->setSelection(typing->anchor, typing->cursor - typing->anchor);
    }
}

QWidget* RoutineEditor::_make_row(size_t i)
{
    const RoutineStep& step = (*steps)[i];
    auto* row = new QWidget(_rows);
    Row line { new QGridLayout(row) };
    line.grid->setContentsMargins(0, 0, 0, 0);
    line.grid->setSpacing(GAP);

    auto* number = new QLabel(QString("%1.").arg(i + 1), row);
    number->setMinimumWidth(NUMBER_WIDTH);
    line.number = number;

    auto* name = new StepNameField(QString::fromStdString(step.label), row);
    name->setPlaceholderText("Nom de l'étape");
    name->setMinimumSize(NAME_WIDTH, ROW_HEIGHT);
    // The row's handlers keep the index, not a reference to the step, since appending may move the
    // vector's storage. They check it against the size again because the list is held outside the
    // editor and may have shrunk since the row was built. textEdited fires for the user's typing
    // only, not for text set by code.
    connect(name, &QLineEdit::textEdited, this, [this, i](const QString& text) {
        if (i >= steps->size())
            return;
        std::string label = text.toStdString();
        // A keystroke into a full name leaves it as it was: nothing to write.
        if (label == (*steps)[i].label)
            return;
        (*steps)[i].label = std::move(label);
        emit changed();
    });
    line.name = name;

    auto* duration = new QLabel(QString::fromStdString(durations::text(step.sec)), row);
    duration->setAlignment(Qt::AlignCenter);
    auto* shorter = _small_button("minus", "Plus court");
    auto* longer = _small_button("plus", "Plus long");
    connect(shorter, &QPushButton::clicked, this, [this, i, duration] { _step_duration(i, -1, duration); });
    connect(longer, &QPushButton::clicked, this, [this, i, duration] { _step_duration(i, +1, duration); });
    line.shorter = shorter;
    line.duration = duration;
    line.longer = longer;

    auto* theme = new DropDownMenu(row);
    theme->setFocusPolicy(Qt::NoFocus);
    theme->setFixedHeight(ROW_HEIGHT);
    theme->addItem("Thème actuel", QString());
    // The item just added is the last, hence count() - 1. An id that the catalogue lacks leaves
    // the first item showing, while the step keeps that id until the user chooses.
    for (const ThemeEntry& entry : TimerArt::theme_list()) {
        theme->addItem(QString::fromStdString(entry.label), QString::fromStdString(entry.id));
        if (entry.id == step.theme)
            theme->setCurrentIndex(theme->count() - 1);
    }
    // activated comes from the user's choice only, so the setCurrentIndex above writes nothing to
    // the step.
    connect(theme, &QComboBox::activated, this, [this, i, theme](int index) {
        if (i >= steps->size())
            return;
        (*steps)[i].theme = theme->itemData(index).toString().toStdString();
        emit changed();
    });
    line.theme = theme;

    auto* remove = _small_button("close", "Supprimer l'étape");
    remove->setEnabled(steps->size() > 1);
    connect(remove, &QPushButton::clicked, this, [this, i] {
        if (i >= steps->size() || steps->size() <= 1)
            return;
        // A name being typed in below the deleted one moves up with its step; one typed in the
        // deleted row leaves the keyboard to the step that takes its place.
        std::optional<Typing> typing = _typing();
        if (typing && typing->row > i)
            --typing->row;
        steps->erase(steps->begin() + std::ptrdiff_t(i));
        _rebuild(typing);
        // The captured i can still be read after the rebuild because the old button, whose
        // connection holds this handler, is only deleted later.
        emit step_removed(int(i));
    });
    line.remove = remove;
    _place(line);
    // Rows are made in step order, so a line's index here is its step's index, which _typing
    // relies on.
    _lines.push_back(line);
    return row;
}

void RoutineEditor::_place(const Row& row)
{
    QGridLayout* g = row.grid;
    for (QWidget* w : std::initializer_list<QWidget*> {
             row.number, row.name, row.shorter, row.duration, row.longer, row.theme, row.remove })
        g->removeWidget(w);
    // One arrangement stretches column 1, the other column 4; a stretch left over from the earlier
    // one would give spare width to the wrong column.
    for (int c = 0; c < 7; ++c)
        g->setColumnStretch(c, 0);
    if (!_two_lines) {
        g->addWidget(row.number, 0, 0);
        g->addWidget(row.name, 0, 1);
        g->addWidget(row.shorter, 0, 2);
        g->addWidget(row.duration, 0, 3);
        g->addWidget(row.longer, 0, 4);
        g->addWidget(row.theme, 0, 5);
        g->addWidget(row.remove, 0, 6);
        g->setColumnStretch(1, 1);
        row.duration->setMinimumWidth(DURATION_WIDTH);
        row.theme->setFixedWidth(THEME_WIDTH);
        return;
    }
    // The name above, between the number and the delete button; the duration and the theme below it.
    g->addWidget(row.number, 0, 0);
    g->addWidget(row.name, 0, 1, 1, 4);
    g->addWidget(row.remove, 0, 5);
    g->addWidget(row.shorter, 1, 1);
    g->addWidget(row.duration, 1, 2);
    g->addWidget(row.longer, 1, 3);
    g->addWidget(row.theme, 1, 4, 1, 2, Qt::AlignLeft);
    g->setColumnStretch(4, 1);
    row.duration->setMinimumWidth(NARROW_DURATION_WIDTH);
    // The one-line arrangement fixed both limits at 250, so both are set here: the menu may now be
    // 150 to 250 wide.
    row.theme->setMinimumWidth(NARROW_THEME_WIDTH);
    row.theme->setMaximumWidth(THEME_WIDTH);
}

QSize RoutineEditor::minimumSizeHint() const
{
    // The layout's own minimum for one-line rows would keep a parent layout from making the editor
    // narrow enough to switch to two.
    return { TWO_LINES_WIDTH, QWidget::minimumSizeHint().height() };
}

void RoutineEditor::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // ONE_LINE_WIDTH comes to 732, so a width of 731 takes two lines and 732 takes one. Rows built
    // later are placed by the flag kept here.
    const bool two_lines = width() < ONE_LINE_WIDTH;
    if (two_lines == _two_lines)
        return;
    _two_lines = two_lines;
    for (const Row& row : _lines)
        _place(row);
}

QPushButton* RoutineEditor::_small_button(std::string_view icon, const QString& tip)
{
    auto* button = new QPushButton(_rows);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tip);
    button->setFixedSize(ROW_HEIGHT, ROW_HEIGHT);
    if (make_icon) {
        set_icon(button, make_icon(icon));
    }
    return button;
}

void RoutineEditor::_step_duration(size_t i, int d, QLabel* shown)
{
    if (i >= steps->size())
        return;
    RoutineStep& step = (*steps)[i];
    step.sec = stepped(step.sec, d);
    shown->setText(QString::fromStdString(durations::text(step.sec)));
    emit changed();
}
