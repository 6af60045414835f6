/*
 * Drives the timer's window the way a user does, with clicks, drags, wheel notches and keys, then
 * compares the timer's state in logic() with what the widgets show. Time passes through run(), so
 * a test acts first, runs at least a frame's worth and only then reads labels, banner or chips.
 * What the window system applies in its own time, such as full screen or a resize, is polled with
 * wait_until instead. Screens are built per test, or per case in the table tests, so expected
 * values count from a fresh start of 5 minutes unless a Cfg says otherwise.
 */
#include "art/registered_themes.h"
#include "art/timer_art.h"
#include "screen_fixture.h"
#include "timer/styles.h"
#include "ui/settings_dialog.h"
#include "ui/side_panel.h"
#include "ui/start_size.h"
#include "ui/theme_picker.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A point at a fraction of a turn from 12 o'clock, counter-clockwise, around the picture.
QPoint on_dial(PixelView* view, double turn, double radius = 120)
{
    // The centre is taken in floating point and rounded once at the end. A turn of 0.25 gives sin
    // 1 and cos 0, a point 120 px left of the centre (9 o'clock); 0.5 gives a point 120 px below
    // it.
    QPointF c = QRectF(view->draw_rect_for()).center();
    return QPointF(c.x() - std::sin(2 * PI * turn) * radius, c.y() - std::cos(2 * PI * turn) * radius).toPoint();
}

} // namespace

TEST(MainScreen, AClickOnThePictureStartsAndPauses)
{
    ShownScreen s;
    QPoint centre = s.view()->draw_rect_for().center();
    QTest::mouseClick(s.view(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(s.logic().running());
    s.run(1.05);
    QTest::mouseClick(s.view(), Qt::LeftButton, {}, centre);
    EXPECT_FALSE(s.logic().running());
    // 300 s less the 1.05 s that ran. The label below reads 04:59 for it, where dropping the
    // fraction would give 04:58.
    EXPECT_NEAR(s.logic().remaining(), 298.95, 0.001);
    s.run(0.1);
    EXPECT_EQ(s.find<ShadowText>("time_label")->text().toStdString(), "04:59");
    EXPECT_EQ(s.find<QLabel>("sub_label")->text().toStdString(), "En pause");
}

TEST(MainScreen, ADragAroundThePictureSetsWholeMinutesAndSavesThemOnRelease)
{
    ShownScreen s;
    PixelView* view = s.view();
    // A whole turn is worth 60 minutes, so half a turn sets 30 and a quarter 15. The press alone
    // sets nothing that is checked here; the moves do.
    QTest::mousePress(view, Qt::LeftButton, {}, on_dial(view, 0.5));
    QTest::mouseMove(view, on_dial(view, 0.5, 100)); // 20 px inward: past the threshold, at 6 o'clock
    EXPECT_EQ(s.logic().total(), 30 * 60);
    QTest::mouseMove(view, on_dial(view, 0.25));
    EXPECT_EQ(s.logic().total(), 15 * 60);
    QTest::mouseRelease(view, Qt::LeftButton, {}, on_dial(view, 0.25));
    // A press that became a drag must not count as a click too, which would have started the
    // timer.
    EXPECT_FALSE(s.logic().running());
    // 15 minutes are 900 s. A file that could not be read counts as empty text, so the search
    // fails the test rather than throwing.
    EXPECT_NE(read_file(s.cfg_path()).value_or("").find("duration = 900"), std::string::npos);
}

TEST(MainScreen, EachWheelNotchAddsOrRemovesAMinute)
{
    ShownScreen s;
    PixelView* view = s.view();
    // One notch is an angle delta of 120. From 5 minutes, two up and one down end at 6.
    for (int delta : { 120, 120, -120 }) {
        QWheelEvent e(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, delta), Qt::NoButton, {},
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &e);
    }
    EXPECT_EQ(s.logic().total(), 6 * 60);
}

TEST(MainScreen, EveryKeyOfTheTableActsOnceHowEverLongItIsHeld)
{
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers mods;
        // Tells whether the key had its effect, judged on a screen that began at the defaults.
        std::function<bool(ShownScreen&)> done;
    };
    auto running = [](ShownScreen& s) { return s.logic().running(); };
    auto six_minutes = [](ShownScreen& s) { return s.logic().total() == 360; };
    auto four_minutes = [](ShownScreen& s) { return s.logic().total() == 240; };
    // Worked out from the registered themes, so the table holds whichever themes are registered.
    const std::string next_theme = TimerLogic::_cycle(registered_ids(), "mouse");
    const Case cases[] = {
        { "space", Qt::Key_Space, {}, running },
        { "enter", Qt::Key_Return, {}, running },
        { "keypad enter", Qt::Key_Enter, Qt::KeypadModifier, running },
        { "up", Qt::Key_Up, {}, six_minutes },
        { "plus", Qt::Key_Plus, {}, six_minutes },
        { "keypad plus", Qt::Key_Plus, Qt::KeypadModifier, six_minutes },
        { "equals", Qt::Key_Equal, {}, six_minutes },
        { "down", Qt::Key_Down, {}, four_minutes },
        { "minus", Qt::Key_Minus, {}, four_minutes },
        { "keypad minus", Qt::Key_Minus, Qt::KeypadModifier, four_minutes },
        { "theme", Qt::Key_T, {}, [&](ShownScreen& s) { return s.logic().cfg().theme == next_theme; } },
        { "style", Qt::Key_S, {}, [](ShownScreen& s) { return s.view()->style() == "lisse"; } },
        { "layout", Qt::Key_L, {}, [](ShownScreen& s) { return s.logic().cfg().layout == "libre"; } },
        { "f11", Qt::Key_F11, {}, [](ShownScreen& s) { return s.screen->isFullScreen(); } },
        { "f", Qt::Key_F, {}, [](ShownScreen& s) { return s.screen->isFullScreen(); } },
    };
    // A new screen for each key keeps the cases apart: 360 s and 240 s are one minute either side
    // of the initial 300.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShownScreen s;
        s.key(c.key, c.mods);
        // The repeats of a held key change nothing more.
        s.key(c.key, c.mods, true);
        // If repeats counted, Up would have added three minutes by now and stand at 480 s instead
        // of 360.
        s.key(c.key, c.mods, true);
        // Polled because full screen may come only after the key has been handled; the other
        // effects pass through the same wait.
        EXPECT_TRUE(wait_until([&] { return c.done(s); }));
    }
}

