#include "named_steps.h"
#include "ui/art_images.h"

#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

const std::vector<std::string> TEXT_MENU
    = { "Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner" };

// A right click as the window system gives it, through the window: Qt makes the context menu
// event of its press.
void right_click(QWidget* w, QPoint at)
{
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, w->mapTo(top, at));
}

struct MenuSeen {
    std::vector<std::string> texts, enabled;
    QImage look;
};

// The menu that a right click on w opens, and what it shows; it is closed again.
MenuSeen right_click_menu(QWidget* w, QPoint at)
{
    MenuSeen seen;
    auto take = [&seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) {
                seen.texts.push_back(a->text().toStdString());
                if (a->isEnabled())
                    seen.enabled.push_back(a->text().toStdString());
            }
        seen.look = menu->grab().toImage();
        menu->close();
    };
    // Some of Qt's own menus wait in a loop of their own until closed.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, take);
    closer.start(0);
    right_click(w, at);
    take();
    QCoreApplication::processEvents();
    return seen;
}

TEST(TextMenu, ARightClickOpensTheFrenchTextMenuInTheBoxStyle)
{
    NamedSteps s({ { "Ranger", 300, "" } });
    StepNameField* name = s.field(0);
    QGuiApplication::clipboard()->setText(q("les\njouets"));
    name->setFocus();
    name->end(false);
    const MenuSeen seen = right_click_menu(name, name->rect().center());
    EXPECT_EQ(seen.texts, TEXT_MENU);
    EXPECT_EQ(seen.enabled, (std::vector<std::string> { "Coller", "Tout sélectionner" }))
        << "nothing selected, nothing to undo";
    ASSERT_FALSE(seen.look.isNull());
    const PaletteColors& pal = s.shown.logic()._pal();
    const int middle = seen.look.height() / 2;
    EXPECT_EQ(seen.look.pixelColor(1, middle), to_qcolor(pal.ink)) << "its border";
    EXPECT_EQ(seen.look.pixelColor(6, middle), to_qcolor(pal.panel)) << "its face";
}

TEST(TextMenu, TheMenusEntriesActOnTheName)
{
    NamedSteps s({ { "Ranger", 300, "" } });
    StepNameField* name = s.field(0);
    name->setFocus();
    // Opens the menu, chooses an entry by its text.
    auto choose = [&](const char* text) {
        right_click(name, name->rect().center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text() == QString::fromUtf8(text)) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                s.shown.run(0.05);
                return;
            }
        ADD_FAILURE() << "no entry " << text;
    };
    choose("Tout sélectionner");
    EXPECT_EQ(name->selectedText(), "Ranger");
    choose("Couper");
    EXPECT_EQ(s.saved(0), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Ranger");
    choose("Coller");
    EXPECT_EQ(s.saved(0), "Ranger");
    choose("Annuler");
    EXPECT_EQ(s.saved(0), "");
    choose("Rétablir");
    EXPECT_EQ(s.saved(0), "Ranger");
    QGuiApplication::clipboard()->setText(q("Ranger\nles jouets !"));
    choose("Tout sélectionner");
    choose("Coller");
    EXPECT_EQ(s.saved(0), "Ranger les jouets !");
}

// Every menu that a right click anywhere in the window, its side panel or the settings dialog
// opens speaks French: Qt's own menus in English are replaced or left out.
TEST(TextMenu, NoRightClickInTheWindowOrTheDialogMeetsEnglish)
{
    NamedSteps s({ { "Ranger", 300, "" }, { "Dormir", 300, "" } });
    s.shown.key(Qt::Key_Escape);
    ASSERT_TRUE(wait_until([&] { return !s.dialog->shown(); }));
    s.shown.key(Qt::Key_L); // "libre", with its side panel
    s.shown.run(0.5);
    std::set<std::string> met;
    int menus = 0;
    auto sweep = [&](QWidget* inside) {
        for (QWidget* w : inside->findChildren<QWidget*>()) {
            const QRegion seen_part = w->isVisible() ? w->visibleRegion() : QRegion();
            if (seen_part.isEmpty())
                continue;
            const MenuSeen seen = right_click_menu(w, seen_part.boundingRect().center());
            menus += !seen.texts.empty();
            met.insert(seen.texts.begin(), seen.texts.end());
        }
    };
    sweep(s.shown.screen.get());
    QTest::mouseClick(s.shown.find<QPushButton>("settings_btn"), Qt::LeftButton);
    ASSERT_TRUE(wait_until([&] { return s.dialog->panel()->isVisible(); }));
    for (const char* tab : { "themes", "styles", "timer", "options" }) {
        SCOPED_TRACE(tab);
        s.dialog->modal_tab(tab, false);
        s.shown.run(0.2);
        sweep(s.dialog->panel());
        ASSERT_TRUE(s.dialog->panel()->isVisible());
    }
    EXPECT_GE(menus, 2) << "the names' menus";
    for (const std::string& text : TEXT_MENU)
        met.erase(text);
    EXPECT_EQ(met, std::set<std::string> {}) << "texts of no French menu";
}

}
