#include "screen_fixture.h"
#include "ui/routine_editor.h"
#include "ui/settings_dialog.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

// The whole name of the chip that shows current, in white; empty when none does.
std::string current_chip(ShownScreen& s)
{
    for (QFrame* chip : s.screen->findChildren<QFrame*>("chip"))
        for (QLabel* name : chip->findChildren<QLabel*>())
            if (chip->isVisible() && name->styleSheet().contains("color: white"))
                return chip->toolTip().toStdString();
    return "";
}

QPushButton* button_with_tip(QWidget* in, const QString& tip)
{
    for (QPushButton* b : in->findChildren<QPushButton*>())
        if (b->isVisibleTo(in) && b->toolTip() == tip)
            return b;
    return nullptr;
}

// The steps in the file, as "A 60, B 120".
std::string saved_steps(ShownScreen& s)
{
    std::string text;
    for (const RoutineStep& step : SettingsFile(s.cfg_path()).load().routine)
        text += (text.empty() ? "" : ", ") + step.label + " " + std::to_string(step.sec);
    return text;
}

// A teacher deletes a row of the routine in the settings dialog while the second step runs, and
// then presses "1 min" plus on the main screen.
TEST(RoutineEdit, ADeletedRowLeavesTheRunningStepItsChipAndPictureAndTheMinuteButtonsWriteIt)
{
    struct Case {
        int row;
        const char* chip;
        const char* theme;
        bool same_time;
        const char* after_one_more;
    };
    const Case cases[] = {
        { 0, "B", "classic", true, "B 180, C 240" },
        { 1, "C", "sheep", false, "A 60, C 300" },
    };
    Cfg cfg;
    cfg.routine_on = true;
    cfg.routine = { { "A", 60, "mouse" }, { "B", 120, "classic" }, { "C", 240, "sheep" } };
    for (const Case& c : cases) {
        SCOPED_TRACE("deleting row " + std::to_string(c.row + 1));
        ShownScreen s({ 1280, 800 }, cfg);
        s.key(Qt::Key_N);
        s.key(Qt::Key_Space);
        s.run(3);
        ASSERT_EQ(current_chip(s), "B");
        const double remaining = s.logic().remaining();

        auto* dialog = s.screen->findChild<SettingsDialog*>();
        QTest::mouseClick(s.find<QPushButton>("settings_btn"), Qt::LeftButton);
        ASSERT_TRUE(wait_until([&] { return dialog->panel()->isVisible(); }));
        QTest::mouseClick(dialog->tab("timer"), Qt::LeftButton);
        std::vector<QPushButton*> deletes;
        for (QPushButton* b : dialog->routine_editor()->findChildren<QPushButton*>())
            if (b->isVisibleTo(dialog) && b->toolTip() == "Supprimer l'étape")
                deletes.push_back(b);
        ASSERT_EQ(deletes.size(), 3u);
        dialog->scroll()->ensureWidgetVisible(deletes[size_t(c.row)]);
        QTest::mouseClick(deletes[size_t(c.row)], Qt::LeftButton);
        QCoreApplication::processEvents();

        EXPECT_EQ(current_chip(s), c.chip);
        EXPECT_TRUE(s.logic().running());
        EXPECT_EQ(s.logic().remaining() == remaining, c.same_time);
        s.logic()._redraw();
        TimerState shown = s.logic()._state();
        EXPECT_EQ(shown.theme, c.theme);
        TimerArt art;
        EXPECT_TRUE(s.view()->tex()->image() == art.render(shown)) << "the picture of that step's theme";

        s.key(Qt::Key_Escape);
        ASSERT_TRUE(wait_until([&] { return !dialog->shown(); }));
        QTest::mouseClick(button_with_tip(s.screen.get(), "Une minute de plus"), Qt::LeftButton);
        s.run(0.05);
        EXPECT_EQ(saved_steps(s), c.after_one_more);
        EXPECT_EQ(current_chip(s), c.chip);
    }
}

} // namespace
