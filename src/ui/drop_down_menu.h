#pragma once

#include <QComboBox>

class QStyleOptionComboBox;

// A drop-down menu for a page that scrolls. An entry is chosen only from the open list: the
// wheel over the closed menu goes on to the page, which scrolls, instead of stepping through
// the entries. A label too long for the closed menu ends in "…"; the open list is as wide as
// its longest label, however narrow the menu.
class DropDownMenu : public QComboBox {
public:
    using QComboBox::QComboBox;

    // The current label as the closed menu shows it.
    QString shown_text() const;

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QStyleOptionComboBox _option() const;
    // The width that the style gives an entry of the open list.
    int _entry_width(const QString& label) const;
};
