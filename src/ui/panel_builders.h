#pragma once

#include <QString>
#include <vector>

class QGridLayout;
class QLabel;
class QLayout;
class QScrollArea;
class QWidget;

// The small builders that the side panel and the settings dialog share.

// The two sizes of picker buttons: small in the side panel, large in the dialog.
enum class PickerSize { Small, Large };

// Text at a pixel size of the interface's font; a widget's own sheet outranks the screen's.
void set_font_px(QWidget* w, int px);
// Marks a label as secondary text, which the palette colours with its `sub` colour.
void mark_secondary(QLabel* label);
// A heading of font size px, added to the layout.
QLabel* section(QLayout* parent, const QString& text, int px = 34);
// A frameless area that scrolls inner (padded for its bar) only vertically, over the panel's colour.
QScrollArea* vertical_scroll(QWidget* inner);
// A grid of equal columns, sep px apart both ways, the width of its cells shared evenly.
QGridLayout* grid(int cols, int sep = 8);
// The most columns, up to `most`, that fill every row of `count` cells of `cell` px, sep px
// apart, within width; one when even two do not fit.
int fitting_columns(int count, int most, int cell, int sep, int width);
// Places the widgets in order, cols to a row, and gives every column the same share.
void fill_grid(QGridLayout* g, const std::vector<QWidget*>& cells, int cols);
