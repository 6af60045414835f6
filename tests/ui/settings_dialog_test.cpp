/*
 * Drives the settings dialog, the side panel beside it and the real main window through mouse,
 * wheel and key events, then checks what the user would see and what was stored. Most tests open a
 * DialogScreen through the fixture, bring the dialog up with toggle_dialog(), choose a tab before
 * touching its page, click, and compare three places: the file read back by saved(), the logic's
 * state, and the checked controls. The calls recorded by the screen are read with take(), so a
 * test that wants the effect of one click empties them just before it. The last tests use a
 * ShownScreen instead, where focus, shortcuts and frames of the whole window matter.
 */
#include "dialog_fixture.h"
#include "screen_fixture.h"
#include "timer/styles.h"
#include "ui/durations.h"
#include "ui/preset_grid.h"
#include "ui/routine_editor.h"
#include "ui/theme_picker.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <set>

namespace {

// Serves tabs, pickers and plain buttons; a QCheckBox pointer goes to the overload further down,
// as the closer match. A null button ends this helper with a failure, but the calling test runs
// on.
void click(QAbstractButton* b)
{
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

// How many columns the buttons of a picker stand in.
int columns_of(const std::vector<QAbstractButton*>& buttons)
{
    std::set<int> xs;
    // Buttons of one column share their left edge, so the distinct x values are the columns: seven
    // buttons in rows of three give three values. This holds only once the layout has placed them.
    for (QAbstractButton* b : buttons)
        xs.insert(b->x());
    return int(xs.size());
}

// Collects the buttons in the order of Styles::LIST, asking the picker by id, so a row the picker
// has no button for is not passed over silently.
std::vector<QAbstractButton*> style_buttons(StylePicker* picker)
{
    std::vector<QAbstractButton*> found;
    for (const StyleRow& row : Styles::LIST)
        found.push_back(picker->button(row.id));
    return found;
}

// Clicks a check on its box, where a press counts.
void click(QCheckBox* check)
{
    ASSERT_NE(check, nullptr);
    // Without a position mouseClick aims at the widget's centre, which in a check stretched across
    // its page can lie beyond the box and its text, where a press does nothing. Ten pixels from
    // the left at half height hits the box.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(10, check->height() / 2));
}

TEST_F(DialogTest, ThePanelAndItsColumnsFollowTheWindowsWidth)
{
    struct Case {
        QSize window;
        int panel_w, panel_h, cols;
    };
    // The expected sizes fit the window less 40 px each way, with a ceiling of 1180 by 820.
    // 1280x900 would leave 1240x860 and meets both ceilings; 500x700 gives 460x660 and 800x600
    // gives 760x560, both below them.
    for (const Case& c : { Case { { 1280, 900 }, 1180, 820, 5 }, Case { { 500, 700 }, 460, 660, 2 },
             Case { { 800, 600 }, 760, 560, 3 } }) {
        DialogScreen& s = open(std::nullopt, c.window);
        s.toggle_dialog();
        const QRect panel = s.dialog->panel()->geometry();
        EXPECT_EQ(panel.size(), QSize(c.panel_w, c.panel_h)) << c.window.width();
        // QRect::center() rounds to whole pixels, so both sides are rounded alike. For 1280x900
        // both are (639, 449), which puts the panel's corner at (50, 40).
        EXPECT_EQ(panel.center(), QRect(QPoint(), c.window).center()) << c.window.width();
        EXPECT_EQ(s.dialog->theme_picker()->columns(), c.cols) << c.window.width();
        EXPECT_EQ(s.dialog->style_picker()->columns(), c.cols) << c.window.width();
        // The page is shown before its buttons are measured, as widgets on a page not yet shown
        // may still have no final positions. The count then checks the real layout against what
        // columns() reports.
        click(s.dialog->tab("styles"));
        EXPECT_EQ(columns_of(style_buttons(s.dialog->style_picker())), c.cols) << c.window.width();
    }
}

TEST_F(DialogTest, OpensAndClosesWithItsAnimationAndClosesOnlyOnADimPress)
{
    DialogScreen& s = open();
    EXPECT_FALSE(s.dialog->shown());
    s.dialog->toggle();
    EXPECT_TRUE(s.dialog->shown()) << "shows from the start of its opening";
    // Read before the event loop turns again, so this is the very first state of the opening:
    // fully transparent and slightly shrunk, yet already counted as shown.
    EXPECT_EQ(s.dialog->opacity(), 0.0);
    EXPECT_DOUBLE_EQ(s.dialog->panel_scale(), 0.94);
    // The panel's own visibility marks the end of the opening, unlike shown(), which is true from
    // its start. The scale can therefore be expected at exactly 1.0 right after the wait.
    ASSERT_TRUE(wait_until([&] { return s.dialog->panel()->isVisible(); }));
    EXPECT_DOUBLE_EQ(s.dialog->panel_scale(), 1.0);
    EXPECT_TRUE(s.dialog->panel()->isVisible());
    EXPECT_EQ(s.take({ "play" }), Calls { "play blip" });

    // The press goes to the dialog itself at a point within the panel, so it is the dialog's own
    // judgement of the position that is tested.
    QTest::mouseClick(s.dialog, Qt::LeftButton, {}, s.dialog->panel()->geometry().center());
    // shown() stays true while the dialog closes, so checking at once would pass even if the press
    // had begun a closing. The pause gives such a closing time to show.
    QTest::qWait(200);
    EXPECT_TRUE(s.dialog->shown()) << "a press inside the panel";
    QTest::mouseClick(s.dialog, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(s.dialog->shown()) << "shows until its closing ends";
    EXPECT_TRUE(wait_until([&] { return !s.dialog->shown(); }));
    // Closing shrinks to 0.96, not back to the 0.94 the opening starts from.
    EXPECT_DOUBLE_EQ(s.dialog->panel_scale(), 0.96);

    s.toggle_dialog();
    click(s.dialog->close_button());
    EXPECT_TRUE(wait_until([&] { return !s.dialog->shown(); }));
}

TEST_F(DialogTest, APressWhileItOpensClosesItAndAPressWhileItClosesClosesItStill)
{
    DialogScreen& s = open();
    s.dialog->toggle();
    // 50 ms falls within the opening, so the next toggle meets a dialog that is only partly open
    // and has to turn it round.
    QTest::qWait(50);
    s.dialog->toggle();
    EXPECT_TRUE(wait_until([&] { return !s.dialog->shown(); }));

    s.toggle_dialog();
    // Here the first toggle begins the closing and the second arrives during it. The second must
    // not reopen the dialog: it still counts as shown for the moment, then goes away.
    s.dialog->toggle();
    QTest::qWait(50);
    s.dialog->toggle();
    EXPECT_TRUE(s.dialog->shown());
    EXPECT_TRUE(wait_until([&] { return !s.dialog->shown(); }));
    // An interrupted animation must leave no half-way opacity or hidden panel behind for the next
    // opening.
    s.toggle_dialog();
    EXPECT_TRUE(s.dialog->panel()->isVisible()) << "and opens again whole";
    EXPECT_EQ(s.dialog->opacity(), 1.0);
}

TEST_F(DialogTest, ATabShowsItsPageFromTheTopAndStaysChosenBetweenOpenings)
{
    DialogScreen& s = open();
    s.toggle_dialog();
    EXPECT_TRUE(s.dialog->tab("themes")->isChecked());
    // Moves away from the top first, so that the zero expected below comes from changing tabs.
    s.dialog->scroll()->verticalScrollBar()->setValue(200);
    click(s.dialog->tab("timer"));
    EXPECT_EQ(s.dialog->scroll()->verticalScrollBar()->value(), 0);
    for (const char* id : { "themes", "styles", "timer", "options" }) {
        EXPECT_EQ(s.dialog->page(id)->isVisible(), std::string(id) == "timer") << id;
        EXPECT_EQ(s.dialog->tab(id)->isChecked(), std::string(id) == "timer") << id;
    }
    // One call closes the dialog and the next opens it; the chosen tab has to outlast both.
    s.toggle_dialog();
    s.toggle_dialog();
    EXPECT_TRUE(s.dialog->page("timer")->isVisible());
}

TEST_F(DialogTest, AChosenThemeIsSavedAtOnceAndShowsInBothPickers)
{
    DialogScreen& s = open();
    s.toggle_dialog();
    // Drops what opening the dialog recorded, so that the list compared below belongs to the click
    // alone.
    s.take();
    click(s.dialog->theme_picker()->button("soleil"));
    EXPECT_EQ(saved().theme, "soleil");
    EXPECT_EQ(s.logic->_state().theme, "soleil");
    EXPECT_TRUE(s.dialog->theme_picker()->button("soleil")->isChecked());
    EXPECT_FALSE(s.dialog->theme_picker()->button("mouse")->isChecked());
    EXPECT_TRUE(s.side->theme_picker()->button("soleil")->isChecked());
    // The order counts as well: the click sounds, the fade begins, then the picture is redrawn.
    EXPECT_EQ(s.take({ "play", "fade", "redraw" }), (Calls { "play blip", "fade", "redraw" }));

    // Choosing the current theme again neither writes the file nor fades or redraws. The button
    // must also stay pressed, though a second click on a checkable button would by itself release
    // it.
    EXPECT_FALSE(file_written_by([&] { click(s.dialog->theme_picker()->button("soleil")); }));
    EXPECT_EQ(s.take(), Calls { "play blip" }) << "the current theme only clicks";
    EXPECT_TRUE(s.dialog->theme_picker()->button("soleil")->isChecked());
}

TEST_F(DialogTest, AChosenStyleIsSavedAtOnceAndTheCurrentOneOnlyClicks)
{
    DialogScreen& s = open();
    s.toggle_dialog();
    click(s.dialog->tab("styles"));
    s.take();
    click(s.dialog->style_picker()->button("craie"));
    EXPECT_EQ(saved().style, "craie");
    EXPECT_EQ(s.take({ "style" }), Calls { "style craie" });
    EXPECT_TRUE(s.side->style_picker()->button("craie")->isChecked());
    EXPECT_FALSE(s.dialog->style_picker()->button("pixel")->isChecked());
    // As with the themes, the second click on the same style is heard but neither saved nor
    // applied again.
    EXPECT_FALSE(file_written_by([&] { click(s.dialog->style_picker()->button("craie")); }));
    EXPECT_EQ(s.take(), Calls { "play blip" });
}

TEST_F(DialogTest, ALayoutIsSavedAndAppliedEvenWhenItIsTheCurrentOne)
{
    DialogScreen& s = open();
    s.toggle_dialog();
    click(s.dialog->tab("timer"));
    // The layout the test starts with hides the side panel, so its appearance after the click
    // shows that the layout was applied and not merely stored.
    EXPECT_FALSE(s.side->shown());
    click(s.dialog->layout_button("libre"));
    EXPECT_EQ(saved().layout, "libre");
    EXPECT_TRUE(s.side->shown());
    EXPECT_TRUE(s.dialog->layout_button("libre")->isChecked());
    EXPECT_FALSE(s.dialog->layout_button("classique")->isChecked());
    s.take();
    // Unlike a theme or a style, the current layout is written and applied once more when it is
    // clicked.
    EXPECT_TRUE(file_written_by([&] { click(s.dialog->layout_button("libre")); }));
    EXPECT_EQ(s.take({ "layout" }), Calls { "layout" });
}

TEST_F(DialogTest, AColourIsSavedAndPressedAlone)
{
    DialogScreen& s = open();
    s.toggle_dialog();
    click(s.dialog->tab("timer"));
    // An assertion and not an expectation, because the lines below index up to button 7.
    ASSERT_EQ(s.dialog->color_buttons().size(), 8u);
    EXPECT_TRUE(s.dialog->color_buttons()[0]->isChecked());
    click(s.dialog->color_buttons()[5]);
    // The stored value is the button's index, which also indexes COLORS: button 5 saves 5 and
    // makes COLORS[5] the accent.
    EXPECT_EQ(saved().color, 5);
    EXPECT_EQ(s.logic->_state().accent, COLORS[5]);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(s.dialog->color_buttons()[i]->isChecked(), i == 5) << i;
}

TEST_F(DialogTest, EveryOptionIsSavedAtOnceAndItsCheckFollows)
{
    DialogScreen& s = open();
    s.toggle_dialog();
    click(s.dialog->tab("options"));
    for (const char* key :
        { "digits", "ticks", "dial60", "end_sound", "tick_sound", "warn_last", "half_signal", "night", "routine_on" }) {
        // Read anew for each option, since the flags flipped by earlier turns stay flipped in the
        // file.
        Cfg before = saved();
        const bool was = *before.flag(key);
        QCheckBox* check = s.dialog->check(key);
        ASSERT_NE(check, nullptr) << key;
        EXPECT_EQ(check->isChecked(), was) << key;
        // This check stands on the timer page, so that page has to be up before the click. It
        // comes last in the list, which leaves the options page open for the others.
        if (std::string(key) == "routine_on")
            click(s.dialog->tab("timer"));
        click(check);
        // Once the flag has been seen to flip, it is put back in this copy and the whole Cfg is
        // compared. Any other setting the click had touched would make the two differ.
        Cfg after = saved();
        EXPECT_EQ(*after.flag(key), !was) << key;
        *after.flag(key) = was;
        EXPECT_EQ(after, before) << key << " changes nothing else";
        EXPECT_EQ(check->isChecked(), !was) << key;
    }
    // The calls of all nine clicks are looked through together, and exactly one palette call may
    // be among them.
    EXPECT_EQ(s.take({ "palette" }), Calls { "palette" }) << "night applies the palette";
}

TEST_F(DialogTest, TheFullScreenCheckStoresNothing)
{
    DialogScreen& s = open();
    std::vector<bool> asked;
    // The dialog only hands the wish on through this callback; collecting the values shows both
    // what was asked for and how often.
    s.dialog->on_fullscreen = [&](bool on) { asked.push_back(on); };
    s.toggle_dialog();
    click(s.dialog->tab("options"));
    EXPECT_FALSE(file_written_by([&] { click(s.dialog->check("fullscreen")); }));
    EXPECT_EQ(asked, std::vector<bool> { true });
    // Setting the check from the outside, and the sync below, must not call the callback again:
    // the window's own state is being reported, not a new wish. The size of 1 at the end proves it
    // for both.
    s.dialog->set_fullscreen_checked(false);
    EXPECT_FALSE(s.dialog->check("fullscreen")->isChecked());
    s.sync_controls();
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(DialogTest, PresetsSetTheDurationAndShowNoneForADurationTheyLack)
{
    DialogScreen& s = open();
    s.toggle_dialog();
    click(s.dialog->tab("timer"));
    click(s.dialog->presets()->button(600));
    EXPECT_EQ(saved().duration, 600);
    EXPECT_TRUE(s.dialog->presets()->button(600)->isChecked());
    EXPECT_TRUE(s.side->presets()->button(600)->isChecked()) << "the side panel's quick durations follow";
    EXPECT_FALSE(s.dialog->presets()->button(300)->isChecked());

    click(s.dialog->presets()->button(300));
    // 300 s and one minute make 360 s, a duration without a button, so nothing may stay pressed in
    // either grid, the 300 just clicked included.
    s.logic->add_minutes(+1);
    for (int sec : durations::PRESETS)
        EXPECT_FALSE(s.dialog->presets()->button(sec)->isChecked()) << sec;
    for (int sec : durations::QUICK)
        EXPECT_FALSE(s.side->presets()->button(sec)->isChecked()) << sec;
}

TEST_F(DialogTest, SwitchingTheRoutineOffKeepsTheStepsDurationPressed)
{
    // The plain duration (300) and the first step (120) differ on purpose. With the routine on,
    // the step's 120 counts; switching it off must keep 120 and not fall back to 300, which would
    // press another button.
    DialogScreen& s = open("[reglages]\nduration = 300\nroutine_on = true\n"
                           "routine = [ { label = \"A\", sec = 120 }, { label = \"B\", sec = 600 } ]\n");
    s.toggle_dialog();
    click(s.dialog->tab("timer"));
    EXPECT_TRUE(s.dialog->presets()->button(120)->isChecked());
    click(s.dialog->check("routine_on"));
    EXPECT_FALSE(saved().routine_on);
    EXPECT_EQ(s.logic->total(), 120);
    EXPECT_TRUE(s.dialog->presets()->button(120)->isChecked());
}

TEST_F(DialogTest, TheRoutineEditorEditsTheSettingsAndFollowsTheMinuteButtons)
{
    DialogScreen& s = open("[reglages]\nroutine_on = true\nroutine = [ { label = \"A\", sec = 120 } ]\n");
    s.toggle_dialog();
    click(s.dialog->tab("timer"));
    // With the routine on, the added minute goes into the current step, 120 + 60 = 180, and is
    // saved there.
    s.logic->add_minutes(+1);
    EXPECT_EQ(saved().routine[0].sec, 180);
    // Lets pending events run before the labels are read, so that an update which the editor
    // leaves to the event loop is in place.
    QCoreApplication::processEvents();
    bool shown = false;
    for (QLabel* l : s.dialog->routine_editor()->findChildren<QLabel*>())
        shown |= l->isVisibleTo(s.dialog->routine_editor()) && l->text() == "3 min";
    EXPECT_TRUE(shown) << "the step's row shows the new duration";
}

// The visible name fields of the routine editor, in order.
std::vector<QLineEdit*> name_fields(SettingsDialog* dialog)
{
    std::vector<QLineEdit*> found;
    // isVisibleTo() asks whether a field would show if the dialog did, so fields scrolled out of
    // sight count while hidden ones are left out.
    for (QLineEdit* field : dialog->routine_editor()->findChildren<QLineEdit*>())
        if (field->isVisibleTo(dialog))
            found.push_back(field);
    return found;
}

// A notch of the wheel over w, delivered as QTest delivers a press, as if from the window system:
// what w leaves goes on to the widgets that hold it.
void wheel(QWidget* w, int dir)
{
    const QPointF at = QRectF(w->rect()).center();
    // Qt counts wheel angles in eighths of a degree, so 120 is one notch of 15 degrees. Positive
    // values scroll up: dir +1 moves towards the top of the page, -1 towards its end.
    QWheelEvent e(at, w->mapToGlobal(at), {}, QPoint(0, 120 * dir), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    // Calls notify() directly because sendEvent() would clear the spontaneous mark set just above.
    qApp->notify(w, &e);
}

// Only a choice from the open list changes a step's theme: the wheel over a closed menu scrolls
// the page, also while the page moves under the pointer, and a paused step keeps its time.
TEST_F(DialogTest, TheWheelOverAStepsThemeMenuScrollsThePageAndChangesNothing)
{
    for (QSize size : { QSize(1280, 800), QSize(800, 600) }) {
        DialogScreen& s = open("[reglages]\nroutine_on = true\nroutine = [ { label = \"Ranger\", sec = 300, theme = "
                               "\"mouse\" }, { label = \"Bain\", sec = 120 }, { label = \"Histoire\", sec = 600, "
                               "theme = \"soleil\" } ]\n",
            size);
        // Runs the first step for a while and pauses it, so that it no longer has its full time.
        // Were the wheel to change the step's theme and refill it, the remaining time would differ
        // at the end.
        s.logic->toggle_run();
        s.frame(2.0);
        s.logic->toggle_run();
        const double left = s.logic->remaining();
        s.toggle_dialog();
        click(s.dialog->tab("timer"));
        // A copy of the settings, with the file's content beside it: a change that was made but
        // not saved is caught as well as one that was saved.
        const Cfg cfg = s.logic->cfg();
        const std::optional<std::string> file = read_file(cfg_path());
        QScrollArea* page = s.dialog->scroll();
        QScrollBar* bar = page->verticalScrollBar();
        // Without anything to scroll the bar could never move, and the notches below would prove
        // nothing.
        ASSERT_GT(bar->maximum(), 0) << size.width() << "x" << size.height();

        std::vector<QComboBox*> menus;
        for (QComboBox* menu : s.dialog->routine_editor()->findChildren<QComboBox*>())
            if (menu->isVisibleTo(s.dialog))
                menus.push_back(menu);
        ASSERT_EQ(menus.size(), 3u);
        for (QComboBox* menu : menus) {
            // Scrolling the menu into view also gives each menu its own starting position of the
            // bar.
            page->ensureWidgetVisible(menu);
            const QString shown = menu->currentText();
            for (int dir : { -1, -1, -1, +1, +1, +1 }) {
                const int before = bar->value();
                wheel(menu, dir);
                // A notch has to move the page exactly when there is way left in its direction.
                // With the bar at its maximum a notch down must leave the value as it is; one step
                // above, it must change it.
                const bool room = dir < 0 ? before < bar->maximum() : before > 0;
                EXPECT_EQ(bar->value() != before, room) << "a notch " << (dir < 0 ? "down" : "up") << " from " << before
                                                        << " at " << size.width() << "x" << size.height();
            }
            EXPECT_EQ(menu->currentText().toStdString(), shown.toStdString());
        }
        EXPECT_EQ(s.logic->cfg(), cfg);
        EXPECT_EQ(read_file(cfg_path()), file);
        EXPECT_EQ(s.logic->remaining(), left) << "the paused step is not refilled";
    }
}

TEST_F(DialogTest, SyncingSetsEveryControlWithoutFiringIt)
{
    DialogScreen& s = open();
    // Written straight into the settings, past the setters, so nothing is saved or signalled and
    // the controls are out of date until sync_controls() runs.
    s.logic->cfg().theme = "party";
    s.logic->cfg().style = "tele";
    s.logic->cfg().layout = "epure";
    s.logic->cfg().color = 7;
    s.logic->cfg().half_signal = true;
    EXPECT_FALSE(file_written_by([&] { s.sync_controls(); }));
    // Setting a control from code can fire the same handlers as a click. A sound, a redraw or a
    // save here would mean that a sync is taken for a choice by the user.
    EXPECT_EQ(s.take(), Calls { "sync" });
    EXPECT_TRUE(s.dialog->theme_picker()->button("party")->isChecked());
    EXPECT_TRUE(s.side->theme_picker()->button("party")->isChecked());
    EXPECT_TRUE(s.dialog->style_picker()->button("tele")->isChecked());
    EXPECT_TRUE(s.dialog->layout_button("epure")->isChecked());
    EXPECT_TRUE(s.dialog->color_buttons()[7]->isChecked());
    EXPECT_TRUE(s.dialog->check("half_signal")->isChecked());
}

TEST_F(DialogTest, TheSidePanelsTabsShowOnePageEachAndItsPickersChooseToo)
{
    // The side panel shows in this layout, so its pages can be seen and clicked while the dialog
    // stays closed.
    DialogScreen& s = open("[reglages]\nlayout = \"libre\"\n");
    EXPECT_TRUE(s.side->theme_picker()->isVisible());
    EXPECT_FALSE(s.side->style_picker()->isVisible());
    click(s.side->tab("styles"));
    EXPECT_TRUE(s.side->style_picker()->isVisible());
    EXPECT_FALSE(s.side->theme_picker()->isVisible());
    EXPECT_TRUE(s.side->tab("styles")->isChecked());
    EXPECT_FALSE(s.side->tab("themes")->isChecked());
    EXPECT_EQ(s.take({ "play" }), Calls { "play blip" });

    // Choices made in the side panel are saved like the dialog's, and the closed dialog's controls
    // follow them.
    click(s.side->style_picker()->button("perles"));
    EXPECT_EQ(saved().style, "perles");
    EXPECT_TRUE(s.dialog->style_picker()->button("perles")->isChecked());
    click(s.side->tab("themes"));
    click(s.side->theme_picker()->button("party"));
    EXPECT_EQ(saved().theme, "party");
    click(s.side->presets()->button(900));
    EXPECT_EQ(saved().duration, 900);
    EXPECT_TRUE(s.dialog->presets()->button(900)->isChecked());
}

// The real window: the gear opens the dialog, its frames bring the thumbnails, Escape closes it.
TEST(DialogOnTheMainScreen, TheGearOpensItItsFramesBringTheThumbnailsAndEscapeClosesIt)
{
    ShownScreen s;
    auto* dialog = s.screen->findChild<SettingsDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->shown());
    QTest::mouseClick(s.find<QPushButton>("settings_btn"), Qt::LeftButton);
    EXPECT_TRUE(dialog->shown());
    EXPECT_EQ(dialog->panel()->width(), 1180);

    const std::vector<ThemeEntry>& themes = TimerArt::theme_list();
    // One frame at 60 a second brings the current theme's thumbnail, while the last theme in the
    // list still has none: the pictures arrive over several frames and do not hold up the opening.
    s.run(1.0 / 60);
    EXPECT_FALSE(dialog->theme_picker()->button("mouse")->icon().isNull()) << "the current theme first";
    EXPECT_TRUE(dialog->theme_picker()->button(themes.back().id)->icon().isNull());
    // Time for as many frames at 60 a second as there are themes, enough when each frame brings
    // one thumbnail; 30 themes would take half a second.
    s.run(double(themes.size()) / 60);
    for (const ThemeEntry& e : themes)
        EXPECT_FALSE(dialog->theme_picker()->button(e.id)->icon().isNull()) << e.id;

    s.key(Qt::Key_Escape);
    EXPECT_TRUE(wait_until([&] { return !dialog->shown(); }));
    EXPECT_FALSE(s.screen->isFullScreen());
}

// The dialog's page "Minuteur", opened on the real window.
SettingsDialog* open_timer_page(ShownScreen& s)
{
    auto* dialog = s.screen->findChild<SettingsDialog*>();
    QTest::mouseClick(s.find<QPushButton>("settings_btn"), Qt::LeftButton);
    // The tab can be clicked only once the panel has come up. A failed wait is recorded and the
    // helper goes on, as gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(wait_until([&] { return dialog->panel()->isVisible(); }));
    click(dialog->tab("timer"));
    return dialog;
}

TEST(DialogOnTheMainScreen, ALongNameShowsFromItsFirstLetter)
{
    Cfg cfg;
    cfg.routine = { { "Mmmmmmmmmmmmmmmmmmmmmmmm", 300, "" }, { "Bain", 300, "" } };
    for (QSize size : { QSize(1024, 600), QSize(500, 700) }) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        ShownScreen s(size, cfg);
        SettingsDialog* dialog = open_timer_page(s);
        QLineEdit* field = name_fields(dialog).front();
        // The precondition of the test: a name that fitted its field would show from its start
        // wherever the cursor stood.
        ASSERT_LT(field->width(), field->fontMetrics().horizontalAdvance(field->text())) << "wider than its field";
        // A line edit scrolls its text to keep the cursor in view, and setting a text leaves the
        // cursor at the end. With the cursor at 0 the beginning shows; the next check confirms it
        // by the cursor's place on screen, in the left quarter of the field.
        EXPECT_EQ(field->cursorPosition(), 0);
        EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), field->width() / 4);

        // The rows built anew, as deleting a step builds them, show it from its start again.
        std::vector<QPushButton*> deletes;
        for (QPushButton* b : dialog->routine_editor()->findChildren<QPushButton*>())
            if (b->isVisibleTo(dialog) && b->toolTip() == "Supprimer l'étape")
                deletes.push_back(b);
        ASSERT_EQ(deletes.size(), 2u);
        // Deletes the last step, so the row that is left is the one with the long name.
        QTest::mouseClick(deletes.back(), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(name_fields(dialog).size(), 1u);
        EXPECT_EQ(name_fields(dialog).front()->cursorPosition(), 0);
    }
}

// Keys typed into a step's name go where a person types them: Return, keypad Enter and Space
// stay in the field, also in a full one, whether the timer behind the dialog is ready or running;
// Escape still closes the dialog, and then Space reaches the timer again.
TEST(DialogOnTheMainScreen, ReturnEnterAndSpaceInAStepsNameLeaveTheTimerAsItWas)
{
    // As long as a name may be: the space typed into it later must be refused, and must not pass
    // on to the timer instead.
    const std::string full(24, 'x');
    Cfg cfg;
    cfg.routine = { { "Ranger", 300, "" }, { full, 300, "" } };
    for (bool running : { false, true }) {
        SCOPED_TRACE(running ? "running" : "ready");
        ShownScreen s({ 1280, 800 }, cfg);
        // A widget gets keyboard focus only in the active window, so without this the focus check
        // further down would fail.
        s.screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s.screen.get()));
        if (running)
            s.key(Qt::Key_Space);
        ASSERT_EQ(s.logic().running(), running);
        SettingsDialog* dialog = open_timer_page(s);
        // Keys go to the window and not to the field, so they take the way of real keys, past the
        // window's shortcuts to whatever has the focus.
        QWindow* window = s.screen->windowHandle();
        // The fields are collected once, so typing a name must leave the rows' widgets in place; a
        // rebuild would leave these pointers dangling.
        for (QLineEdit* field : name_fields(dialog)) {
            dialog->scroll()->ensureWidgetVisible(field);
            QTest::mouseClick(field, Qt::LeftButton);
            ASSERT_TRUE(field->hasFocus());
            // The click puts the cursor wherever it lands in the text. End moves it behind the
            // last letter, so the space gives "Ranger " and not a gap within the word.
            QTest::keyClick(window, Qt::Key_End);
            for (auto [key, mods] : { std::pair { Qt::Key_Return, Qt::NoModifier },
                     std::pair { Qt::Key_Enter, Qt::KeypadModifier }, std::pair { Qt::Key_Space, Qt::NoModifier } }) {
                QTest::keyClick(window, key, mods);
                EXPECT_EQ(s.logic().running(), running)
                    << QKeySequence(key).toString().toStdString() << " in " << field->text().toStdString();
            }
        }
        EXPECT_EQ(s.logic().cfg().routine[0].label, "Ranger ") << "the space is typed into the name";
        EXPECT_EQ(s.logic().cfg().routine[1].label, full) << "a full name takes no space";

        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(wait_until([&] { return !dialog->shown(); }));
        // With the dialog gone Space toggles the timer again, which also shows that the field did
        // not keep the focus.
        QTest::keyClick(window, Qt::Key_Space);
        EXPECT_EQ(s.logic().running(), !running);
    }
}

}
