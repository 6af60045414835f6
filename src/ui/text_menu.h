#pragma once

class QLineEdit;
class QPoint;

// Opens at `at` the menu of a right click in a text field, in French and in the screen's box
// style: what Qt's own menu offers, each entry enabled where Qt's would be. It closes by itself.
void open_text_menu(QLineEdit& field, const QPoint& at);
