#pragma once

#include <QComboBox>

// A drop-down menu for a page that scrolls. An entry is chosen only from the open list: the
// wheel over the closed menu goes on to the page, which scrolls, instead of stepping through
// the entries.
class DropDownMenu : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* e) override;
};
