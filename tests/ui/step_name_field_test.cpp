#include "screen_fixture.h"
#include "ui/art_images.h"
#include "ui/routine_editor.h"
#include "ui/settings_dialog.h"
#include "ui/step_name_field.h"

#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

Cfg with_routine(std::vector<RoutineStep> steps)
{
    Cfg cfg;
    cfg.routine_on = true;
    cfg.routine = std::move(steps);
    return cfg;
}

// The real window on a routine, its settings dialog open on the page of the routine editor.
class NamedSteps {
public:
    explicit NamedSteps(std::vector<RoutineStep> steps)
        : shown({ 1280, 800 }, with_routine(std::move(steps)))
        , dialog(shown.screen->findChild<SettingsDialog*>())
    {
        QTest::mouseClick(shown.find<QPushButton>("settings_btn"), Qt::LeftButton);
        EXPECT_TRUE(wait_until([&] { return dialog->panel()->isVisible(); }));
        dialog->modal_tab("timer", false);
        shown.run(0.1);
    }

    StepNameField* field(size_t step) const
    {
        return dialog->routine_editor()->findChildren<StepNameField*>().at(qsizetype(step));
    }

    // Ctrl+V of text into the name, over its selection or at its cursor.
    void paste(StepNameField* name, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        shown.run(0.05);
    }

    std::string saved(size_t step) const { return SettingsFile(shown.cfg_path()).load().routine.at(step).label; }

    ShownScreen shown;
    SettingsDialog* dialog;
};

QString q(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// A plan copied from a document brings its line breaks and tabs: the name keeps one line in the
// field, the file, the chip and the banner that announces it.
TEST(StepNameField, APastedLineBreakOrTabBecomesASpaceEverywhereTheNameShows)
{
    struct Case {
        const char* pasted;
        std::string want;
    };
    const Case cases[] = {
        { "Ranger\nles jouets !", "Ranger les jouets !" },
        { "Ranger\r\nles jouets !", "Ranger  les jouets !" },
        { "Ranger\tles jouets !\n", "Ranger les jouets ! " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        NamedSteps s({ { "Avant", 30, "" }, { "Après", 30, "" } });
        StepNameField* name = s.field(1);
        name->selectAll();
        s.paste(name, q(c.pasted));
        EXPECT_EQ(name->text().toStdString(), c.want);
        EXPECT_EQ(s.saved(1), c.want);

        s.shown.key(Qt::Key_Escape);
        s.shown.run(0.5);
        std::vector<std::string> tips;
        for (QFrame* chip : s.shown.screen->findChildren<QFrame*>("chip"))
            tips.push_back(chip->toolTip().toStdString());
        ASSERT_EQ(tips.size(), 2u);
        EXPECT_EQ(tips[1], c.want);

        s.shown.key(Qt::Key_Space);
        s.shown.run(30.1);
        const std::string banner = s.shown.find<Banner>("banner")->text().toStdString();
        EXPECT_TRUE(banner.starts_with("Bravo ! Ensuite : " + c.want + " (")) << banner;
    }
}

// A file written by hand keeps its names on one line too, as soon as it loads.
TEST(StepNameField, ANameLoadedWithControlCharactersShowsSpaced)
{
    NamedSteps s({ { "Ranger\nles\tjouets\x01!", 300, "" } });
    EXPECT_EQ(s.field(0)->text().toStdString(), "Ranger les jouets !");
    std::vector<std::string> shown;
    for (QFrame* chip : s.shown.screen->findChildren<QFrame*>("chip"))
        for (QLabel* label : chip->findChildren<QLabel*>())
            shown.push_back(label->text().toStdString());
    EXPECT_EQ(shown, std::vector<std::string> { "Ranger les jouets !" });
}

std::string xs(int n)
{
    return std::string(size_t(n), 'x');
}

// What a reader takes for one character may be several code points; a paste at the end of a
// name keeps such a character whole when its code points all fit in 24, else leaves it out.
TEST(StepNameField, APasteAtTheLimitKeepsOrDropsAWholeCharacter)
{
    struct Case {
        const char* what;
        std::string cluster;
        int code_points;
    };
    const Case cases[] = {
        { "flag", "🇫🇷", 2 },
        { "skin tone", "👍🏽", 2 },
        { "combining accent", "e\u0301", 2 },
        { "keycap", "1\uFE0F\u20E3", 3 },
        { "family joined by zero-width joiners", "👨\u200D👩\u200D👧", 5 },
        { "precomposed letter", "é", 1 },
        { "emoji", "😀", 1 },
    };
    NamedSteps s({ { "", 300, "" } });
    StepNameField* name = s.field(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int before : { 24 - c.code_points, 25 - c.code_points }) {
            name->setText(q(xs(before)));
            name->end(false);
            s.paste(name, q(c.cluster));
            const std::string want = before + c.code_points <= 24 ? xs(before) + c.cluster : xs(before);
            EXPECT_EQ(name->text().toStdString(), want) << before << " before";
            EXPECT_EQ(s.saved(0), want) << before << " before";
        }
    }
}

// A mark or a joiner pasted after the last letter of a full name, or text pasted in front of a
// cluster that fits no more, takes nothing of what the name held.
TEST(StepNameField, APasteThatDoesNotFitLeavesTheNameAsItWas)
{
    struct Case {
        std::string name;
        int cursor; // in UTF-16 units, -1 for the end
        std::string pasted, want;
    };
    const Case cases[] = {
        { xs(23) + "e", -1, "\u0301", xs(23) + "e" },
        { xs(22) + "👨", -1, "\u200D👩", xs(22) + "👨" },
        { xs(23) + "🇫", -1, "🇷", xs(23) + "🇫" },
        { xs(21), -1, "ab🇫🇷", xs(21) + "ab" },
        { xs(21), 0, "🇫🇷🇧🇪", "🇫🇷" + xs(21) },
    };
    NamedSteps s({ { "", 300, "" } });
    StepNameField* name = s.field(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        name->setText(q(c.name));
        name->setCursorPosition(c.cursor < 0 ? int(name->text().size()) : c.cursor);
        s.paste(name, q(c.pasted));
        EXPECT_EQ(name->text().toStdString(), c.want);
    }
}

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

TEST(StepNameField, ARightClickOpensTheFrenchTextMenuInTheBoxStyle)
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

TEST(StepNameField, TheMenusEntriesActOnTheName)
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

}
