/*
 * Makes one checkable button per preset duration and reflows them as the width changes. A click
 * only passes that button's seconds to on_duration; which buttons look pressed is settled by
 * set_total, called from outside. resizeEvent works out how many columns fit and refills the grid
 * only when that number differs from the one in use.
 */
#include "ui/preset_grid.h"

#include "ui/durations.h"
#include "ui/panel_builders.h"

#include <QGridLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

namespace {
constexpr int SEP = 6;
}

PresetGrid::PresetGrid(std::span<const int> secs, int cols, int height, Choose on_duration, QWidget* parent)
    : QWidget(parent)
    , _most_cols(cols)
    , _cols(cols)
    , _grid(grid(cols, SEP))
{
    setLayout(_grid);
    for (int sec : secs) {
        auto* b = new QPushButton(QString::fromStdString(durations::text(sec)), this);
        // Not grouped: the handler's sync presses the one that matches, or none.
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(height);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (height < 50)
            set_font_px(b, 22);
        connect(b, &QAbstractButton::clicked, this, [on_duration, sec] { on_duration(sec); });
        _buttons.emplace(sec, b);
        _cells.push_back(b);
    }
    fill_grid(_grid, _cells, cols);
}

QSize PresetGrid::minimumSizeHint() const
{
    // As narrow as one column: the columns follow the width that the layout gives.
    return { _cell_width(), QWidget::minimumSizeHint().height() };
}

int PresetGrid::_cell_width() const
{
    int widest = 0;
    for (const QWidget* b : _cells)
        widest = std::max(widest, b->minimumSizeHint().width());
    return widest;
}

void PresetGrid::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The limit is _most_cols, not _cols, so a grid that gave up columns can take them back when
    // it is widened.
    const int cols = fitting_columns(int(_cells.size()), _most_cols, _cell_width(), SEP, width());
    if (cols == _cols)
        return;
    _cols = cols;
    fill_grid(_grid, _cells, cols);
}

void PresetGrid::set_total(int sec)
{
    // setChecked emits toggled but not clicked, so on_duration is not called back from here.
    for (auto& [preset, b] : _buttons)
        b->setChecked(preset == sec);
}

QAbstractButton* PresetGrid::button(int sec) const
{
    auto it = _buttons.find(sec);
    return it == _buttons.end() ? nullptr : it->second;
}
