// The main screen in each layout and the settings dialog on each page, at the large, the small
// and the narrowest window: every control stands inside the window (or, in the dialog, inside
// the width of its scroll area) and is wide enough for its text; a routine chip or a closed
// theme menu too narrow for its name shows it cut with "…", and the open list shows every theme
// whole. Each screen is kept as a picture when MIRABOUCHE_SCREENSHOTS names a folder.
#include "screen_fixture.h"
#include "ui/drop_down_menu.h"
#include "ui/settings_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QSize SIZES[] = { { 1280, 800 }, { 800, 600 }, { 500, 700 } };

std::string size_name(QSize s)
{
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

std::string describe(const QWidget* w)
{
    QString what = w->metaObject()->className();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        what += " \"" + b->text() + "\" " + b->toolTip();
    else if (auto* l = qobject_cast<const QLabel*>(w))
        what += " \"" + l->text() + "\"";
    return what.toStdString();
}

// A text needs its whole width: one that wraps, its longest word and the height of its lines;
// a button's text and icon, the room inside its borders less 8 px a side; fields, menus and
// icons fit by themselves.
bool readable(const QWidget* w)
{
    if (w->hasHeightForWidth())
        return w->width() >= w->minimumSizeHint().width() && w->height() >= w->heightForWidth(w->width());
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) {
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width();
        return w->width() >= w->fontMetrics().horizontalAdvance(b->text()) + icon + 2 * (4 + 8);
    }
    if (auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
        return w->width() >= w->fontMetrics().horizontalAdvance(l->text());
    return true;
}

// The controls under root that show, each one inside `room` (in root's coordinates) and
// readable; a list of the faults, empty when everything fits.
std::vector<std::string> misfits(const QWidget* root, QRect room)
{
    std::vector<std::string> faults;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        const bool control = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)
            || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
        if (!control || !w->isVisibleTo(root) || w->size().isEmpty())
            continue;
        const QRect at(w->mapTo(root, QPoint(0, 0)), w->size());
        if (at.left() < room.left() || at.right() > room.right())
            faults.push_back(describe(w) + " stands outside, at x " + std::to_string(at.left()) + " to "
                + std::to_string(at.right()));
        else if (!readable(w))
            faults.push_back(describe(w) + " is " + std::to_string(w->width()) + " px wide for "
                + std::to_string(w->sizeHint().width()));
    }
    return faults;
}

// A name shows whole, or cut after three letters at least and ended with "…".
bool shortened_well(const QString& shown, const QString& whole)
{
    if (shown == whole)
        return true;
    const QString kept = shown.chopped(1);
    return shown.endsWith(QStringLiteral("…")) && whole.startsWith(kept) && kept.trimmed().size() >= 3;
}

// The routine's chips, left to right, whose names are shortened badly; a chip without the room
// for three letters shows its step's number.
std::vector<std::string> misread_chips(const QWidget* root)
{
    std::vector<const QFrame*> chips;
    for (const QFrame* chip : root->findChildren<QFrame*>(QStringLiteral("chip")))
        if (chip->isVisibleTo(root))
            chips.push_back(chip);
    std::sort(chips.begin(), chips.end(), [](const QFrame* a, const QFrame* b) { return a->x() < b->x(); });
    std::vector<std::string> faults;
    for (size_t i = 0; i < chips.size(); ++i)
        for (const QLabel* name : chips[i]->findChildren<QLabel*>())
            if (!name->text().isEmpty() && !shortened_well(name->text(), chips[i]->toolTip())
                && name->text() != QString::number(i + 1))
                faults.push_back("chip " + std::to_string(i + 1) + " reads \"" + name->text().toStdString() + "\"");
    return faults;
}

// The steps' theme menus under root, in the order of the steps.
std::vector<DropDownMenu*> theme_menus(const QWidget* root)
{
    std::vector<DropDownMenu*> menus;
    for (DropDownMenu* menu : root->findChildren<DropDownMenu*>())
        if (menu->isVisibleTo(root))
            menus.push_back(menu);
    std::sort(menus.begin(), menus.end(), [root](const QWidget* a, const QWidget* b) {
        return a->mapTo(root, QPoint()).y() < b->mapTo(root, QPoint()).y();
    });
    return menus;
}

