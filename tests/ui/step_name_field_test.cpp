#include "named_steps.h"

#include <gtest/gtest.h>

namespace {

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
