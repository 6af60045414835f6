#include "ui/drop_down_menu.h"

#include <QWheelEvent>

void DropDownMenu::wheelEvent(QWheelEvent* e)
{
    e->ignore();
}