TEST(MainScreen, RestartsAndGoesToTheNextStepFromTheKeyboard)
{
    ShownScreen s;
    s.key(Qt::Key_Space);
    s.run(2.0);
    s.key(Qt::Key_R);
    EXPECT_FALSE(s.logic().running());
    // R stops the timer and gives back the whole duration, not the 298 s that were left.
    EXPECT_EQ(s.logic().remaining(), 300.0);

    Cfg routine;
    routine.routine_on = true;
    routine.routine = { { "Habits", 60, "" }, { "Dents", 120, "" } };
    ShownScreen r({ 1280, 800 }, routine);
    r.key(Qt::Key_N);
    EXPECT_EQ(r.logic().routine_idx(), 1);
    // Going to a step also loads its duration: 120 s of the second step replace the 60 s of the
    // first.
    EXPECT_EQ(r.logic().total(), 120.0);
    r.key(Qt::Key_N); // at the last step: handled, nothing more
    EXPECT_EQ(r.logic().routine_idx(), 1);
}

TEST(MainScreen, EscapeLeavesFullScreen)
{
    ShownScreen s;
    s.key(Qt::Key_F11);
    // Fatal on purpose: in a window that never went full screen, the check after Escape would pass
    // without proving anything.
    ASSERT_TRUE(wait_until([&] { return s.screen->isFullScreen(); }));
    s.key(Qt::Key_Escape);
    EXPECT_TRUE(wait_until([&] { return !s.screen->isFullScreen(); }));
    // Nothing of it is stored.
    EXPECT_FALSE(
        std::filesystem::exists(s.cfg_path()) && read_file(s.cfg_path())->find("fullscreen") != std::string::npos);
}

