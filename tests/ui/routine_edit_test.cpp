#include "screen_fixture.h"
#include "ui/preset_grid.h"
#include "ui/routine_editor.h"
#include "ui/settings_dialog.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QWheelEvent>
#include <functional>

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

// Frames of a second at most for that many seconds, with the events of each.
void advance(ShownScreen& s, double seconds)
{
    for (double t = 0; t < seconds - 1e-9; t += 1) {
        s.screen->frame(std::min(1.0, seconds - t));
        QCoreApplication::processEvents();
    }
}

// A run of that many seconds to its end; the last frame is short, as frames are, so that it does
// not eat into the wait that follows.
void run_out(ShownScreen& s, double seconds)
{
    advance(s, seconds - 0.25);
    advance(s, 0.25);
}

// A point at a fraction of a turn from 12 o'clock, counter-clockwise, around the picture.
QPoint on_dial(PixelView* view, double turn, double radius = 120)
{
    QPointF c = QRectF(view->draw_rect_for()).center();
    return QPointF(c.x() - std::sin(2 * PI * turn) * radius, c.y() - std::cos(2 * PI * turn) * radius).toPoint();
}

void wheel(PixelView* view, int delta)
{
    QWheelEvent e(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, delta), Qt::NoButton, {},
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &e);
}

// A duration control of the screen, what it does, and the step's duration after it (from 120 s).
struct DurationControl {
    const char* id;
    std::function<void(ShownScreen&)> use;
    double sec;
};

const DurationControl DURATION_CONTROLS[] = {
    { "PlusButton",
        [](ShownScreen& s) {
            QTest::mouseClick(button_with_tip(s.screen.get(), "Une minute de plus"), Qt::LeftButton);
        },
        180 },
    { "MinusButton",
        [](ShownScreen& s) {
            QTest::mouseClick(button_with_tip(s.screen.get(), "Une minute de moins"), Qt::LeftButton);
        },
        60 },
    { "UpKey", [](ShownScreen& s) { s.key(Qt::Key_Up); }, 180 },
    { "DownKey", [](ShownScreen& s) { s.key(Qt::Key_Down); }, 60 },
    { "WheelUp", [](ShownScreen& s) { wheel(s.view(), 120); }, 180 },
    { "WheelDown", [](ShownScreen& s) { wheel(s.view(), -120); }, 60 },
    { "DialDragToNineOClock",
        [](ShownScreen& s) {
            PixelView* view = s.view();
            QTest::mousePress(view, Qt::LeftButton, {}, on_dial(view, 0.25));
            QTest::mouseMove(view, on_dial(view, 0.25, 100));
            QTest::mouseRelease(view, Qt::LeftButton, {}, on_dial(view, 0.25, 100));
        },
        900 },
    { "DialogDuration",
        [](ShownScreen& s) {
            auto* dialog = s.screen->findChild<SettingsDialog*>();
            QTest::mouseClick(s.find<QPushButton>("settings_btn"), Qt::LeftButton);
            ASSERT_TRUE(wait_until([&] { return dialog->panel()->isVisible(); }));
            dialog->modal_tab("timer", false);
            QAbstractButton* preset = dialog->presets()->button(600);
            dialog->scroll()->ensureWidgetVisible(preset);
            QTest::mouseClick(preset, Qt::LeftButton);
            s.key(Qt::Key_Escape);
            ASSERT_TRUE(wait_until([&] { return !dialog->shown(); }));
        },
        600 },
};

class DurationInTheWait : public testing::TestWithParam<size_t> { };

INSTANTIATE_TEST_SUITE_P(EveryControl, DurationInTheWait, testing::Range(size_t(0), std::size(DURATION_CONTROLS)),
    [](const testing::TestParamInfo<size_t>& info) { return DURATION_CONTROLS[info.param].id; });

// A child waits for the next step after the first has ended; the teacher gives the first step
// another duration with one of the screen's controls, and then leaves it, starts it, or starts
// and pauses it. The step is the one to do: it stays, ready, until it is started, then runs its
// whole new time; no next step comes by itself meanwhile.
TEST_P(DurationInTheWait, KeepsTheStepThatEndedForItsWholeNewTime)
{
    const DurationControl& control = DURATION_CONTROLS[GetParam()];
    enum class Then { LeftReady, Started, StartedAndPaused };
    Cfg cfg;
    cfg.routine_on = true;
    cfg.routine = { { "A", 120, "mouse" }, { "B", 240, "classic" } };
    for (Then then : { Then::LeftReady, Then::Started, Then::StartedAndPaused }) {
        const char* thens[] = { "left ready", "started", "started and paused" };
        SCOPED_TRACE(thens[int(then)]);
        ShownScreen s({ 1280, 800 }, cfg);
        TimerLogic& logic = s.logic();
        s.key(Qt::Key_Space);
        run_out(s, 120);
        ASSERT_TRUE(logic.finished());
        ASSERT_EQ(logic.banner_text(), "Bravo ! Ensuite : B (5)");
        advance(s, 2);

        control.use(s);
        QCoreApplication::processEvents();
        EXPECT_FALSE(logic.finished()) << "the wait is over";
        EXPECT_FALSE(logic.running());
        EXPECT_EQ(current_chip(s), "A");
        EXPECT_EQ(logic.total(), control.sec);
        EXPECT_EQ(logic.remaining(), control.sec);
        EXPECT_EQ(saved_steps(s), "A " + std::to_string(int(control.sec)) + ", B 240");

        if (then == Then::LeftReady) {
            advance(s, 2 * TimerLogic::NEXT_WAIT);
            EXPECT_FALSE(logic.running()) << "no step started by itself";
            EXPECT_EQ(current_chip(s), "A");
            EXPECT_EQ(logic.remaining(), control.sec);
            continue;
        }
        s.key(Qt::Key_Space);
        if (then == Then::StartedAndPaused) {
            advance(s, 3);
            s.key(Qt::Key_Space);
            advance(s, 2 * TimerLogic::NEXT_WAIT);
            EXPECT_FALSE(logic.running()) << "no step started by itself";
            EXPECT_EQ(current_chip(s), "A");
            EXPECT_EQ(logic.remaining(), control.sec - 3);
            continue;
        }
        advance(s, control.sec - 0.5);
        EXPECT_TRUE(logic.running()) << "its whole new time";
        EXPECT_EQ(current_chip(s), "A");
        EXPECT_NEAR(logic.remaining(), 0.5, 1e-6);
        run_out(s, 0.5);
        EXPECT_TRUE(logic.finished()) << "to its end";
        EXPECT_EQ(logic.banner_text(), "Bravo ! Ensuite : B (5)");
        advance(s, TimerLogic::NEXT_WAIT);
        EXPECT_EQ(current_chip(s), "B") << "then the next step comes, as after any step";
        EXPECT_TRUE(logic.running());
    }
}

} // namespace
