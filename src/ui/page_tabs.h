#pragma once

#include <QObject>
#include <map>
#include <string>
#include <string_view>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QWidget;

// Checkable tabs, each over one page: showing a page hides the others and presses its tab
// alone. The side panel and the settings dialog switch their pickers with it.
class PageTabs {
public:
    explicit PageTabs(QObject* owner);

    // A tab of the given height whose width its layout decides; its owner connects its click.
    QPushButton* add_tab(std::string_view id, const QString& text, int height, QWidget* parent);
    void add_page(std::string_view id, QWidget* page);
    void show(std::string_view id);

    QAbstractButton* tab(std::string_view id) const;
    QWidget* page(std::string_view id) const;

private:
    QButtonGroup* _group;
    std::map<std::string, QAbstractButton*, std::less<>> _tabs;
    std::map<std::string, QWidget*, std::less<>> _pages;
};
