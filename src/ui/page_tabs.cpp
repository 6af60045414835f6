/*
 * Keeps tab buttons and pages in two maps under the same ids, so that show settles both sides by
 * one id.
 */
#include "ui/page_tabs.h"

#include <QButtonGroup>
#include <QPushButton>

PageTabs::PageTabs(QObject* owner)
    : _group(new QButtonGroup(owner))
{
}

QPushButton* PageTabs::add_tab(std::string_view id, const QString& text, int height, QWidget* parent)
{
    // The first tab or page under an id stays the one looked up: emplace leaves an existing entry
    // alone.
    auto* tab = new QPushButton(text, parent);
    tab->setCheckable(true);
    tab->setFocusPolicy(Qt::NoFocus);
    tab->setFixedHeight(height);
    tab->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    _group->addButton(tab);
    _tabs.emplace(id, tab);
    return tab;
}

void PageTabs::add_page(std::string_view id, QWidget* page)
{
    _pages.emplace(id, page);
}

void PageTabs::show(std::string_view id)
{
    for (auto& [page, w] : _pages)
        w->setVisible(page == id);
    // The button group is exclusive and ignores unchecking its pressed tab; checking the new one
    // releases it, so the map's order does not matter.
    for (auto& [tab, b] : _tabs)
        b->setChecked(tab == id);
}

QAbstractButton* PageTabs::tab(std::string_view id) const
{
    auto it = _tabs.find(id);
    return it == _tabs.end() ? nullptr : it->second;
}

QWidget* PageTabs::page(std::string_view id) const
{
    auto it = _pages.find(id);
    return it == _pages.end() ? nullptr : it->second;
}