TEST(MainScreen, LayoutsShowAndHideWhatTheyList)
{
    // What each layout is expected to show. The settings button has no flag because it stays
    // visible in all three, only fainter in "epure".
    struct Case {
        const char* layout;
        bool side, title, buttons, subtitle;
        double settings_opacity;
    } cases[] = {
        { "classique", false, true, true, true, 1.0 },
        { "libre", true, true, true, true, 1.0 },
        { "epure", false, false, false, false, 0.35 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        Cfg cfg;
        cfg.layout = c.layout;
        ShownScreen s({ 1280, 800 }, cfg);
        EXPECT_EQ(s.find<QWidget>("side")->isVisible(), c.side);
        EXPECT_EQ(s.find<QWidget>("title_label")->isVisible(), c.title);
        EXPECT_EQ(s.find<QWidget>("play_btn")->isVisible(), c.buttons);
        EXPECT_EQ(s.find<QWidget>("sub_label")->isVisible(), c.subtitle);
        auto* settings = s.find<QPushButton>("settings_btn");
        EXPECT_TRUE(settings->isVisible());
        auto* fade = qobject_cast<QGraphicsOpacityEffect*>(settings->graphicsEffect());
        // A button without an opacity effect is painted in full, so a missing effect counts as
        // 1.0.
        EXPECT_DOUBLE_EQ(fade ? fade->opacity() : 1.0, c.settings_opacity);
    }
}

// The expected sizes are a share of the height, 11.5 % in "classique" and 14 % in "epure", to the
// whole pixel: 1080 * 0.115 = 124.2 gives 124, and 1080 * 0.14 = 151.2 gives 151.
TEST(MainScreen, TheDigitsFollowTheWindowsHeight)
{
    struct Case {
        const char* layout;
        int height;
        int px;
    } cases[] = {
        { "classique", 600, 69 },
        { "classique", 1080, 124 },
        { "epure", 600, 84 },
        { "epure", 1080, 151 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " " + c.layout);
        Cfg cfg;
        cfg.layout = c.layout;
        ShownScreen s({ 1280, c.height }, cfg);
        auto* time = s.find<ShadowText>("time_label");
        // The digits are measured only after the window has had time to take the height asked for,
        // since their size derives from it.
        EXPECT_TRUE(wait_until([&] { return s.screen->height() == c.height; }));
        EXPECT_EQ(time->pixel_size(), c.px);
    }
}

TEST(MainScreen, NightTurnsTheScreenDarkAtOnceAndTheDigitsOnTheNextFrame)
{
    ShownScreen s;
    auto* time = s.find<ShadowText>("time_label");
    s.run(1.0 / 60);
    EXPECT_EQ(time->color(), QColor(0x3a, 0x32, 0x42));
    s.logic()._on_check(true, "night");
    // Grabbing paints the window with no run() in between, so the background has to be dark
    // already, while the digits are read only after one more frame.
    QImage shot = s.screen->grab().toImage();
    EXPECT_EQ(shot.pixelColor(640, 2), QColor(0x1c, 0x1a, 0x2b)); // the night background, between stars
    s.run(1.0 / 60);
    EXPECT_EQ(time->color(), QColor(0xf3, 0xec, 0xff));
}

// The buttons are opaque boxes: the pattern drifting behind them leaves them alone, also after a
// new palette has polished them again.
TEST(MainScreen, ThePatternDriftsWithoutRepaintingTheButtons)
{
    // Counts the paint events of the buttons it watches. Returning false passes the event on, so
    // the buttons still paint as usual.
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    };
    ShownScreen s;
    // The buttons are found as the siblings of the play button; the size check makes sure that the
    // count below watches all four and not an empty list.
    const QList<QPushButton*> buttons = s.find<QWidget>("play_btn")->parentWidget()->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 4);
    for (bool night : { false, true }) {
        SCOPED_TRACE(night ? "night" : "day");
        s.logic()._on_check(night, "night");
        // Lets the repaints that the palette change itself causes go by before counting starts.
        s.run(0.2);
        // Made anew for each palette. Qt drops an event filter when its object is destroyed, so
        // the first counter does not linger on the buttons.
        PaintCount count;
        for (QPushButton* b : buttons)
            b->installEventFilter(&count);
        s.run(1);
        EXPECT_EQ(count.paints, 0);
    }
}

TEST(MainScreen, TheBannerGrowsInAtTheEndButNeverInEpure)
{
    for (const char* layout : { "classique", "epure" }) {
        SCOPED_TRACE(layout);
        Cfg cfg;
        cfg.duration = 30;
        cfg.layout = layout;
        ShownScreen s({ 1280, 800 }, cfg);
        auto* banner = s.find<Banner>("banner");
        s.key(Qt::Key_Space);
        // Just past the 30 s of the timer, so that it has ended and the banner has had a moment to
        // come in.
        s.run(30.1);
        ASSERT_TRUE(s.logic().finished());
        EXPECT_EQ(banner->isVisible(), std::string(layout) != "epure");
    }
}

