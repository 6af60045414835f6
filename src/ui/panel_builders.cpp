#include "ui/panel_builders.h"

#include "ui/box_styles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariant>
#include <algorithm>

namespace {

// inner with 16 px free on its right for the scroll area's bar, which takes part of them itself.
QWidget* scroll_pad(QWidget* inner)
{
    auto* pad = new QWidget;
    auto* row = new QHBoxLayout(pad);
    row->setContentsMargins(0, 0, 16 - SCROLL_BAR_WIDTH, 0);
    row->setSpacing(0);
    row->addWidget(inner);
    return pad;
}

} // namespace

void set_font_px(QWidget* w, int px)
{
    w->setStyleSheet(QString("font-size: %1px;").arg(px));
}

void mark_secondary(QLabel* label)
{
    label->setProperty("secondary", true);
}

QLabel* section(QLayout* parent, const QString& text, int px)
{
    auto* heading = new QLabel(text);
    set_font_px(heading, px);
    // A narrow window takes a long heading on two lines.
    heading->setWordWrap(true);
    parent->addWidget(heading);
    return heading;
}

QScrollArea* vertical_scroll(QWidget* inner)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    // Space and Enter go on to the screen's keys, not to the scrolling.
    area->setFocusPolicy(Qt::NoFocus);
    // Qt's menu of the scroll bar speaks English; dragging and the wheel do all it offers.
    area->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    area->setWidget(scroll_pad(inner));
    // The area paints its content's background unless told otherwise; the panel shows through.
    area->widget()->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

QGridLayout* grid(int cols, int sep)
{
    auto* g = new QGridLayout;
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(sep);
    for (int c = 0; c < cols; ++c)
        g->setColumnStretch(c, 1);
    return g;
}

int fitting_columns(int count, int most, int cell, int sep, int width)
{
    for (int cols = std::min(most, count); cols > 1; --cols)
        if (count % cols == 0 && cols * cell + (cols - 1) * sep <= width)
            return cols;
    return 1;
}

void fill_grid(QGridLayout* g, const std::vector<QWidget*>& cells, int cols)
{
    for (QWidget* w : cells)
        g->removeWidget(w);
    for (int c = 0; c < std::max(g->columnCount(), cols); ++c)
        g->setColumnStretch(c, c < cols ? 1 : 0);
    for (size_t i = 0; i < cells.size(); ++i)
        g->addWidget(cells[i], int(i) / cols, int(i) % cols);
}
