#include "ui/routine_editor.h"

#include "art/timer_art.h"
#include "ui/art_images.h"
#include "ui/durations.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int ROW_HEIGHT = 54;
}

RoutineEditor::RoutineEditor(QWidget* parent)
    : QWidget(parent)
    , _box(new QVBoxLayout(this))
{
    _box->setContentsMargins(0, 0, 0, 0);
    _box->setSpacing(0);
}

int RoutineEditor::stepped(int sec, int d)
{
    auto above = std::upper_bound(DURS.begin(), DURS.end(), sec);
    const int i = above == DURS.begin() ? 0 : int(above - DURS.begin()) - 1;
    return DURS[size_t(std::clamp(i + d, 0, int(DURS.size()) - 1))];
}

void RoutineEditor::rebuild()
{
    // The press that asked for the rebuild may come from a button of the old rows: they go at
    // the end of the frame, out of sight already.
    if (_rows) {
        _rows->hide();
        _rows->deleteLater();
    }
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
                rebuild();
                emit changed();
            });
            rows->addWidget(add);
        }
    }
    _box->addWidget(_rows);
}

QWidget* RoutineEditor::_make_row(size_t i)
{
    const RoutineStep& step = (*steps)[i];
    auto* row = new QWidget(_rows);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);

    auto* number = new QLabel(QString("%1.").arg(i + 1), row);
    number->setMinimumWidth(34);
    line->addWidget(number);

    auto* name = new QLineEdit(QString::fromStdString(step.label), row);
    name->setPlaceholderText("Nom de l'étape");
    name->setMaxLength(int(MAX_LABEL_CHARS));
    name->setMinimumSize(160, ROW_HEIGHT);
    connect(name, &QLineEdit::textEdited, this, [this, i](const QString& text) {
        if (i >= steps->size())
            return;
        (*steps)[i].label = text.toStdString();
        emit changed();
    });
    line->addWidget(name, 1);

    auto* duration = new QLabel(QString::fromStdString(durations::text(step.sec)), row);
    duration->setAlignment(Qt::AlignCenter);
    duration->setMinimumWidth(90);
    auto* shorter = _small_button("minus", "Plus court");
    auto* longer = _small_button("plus", "Plus long");
    connect(shorter, &QPushButton::clicked, this, [this, i, duration] { _step_duration(i, -1, duration); });
    connect(longer, &QPushButton::clicked, this, [this, i, duration] { _step_duration(i, +1, duration); });
    line->addWidget(shorter);
    line->addWidget(duration);
    line->addWidget(longer);

    auto* theme = new QComboBox(row);
    theme->setFocusPolicy(Qt::NoFocus);
    theme->setFixedSize(250, ROW_HEIGHT);
    theme->addItem("Thème actuel", QString());
    for (const ThemeEntry& entry : TimerArt::theme_list()) {
        theme->addItem(QString::fromStdString(entry.label), QString::fromStdString(entry.id));
        if (entry.id == step.theme)
            theme->setCurrentIndex(theme->count() - 1);
    }
    connect(theme, &QComboBox::activated, this, [this, i, theme](int index) {
        if (i >= steps->size())
            return;
        (*steps)[i].theme = theme->itemData(index).toString().toStdString();
        emit changed();
    });
    line->addWidget(theme);

    auto* remove = _small_button("close", "Supprimer l'étape");
    remove->setEnabled(steps->size() > 1);
    connect(remove, &QPushButton::clicked, this, [this, i] {
        if (i >= steps->size() || steps->size() <= 1)
            return;
        steps->erase(steps->begin() + std::ptrdiff_t(i));
        rebuild();
        emit changed();
    });
    line->addWidget(remove);
    return row;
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