// A build whose themes folder holds nothing still gives a working timer on the plain picture.
TEST(MainScreen, RunsOnAnEmptyThemesFolder)
{
    // Swaps the themes that TimerArt shares across tests. It is declared before the screen, so the
    // screen is built on the empty folder and destroyed before the themes return; the destructor
    // also puts them back when a fatal check leaves the test early.
    struct EmptyFolder {
        EmptyFolder() { TimerArt::_use_theme_folder(ThemeFolder {}); }
        ~EmptyFolder() { TimerArt::_use_registered_themes(); }
    } empty;
    ShownScreen shown;
    shown.key(Qt::Key_T);
    shown.key(Qt::Key_S);
    shown.key(Qt::Key_L); // the side panel with its empty pickers
    shown.run(0.2);
    QTest::mouseClick(shown.find<QAbstractButton>("settings_btn"), Qt::LeftButton);
    shown.run(0.5);
    // Leaves the settings opened by the click, so that Space is then pressed on the main screen.
    shown.key(Qt::Key_Escape);
    shown.key(Qt::Key_Space);
    shown.run(1.0);
    EXPECT_TRUE(shown.logic().running());
    ASSERT_NE(shown.logic().picture(), nullptr);
    EXPECT_EQ(shown.logic().picture()->get_pixel(72, 72), Color::hex("f6ecd9"));
}

TEST(MainScreen, TheSettingsButtonKeepsItsSquareInItsCornerInEveryLayout)
{
    QRect classique;
    for (const char* layout : { "classique", "libre", "epure" }) {
        SCOPED_TRACE(layout);
        Cfg cfg;
        cfg.layout = layout;
        ShownScreen s({ 1280, 800 }, cfg);
        auto* settings = s.find<QPushButton>("settings_btn");
        // The button's box in window coordinates, which makes it comparable between layouts whose
        // widgets are nested or placed differently.
        const QRect at(settings->mapTo(s.screen.get(), QPoint(0, 0)), settings->size());
        if (classique.isNull())
            classique = at;
        // The first layout fills the reference and so matches itself. "libre" is held only to the
        // size and the top edge, while "epure" below must match the left edge too.
        EXPECT_EQ(at.size(), classique.size());
        EXPECT_EQ(at.top(), classique.top());
        if (std::string(layout) == "epure") {
            EXPECT_EQ(at, classique);
            // The top row beside the button is the background.
            QTest::mouseClick(s.screen.get(), Qt::LeftButton, {}, QPoint(at.left() - 200, at.center().y()));
            s.run(0.3);
            // The click fell 200 px left of the button, at its mid-height; the 0.3 s give a dialog
            // opened by mistake the time to show.
            EXPECT_FALSE(s.screen->findChild<SettingsDialog*>()->shown());
        }
    }
}

TEST(MainScreen, TheSidePanelShowsWhereTheWindowHasRoomForItBesideTheColumn)
{
    Cfg cfg;
    cfg.layout = "libre";
    ShownScreen s({ 500, 700 }, cfg);
    auto* side = s.find<QWidget>("side");
    // The layout asks for the side panel, but 500 px have no room for it; the play button must
    // stay. Widening the same window then brings the panel in, without a new screen.
    EXPECT_FALSE(side->isVisible());
    EXPECT_TRUE(s.find<QWidget>("play_btn")->isVisible());
    s.screen->resize(1280, 800);
    EXPECT_TRUE(wait_until([&] { return side->isVisible(); }));
    s.run(0.1);
    auto* themes = s.screen->findChild<SidePanel*>()->theme_picker();
    EXPECT_FALSE(themes->button("mouse")->icon().isNull()) << "its thumbnails come as it shows";
}

// The names of the chips as they show, and the chips' tooltips.
struct ChipTexts {
    std::vector<std::string> shown, tips;
};

// Collects the visible chips in child order. Labels without text are passed over, so with one
// named label per chip the two lists line up index by index.
ChipTexts chip_texts(ShownScreen& s)
{
    ChipTexts texts;
    for (QFrame* chip : s.screen->findChildren<QFrame*>("chip")) {
        if (!chip->isVisible())
            continue;
        texts.tips.push_back(chip->toolTip().toStdString());
        for (QLabel* name : chip->findChildren<QLabel*>())
            if (!name->text().isEmpty())
                texts.shown.push_back(name->text().toStdString());
    }
    return texts;
}

