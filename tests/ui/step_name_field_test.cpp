#include "named_steps.h"
#include "ui/art_images.h"
#include "ui/preset_grid.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The window takes the keyboard as a person's click on it gives it, so that keys typed go where
// the window system sends them: to the field with the focus, else to the timer's key handler.
void take_keyboard(NamedSteps& s)
{
    s.shown.screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.shown.screen.get()));
}

void type(NamedSteps& s, const char* letters)
{
    for (const char* c = letters; *c; ++c)
        QTest::keyClick(s.shown.screen->windowHandle(), *c);
    s.shown.run(0.05);
}

// The name fields that show, in row order; the rows that a rebuild dropped wait to be deleted.
std::vector<StepNameField*> fields(NamedSteps& s)
{
    std::vector<StepNameField*> shown;
    for (StepNameField* field : s.dialog->routine_editor()->findChildren<StepNameField*>())
        if (field->isVisibleTo(s.dialog))
            shown.push_back(field);
    return shown;
}

QPushButton* add_button(NamedSteps& s)
{
    for (QPushButton* b : s.dialog->routine_editor()->findChildren<QPushButton*>())
        if (b->isVisibleTo(s.dialog) && b->text() == "+ Ajouter une étape")
            return b;
    return nullptr;
}

// A teacher adds a step and types its name at once, while the routine runs behind the dialog,
// having typed in another step's name before or not: the letters name the new step, and none
// reaches the timer ("n" would go to the next step, "r" back to the first).
TEST(StepNameField, TheNewStepsNameTakesTheLettersTypedAfterAddingIt)
{
    for (bool typed_before : { false, true }) {
        SCOPED_TRACE(typed_before ? "after typing in another name" : "first thing");
        NamedSteps s({ { "Ranger", 300, "" }, { "Bain", 300, "" } });
        take_keyboard(s);
        s.shown.key(Qt::Key_N);
        s.shown.key(Qt::Key_Space);
        ASSERT_TRUE(s.shown.logic().running());
        if (typed_before) {
            QTest::mouseClick(fields(s)[0], Qt::LeftButton);
            QTest::keyClick(s.shown.screen->windowHandle(), Qt::Key_End);
            type(s, "s");
            ASSERT_EQ(s.saved(0), "Rangers");
        }
        s.dialog->scroll()->ensureWidgetVisible(add_button(s));
        QTest::mouseClick(add_button(s), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(fields(s).size(), 3u);
        EXPECT_EQ(QApplication::focusWidget(), fields(s)[2]);
        EXPECT_EQ(fields(s)[2]->selectedText().toStdString(), "Étape 3") << "the name made up is typed over";

        type(s, "nr");
        EXPECT_EQ(fields(s)[2]->text().toStdString(), "nr");
        EXPECT_EQ(s.saved(2), "nr");
        EXPECT_EQ(s.shown.logic().routine_idx(), 1) << "no letter reached the timer";
        EXPECT_TRUE(s.shown.logic().running());
        EXPECT_GT(s.shown.logic().remaining(), 299.0);
    }
}

// Whatever makes the rows anew while a name is being typed in (a palette change, a duration set
// for the current step, a deletion), the keyboard stays in that step's name, its cursor and
// selection as they were: the next letter goes in there. The rebuilds come through the controls'
// click signals: a mouse press on a control of the dialog gives the keyboard to the window
// first, as a click anywhere beside a field does.
TEST(StepNameField, ARebuildOfTheRowsLeavesTheKeysInTheNameBeingTyped)
{
    struct Case {
        const char* what;
        std::function<void(NamedSteps&)> rebuild;
        size_t row_after;
    };
    const Case cases[] = {
        { "a duration of the dialog", [](NamedSteps& s) { s.dialog->presets()->button(600)->click(); }, 1 },
        { "night switched on", [](NamedSteps& s) { s.dialog->check("night")->click(); }, 1 },
        { "the row above deleted",
            [](NamedSteps& s) {
                for (QPushButton* b : s.dialog->routine_editor()->findChildren<QPushButton*>())
                    if (b->isVisibleTo(s.dialog) && b->toolTip() == "Supprimer l'étape")
                        return b->click();
            },
            0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NamedSteps s({ { "Ranger", 300, "" }, { "Bain", 300, "" }, { "Histoire", 300, "" } });
        take_keyboard(s);
        QTest::mouseClick(fields(s)[1], Qt::LeftButton);
        QWindow* window = s.shown.screen->windowHandle();
        QTest::keyClick(window, Qt::Key_End);
        QTest::keyClick(window, Qt::Key_Left);
        QTest::keyClick(window, Qt::Key_Left);
        QTest::keyClick(window, Qt::Key_Left, Qt::ShiftModifier); // "a" selected, the cursor before it
        ASSERT_EQ(fields(s)[1]->selectedText(), "a");

        c.rebuild(s);
        QCoreApplication::processEvents();
        StepNameField* field = fields(s)[c.row_after];
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->selectedText().toStdString(), "a");
        EXPECT_EQ(field->cursorPosition(), 1);
        type(s, "o");
        EXPECT_EQ(field->text().toStdString(), "Boin");
        EXPECT_EQ(s.saved(c.row_after), "Boin");
    }
}

// Text selected in a name reads in the ink of the palette, by day and at night, on the light
// selection of the day and the deep one of the night.
TEST(StepNameField, SelectedTextIsInInk)
{
    for (bool night : { false, true }) {
        SCOPED_TRACE(night ? "night" : "day");
        NamedSteps s({ { "Ranger les jouets", 300, "" }, { "Bain", 300, "" } });
        if (night)
            s.dialog->check("night")->click();
        const PaletteColors& pal = night ? PALETTE_NIGHT : PALETTE_DAY;
        take_keyboard(s);
        StepNameField* field = fields(s)[0];
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(s.shown.screen->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(field->selectedText().toStdString(), "Ranger les jouets");
        s.shown.shot(night ? "routine-selection-night" : "routine-selection-day");

        const QImage image = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb selection = to_qcolor(pal.press).rgb();
        QRect selected;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == selection)
                    selected |= QRect(x, y, 1, 1);
        ASSERT_FALSE(selected.isEmpty()) << "the selection shows";
        int ink = 0;
        int white = 0;
        for (int y = selected.top(); y <= selected.bottom(); ++y)
            for (int x = selected.left(); x <= selected.right(); ++x) {
                ink += image.pixel(x, y) == to_qcolor(pal.ink).rgb();
                white += image.pixel(x, y) == qRgb(255, 255, 255);
            }
        EXPECT_GT(ink, 100) << "the letters are drawn in ink";
        EXPECT_EQ(white, 0);
    }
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

}
