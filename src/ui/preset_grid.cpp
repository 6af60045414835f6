#include "ui/preset_grid.h"

#include "ui/durations.h"
#include "ui/panel_builders.h"

#include <QGridLayout>
#include <QPushButton>

PresetGrid::PresetGrid(std::span<const int> secs, int cols, int height, Choose on_duration, QWidget* parent)
    : QWidget(parent)
{
    QGridLayout* g = grid(cols, 6);
    setLayout(g);
    std::vector<QWidget*> cells;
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
        cells.push_back(b);
    }
    fill_grid(g, cells, cols);
}

void PresetGrid::set_total(int sec)
{
    for (auto& [preset, b] : _buttons)
        b->setChecked(preset == sec);
}

QAbstractButton* PresetGrid::button(int sec) const
{
    auto it = _buttons.find(sec);
    return it == _buttons.end() ? nullptr : it->second;
}