TEST(MainScreen, ChipsThatDoNotFitEndInAnEllipsisTheCurrentOneWholeFirst)
{
    const std::vector<std::string> names = { "Ranger les jouets", "Brosser les dents", "Se laver les mains",
        "Mettre le pyjama", "Boire un verre d'eau", "Lire une histoire", "Faire un gros câlin", "Éteindre la lumière" };
    Cfg cfg;
    cfg.routine_on = true;
    for (const std::string& name : names)
        cfg.routine.push_back({ name, 300, "" });
    ShownScreen s({ 1280, 800 }, cfg);
    for (int current : { 0, 4 }) {
        SCOPED_TRACE(current);
        s.run(0.05);
        s.shot("chips-eight-step" + std::to_string(current + 1) + "-1280x800");
        const ChipTexts texts = chip_texts(s);
        // Fatal, because the checks below index shown by step number.
        ASSERT_EQ(texts.shown.size(), names.size());
        EXPECT_EQ(texts.tips, names);
        EXPECT_EQ(texts.shown[size_t(current)], names[size_t(current)]);
        int cut = 0;
        for (size_t i = 0; i < names.size(); ++i) {
            if (texts.shown[i] == names[i])
                continue;
            ++cut;
            // Sizes here are in bytes, and the ellipsis takes three in UTF-8. What remains without
            // it must begin the full name: "Ranger les…" leaves "Ranger les", which "Ranger les
            // jouets" starts with.
            const std::string ellipsis = "…";
            ASSERT_TRUE(texts.shown[i].ends_with(ellipsis)) << texts.shown[i];
            EXPECT_TRUE(names[i].starts_with(texts.shown[i].substr(0, texts.shown[i].size() - ellipsis.size())));
        }
        // Without at least one shortened name, the ellipsis checks above would have been skipped
        // for every chip.
        EXPECT_GT(cut, 0) << "eight names of that length do not fit 1280 px";
        auto* row = s.find<QWidget>("steps_row");
        ASSERT_NE(row, nullptr);
        for (QFrame* chip : s.screen->findChildren<QFrame*>("chip"))
            EXPECT_TRUE(row->rect().contains(QRect(chip->mapTo(row, QPoint(0, 0)), chip->size())));
        // Four steps on take the first round from index 0 to 4. After the second round they stop
        // at the last step, index 7, with no checks left to disturb.
        for (int k = 0; k < 4; ++k)
            s.key(Qt::Key_N);
    }
}

TEST(MainScreen, AChipShowsDoneOnlyWhileItsStepIsDone)
{
    Cfg cfg;
    cfg.routine_on = true;
    cfg.routine = { { "Ranger", 30, "" }, { "Dormir", 30, "" } };
    ShownScreen s({ 1280, 800 }, cfg);
    // Counts the labels that hold a pixmap, hidden ones included, so a star has to be taken out of
    // its chip and not merely hidden.
    auto stars = [&] {
        int n = 0;
        for (QFrame* chip : s.screen->findChildren<QFrame*>("chip"))
            for (QLabel* l : chip->findChildren<QLabel*>())
                n += !l->pixmap().isNull();
        return n;
    };
    s.key(Qt::Key_N);
    s.key(Qt::Key_Space);
    s.run(31);
    ASSERT_TRUE(s.logic().finished());
    // The first step was passed over with N and never ran, yet it counts as done like the one that
    // finished.
    EXPECT_EQ(stars(), 2);
    // Adding a minute to a finished step makes it ready again, which must take back its star and
    // leave that of the first step.
    s.key(Qt::Key_Up);
    s.run(0.05);
    EXPECT_EQ(stars(), 1) << "the last step is ready again";
    EXPECT_EQ(s.logic().chips()[1].state, TimerLogic::ChipState::Current);
}

// On a screen 480 px high the ready text takes two lines that the window has no room for, and the
// running text one line that it has room for: the subtitle shows while it runs and hides again
// once it is ready.
TEST(MainScreen, TheSubtitleShowsOrHidesAsItsTextChangesItsLines)
{
    for (int width : { 500, 640 }) {
        ShownScreen s({ width, 600 }, Cfg());
        // Qt holds a resize to the window's minimum size, so the minimum is lowered first;
        // otherwise the window might not get down to 480 px.
        s.screen->setMinimumSize(window_minimum({ width, 480 }));
        s.screen->resize(width, 480);
        s.run(0.1);
        auto* sub = s.find<QLabel>("sub_label");
        EXPECT_FALSE(sub->isVisible()) << width << " px, ready: " << sub->text().toStdString();
        s.key(Qt::Key_Space);
        s.run(0.1);
        EXPECT_TRUE(sub->isVisible()) << width << " px, running: " << sub->text().toStdString();
        s.key(Qt::Key_R);
        s.run(0.1);
        EXPECT_FALSE(sub->isVisible()) << width << " px, ready again: " << sub->text().toStdString();
    }
}