// The closed theme menus under root whose label's ink stands out of the field that the style
// gives it, or whose label is shortened badly.
std::vector<std::string> misread_menus(const QWidget* root)
{
    std::vector<std::string> faults;
    for (const DropDownMenu* menu : theme_menus(root)) {
        QStyleOptionComboBox opt;
        opt.initFrom(menu);
        const QRect field
            = menu->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, menu);
        const QString shown = menu->shown_text();
        if (menu->fontMetrics().tightBoundingRect(shown).right() >= field.width()
            || !shortened_well(shown, menu->currentText()))
            faults.push_back("the menu at \"" + menu->currentText().toStdString() + "\" reads \"" + shown.toStdString()
                + "\" in " + std::to_string(field.width()) + " px");
    }
    return faults;
}

// Seven steps, the last four named as the editor names them, and themes of long labels.
Cfg with_routine(const std::string& layout)
{
    Cfg cfg;
    cfg.layout = layout;
    cfg.routine_on = true;
    cfg.routine = { { "Ranger", 300, "mouse" }, { "Se laver les mains", 120, "soleil" }, { "Histoire", 600, "bougies" },
        { "Étape 4", 300, "" }, { "Étape 5", 300, "" }, { "Étape 6", 300, "" }, { "Étape 7", 300, "" } };
    return cfg;
}

TEST(WindowSizes, EveryLayoutShowsAllOfItselfDownToTheNarrowestWindow)
{
    for (QSize size : SIZES)
        for (const char* layout : { "classique", "libre", "epure" }) {
            ShownScreen s(size, with_routine(layout));
            s.run(0.1);
            const std::string name = "main-" + std::string(layout) + "-" + size_name(size);
            s.shot(name);
            EXPECT_EQ(s.screen->size(), size) << name;
            EXPECT_EQ(misfits(s.screen.get(), s.screen->rect()), std::vector<std::string> {}) << name;
            EXPECT_EQ(misread_chips(s.screen.get()), std::vector<std::string> {}) << name;
        }
}

TEST(WindowSizes, EveryDialogPageIsReachableAndReadableDownToTheNarrowestWindow)
{
    for (QSize size : SIZES) {
        ShownScreen s(size, with_routine("classique"));
        auto* dialog = s.screen->findChild<SettingsDialog*>();
        dialog->toggle();
        ASSERT_TRUE(wait_until([&] { return dialog->panel()->isVisible(); }));
        for (const char* page : { "themes", "styles", "timer", "options" }) {
            dialog->modal_tab(page, false);
            s.run(0.1);
            const std::string name = "dialog-" + std::string(page) + "-" + size_name(size);
            s.shot(name);
            EXPECT_EQ(misfits(dialog->panel(), dialog->panel()->contentsRect()), std::vector<std::string> {})
                << name << ": the head";
            QWidget* viewport = dialog->scroll()->viewport();
            EXPECT_EQ(misfits(dialog->scroll()->widget(), viewport->rect()), std::vector<std::string> {}) << name;
            EXPECT_EQ(misread_menus(dialog->scroll()->widget()), std::vector<std::string> {}) << name;
            QScrollBar* bar = dialog->scroll()->verticalScrollBar();
            if (bar->maximum() > 0) {
                bar->setValue(bar->maximum());
                s.run(0.05);
                s.shot(name + "-end");
            }
        }
        // The open list of the step whose theme has the longest label.
        dialog->modal_tab("timer", false);
        s.run(0.05);
        DropDownMenu* menu = theme_menus(dialog->scroll()->widget()).at(2);
        dialog->scroll()->ensureWidgetVisible(menu);
        s.run(0.05);
        s.shot("dialog-theme-menus-" + size_name(size));
        menu->showPopup();
        QAbstractItemView* list = menu->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        s.shot("dialog-theme-list-" + size_name(size));
        // Every entry reads whole: a list wider still shows them as they were, but for its
        // right edge and the highlight's.
        QWidget* popup = list->window();
        const QImage shown = popup->grab().toImage();
        popup->resize(popup->width() + 100, popup->height());
        const QRect entries(0, 0, shown.width() - 30, shown.height());
        EXPECT_TRUE(popup->grab().toImage().copy(entries) == shown.copy(entries)) << size_name(size);
        menu->hidePopup();
    }
}

} // namespace
