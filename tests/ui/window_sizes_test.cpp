// The main screen in each layout and the settings dialog on each page, at the large, the small
// and the narrowest window: every control stands inside the window (or, in the dialog, inside
// the width of its scroll area) and is wide enough for its text; a routine chip or a closed
// theme menu too narrow for its name shows it cut with "…", and the open list shows every theme
// whole. Each screen is kept as a picture when MIRABOUCHE_SCREENSHOTS names a folder.
#include "screen_fixture.h"
#include "server_process.h"
#include "ui/drop_down_menu.h"
#include "ui/frame_fit.h"
#include "ui/settings_dialog.h"
#include "ui/window_manager.h"
#include "x_client.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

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

// Where a control must stand: wholly inside the room, or within its sides (in a scroll area).
enum class Inside { Whole, Sides };

// Whether w, at `at` in root, shows whole: in a scroll area under root, where scrolling brings it
// into view, or inside the room and each of its parents up to root.
bool shows_whole(const QWidget* w, const QWidget* root, QRect at, QRect room)
{
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    if (!room.contains(at))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (!QRect(p->mapTo(root, QPoint(0, 0)), p->size()).contains(at))
            return false;
    return true;
}

// The controls under root that show, each one inside `room` (in root's coordinates) and
// readable; a list of the faults, empty when everything fits.
std::vector<std::string> misfits(const QWidget* root, QRect room, Inside inside)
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
        else if (inside == Inside::Whole && !shows_whole(w, root, at, room))
            faults.push_back(
                describe(w) + " is cut, at y " + std::to_string(at.top()) + " to " + std::to_string(at.bottom()));
        else if (!readable(w))
            faults.push_back(describe(w) + " is " + std::to_string(w->width()) + " px wide for "
                + std::to_string(w->sizeHint().width()));
    }
    return faults;
}

// The rows of the main column that overlap one another: the top row, the picture, the chips, the
// time, the subtitle and the buttons each keep a place of their own.
std::vector<std::string> overlapping_rows(const QWidget* screen)
{
    const QLayout* column = screen->findChild<QWidget*>(QStringLiteral("view"))->parentWidget()->layout();
    std::vector<std::string> faults;
    for (int i = 0; i < column->count(); ++i)
        for (int j = i + 1; j < column->count(); ++j) {
            const QLayoutItem* a = column->itemAt(i);
            const QLayoutItem* b = column->itemAt(j);
            if (!a->isEmpty() && !b->isEmpty() && a->geometry().intersects(b->geometry()))
                faults.push_back("row " + std::to_string(i) + " overlaps row " + std::to_string(j));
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

// The routine's chips that show under root, left to right.
std::vector<const QFrame*> shown_chips(const QWidget* root)
{
    std::vector<const QFrame*> chips;
    for (const QFrame* chip : root->findChildren<QFrame*>(QStringLiteral("chip")))
        if (chip->isVisibleTo(root))
            chips.push_back(chip);
    std::sort(chips.begin(), chips.end(), [](const QFrame* a, const QFrame* b) { return a->x() < b->x(); });
    return chips;
}

// The routine's chips, left to right, whose names are shortened badly; a chip without the room
// for three letters shows its step's number.
std::vector<std::string> misread_chips(const QWidget* root)
{
    const std::vector<const QFrame*> chips = shown_chips(root);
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
            EXPECT_EQ(misfits(s.screen.get(), s.screen->rect(), Inside::Whole), std::vector<std::string> {}) << name;
            EXPECT_EQ(overlapping_rows(s.screen.get()), std::vector<std::string> {}) << name;
            EXPECT_EQ(misread_chips(s.screen.get()), std::vector<std::string> {}) << name;
        }
}

// The buttons under root that show with their icon and caption cut.
std::vector<std::string> cut_captions(const QWidget* root)
{
    std::vector<std::string> faults;
    for (const QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(root) && !readable(b))
            faults.push_back(describe(b) + " is " + std::to_string(b->width()) + " px wide");
    return faults;
}

// Between the widths where the side panel cannot show and where it has room to spare, the panel
// gives way before any caption of the main column or of itself is cut.
TEST(WindowSizes, TheLibreLayoutCutsNoCaptionAtAnyWidth)
{
    ShownScreen s({ 500, 700 }, with_routine("libre"));
    for (int width = 500; width <= 900; ++width) {
        s.screen->resize(width, 700);
        s.run(1.0 / 60);
        ASSERT_EQ(s.screen->width(), width);
        EXPECT_EQ(cut_captions(s.screen.get()), std::vector<std::string> {}) << width << " px wide";
    }
}

// The width a label's text takes: its advance, and the ink of its first and last letters that
// stands out of it.
int text_width(const QLabel* label)
{
    const QFontMetrics fm = label->fontMetrics();
    const QString text = label->text();
    return fm.horizontalAdvance(text) + std::max(0, -fm.leftBearing(text.front()))
        + std::max(0, -fm.rightBearing(text.back()));
}

// The names of the routine's chips under root that are narrower than the text they show.
std::vector<std::string> cut_chip_names(const QWidget* root)
{
    std::vector<std::string> faults;
    for (const QFrame* chip : shown_chips(root))
        for (const QLabel* name : chip->findChildren<QLabel*>())
            if (!name->text().isEmpty() && name->contentsRect().width() < text_width(name))
                faults.push_back(describe(name) + " is " + std::to_string(name->contentsRect().width())
                    + " px wide for " + std::to_string(text_width(name)));
    return faults;
}

// In each layout, from the narrowest window to one where the names have room, each chip shows its
// name whole or shortened, and all of what it shows, as soon as the window has its width.
TEST(WindowSizes, EveryChipShowsAllOfItsNameAtAnyWidth)
{
    for (const char* layout : { "classique", "libre", "epure" }) {
        ShownScreen s({ 500, 700 }, with_routine(layout));
        for (int width = 500; width <= 900; ++width) {
            s.screen->resize(width, 700);
            s.run(1.0 / 60);
            ASSERT_EQ(s.screen->width(), width);
            const std::string where = std::string(layout) + " at " + std::to_string(width) + " px wide";
            ASSERT_EQ(shown_chips(s.screen.get()).size(), 7u) << where;
            EXPECT_EQ(cut_chip_names(s.screen.get()), std::vector<std::string> {}) << where;
            EXPECT_EQ(misread_chips(s.screen.get()), std::vector<std::string> {}) << where;
        }
    }
}

// The dialog, opened on each page in turn: its head and its page fit the panel's width; each
// page is kept as pictures at its top and at its end, named after `where`.
void check_dialog_pages(ShownScreen& s, SettingsDialog* dialog, const std::string& where)
{
    dialog->toggle();
    ASSERT_TRUE(wait_until([&] { return dialog->panel()->isVisible(); }));
    for (const char* page : { "themes", "styles", "timer", "options" }) {
        dialog->modal_tab(page, false);
        s.run(0.1);
        const std::string name = "dialog-" + std::string(page) + "-" + where;
        s.shot(name);
        EXPECT_EQ(misfits(dialog->panel(), dialog->panel()->contentsRect(), Inside::Sides), std::vector<std::string> {})
            << name << ": the head";
        QWidget* viewport = dialog->scroll()->viewport();
        EXPECT_EQ(misfits(dialog->scroll()->widget(), viewport->rect(), Inside::Sides), std::vector<std::string> {})
            << name;
        EXPECT_EQ(misread_menus(dialog->scroll()->widget()), std::vector<std::string> {}) << name;
        QScrollBar* bar = dialog->scroll()->verticalScrollBar();
        if (bar->maximum() > 0) {
            bar->setValue(bar->maximum());
            s.run(0.05);
            s.shot(name + "-end");
        }
    }
}

TEST(WindowSizes, EveryDialogPageIsReachableAndReadableDownToTheNarrowestWindow)
{
    for (QSize size : SIZES) {
        ShownScreen s(size, with_routine("classique"));
        auto* dialog = s.screen->findChild<SettingsDialog*>();
        check_dialog_pages(s, dialog, size_name(size));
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

// --- screens of their own ---

// A screen for one run of this test binary: an X server of that size in pixels, the desktop's
// scale over it, and a window manager when the test needs one or the machine has one.
struct Desk {
    QSize pixels;
    double scale;
};

std::string desk_name(const Desk& d)
{
    return size_name(d.pixels) + "-scale" + QString::number(d.scale).toStdString();
}

// Set in the run on a desk: the desk's name, and whether a window manager frames its windows.
constexpr const char* DESK_VARIABLE = "MIRABOUCHE_TEST_DESK";
constexpr const char* MANAGED_VARIABLE = "MIRABOUCHE_TEST_DESK_MANAGED";

bool have_window_manager()
{
    return !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty();
}

// Runs the current test again in a process of its own with that environment; how it went wrong
// and its output, else nothing.
std::string rerun_current_test(const QProcessEnvironment& env)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name()) });
    const bool ended = run.waitForFinished(240000);
    if (ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
        return {};
    const std::string how = !ended ? "did not end" : run.exitStatus() == QProcess::CrashExit ? "crashed" : "failed";
    return "the run " + how + ":\n" + run.readAll().toStdString();
}

// Starts openbox as `manager` on the display that env names, its settings and logs in `home`;
// what went wrong, else nothing once it runs.
std::string start_window_manager(ServerProcess& manager, QProcessEnvironment env, const TempFolder& home)
{
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(home.path.string()));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), QString::fromStdString(home.path.string()));
    manager.setProcessEnvironment(env);
    manager.setStandardOutputFile(QProcess::nullDevice());
    manager.setStandardErrorFile(QProcess::nullDevice());
    // It says it is ready by touching a file.
    const QString ready = QString::fromStdString((home.path / "ready").string());
    manager.start(QStringLiteral("openbox"), { "--sm-disable", "--startup", "touch " + ready });
    if (!QTest::qWaitFor([&] { return QFile::exists(ready); }, 30000))
        return "openbox did not start";
    return {};
}

// The display that env names, by its number.
QString display_number(const QProcessEnvironment& env)
{
    return env.value(QStringLiteral("DISPLAY")).mid(1);
}

// Starts an X server as `server`, with its settings and logs in `home`, and names its display in
// env; what went wrong, else nothing once it takes clients.
using StartServer = std::function<std::string(ServerProcess& server, QProcessEnvironment& env, const TempFolder& home)>;

// Xvfb, with one screen of that many pixels.
StartServer xvfb(QSize pixels)
{
    return [pixels](ServerProcess& server, QProcessEnvironment& env, const TempFolder&) -> std::string {
        server.setStandardErrorFile(QProcess::nullDevice());
        const QString screen = QString::fromStdString(size_name(pixels)) + "x24";
        // The server writes its display's number once it takes clients.
        server.start(QStringLiteral("Xvfb"), { "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp" });
        if (!server.waitForReadyRead(30000))
            return "Xvfb did not start";
        env.insert(QStringLiteral("DISPLAY"), ":" + QString::fromLatin1(server.readLine()).trimmed());
        return {};
    };
}

// Whether the X server that ran as `pid` on that display left its socket or its lock file behind.
// A server started meanwhile by a test that runs beside may take the display once it is free.
bool left_behind(const QString& display, qint64 pid)
{
    QFile lock("/tmp/.X" + display + "-lock");
    const bool locked = lock.open(QIODevice::ReadOnly);
    const qint64 holder = locked ? lock.readAll().trimmed().toLongLong() : 0;
    if (locked && holder == pid)
        return true;
    const bool held = locked && holder > 0 && ::kill(pid_t(holder), 0) == 0;
    return !held && QFile::exists("/tmp/.X11-unix/X" + display);
}

// Runs the current test again in a process of its own on the X server that `start` starts,
// named `desk` there, at that desktop scale and under a window manager when managed; its output
// when it failed, else nothing. The manager and the server end as a session's do, and take their
// sockets with them.
std::string run_on_server(const StartServer& start, const std::string& desk, double scale, bool managed)
{
    qt_app();
    TempFolder home;
    ServerProcess server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (std::string fault = start(server, env, home); !fault.empty())
        return fault;
    const qint64 pid = server.processId();
    std::string output;
    {
        ServerProcess manager;
        if (managed)
            if (std::string fault = start_window_manager(manager, env, home); !fault.empty())
                return fault;
        QProcessEnvironment run = env;
        run.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        run.insert(DESK_VARIABLE, QString::fromStdString(desk));
        run.insert(MANAGED_VARIABLE, managed ? "1" : "0");
        output = rerun_current_test(run);
    }
    server.end();
    // A server that comes after makes its socket a moment before its lock.
    if (!QTest::qWaitFor([&] { return !left_behind(display_number(env), pid); }, 10000))
        output += "the X server left its socket or its lock behind\n";
    return output.empty() ? output : "on " + desk + ":\n" + output;
}

// Runs the current test again on an X server of the desk's size and scale.
std::string run_on_desk(const Desk& desk, bool managed)
{
    return run_on_server(xvfb(desk.pixels), desk_name(desk), desk.scale, managed);
}

// Where the window stands, framed, in the free area of its screen.
std::string placed(QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect area = window->screen()->availableGeometry();
    return "the window " + size_name(window->size()) + " framed at " + std::to_string(frame.x()) + ","
        + std::to_string(frame.y()) + " " + size_name(frame.size()) + " in the area at " + std::to_string(area.x())
        + "," + std::to_string(area.y()) + " " + size_name(area.size());
}

// Whether the window and its frame (once a window manager has put one around it) stand inside
// its screen's free area.
bool fits_its_screen(QWidget* window, bool managed)
{
    return (!managed || window->frameGeometry() != window->geometry())
        && window->screen()->availableGeometry().contains(window->frameGeometry());
}

// On the desk this run was started on: the window, opened as the app opens it in each layout,
// has its frame inside the screen's free area and every control inside itself, and the dialog
// over it fits too.
void check_desk(const std::string& desk, bool managed)
{
    for (const char* layout : { "classique", "libre", "epure" }) {
        ShownScreen s(ShownScreen::AsTheAppStarts {}, with_routine(layout));
        QWidget* window = s.screen.get();
        const QRect area = window->screen()->availableGeometry();
        // The window manager's frame comes a little after the show, and the fit after it.
        auto fitted = [&] { return fits_its_screen(window, managed); };
        EXPECT_TRUE(QTest::qWaitFor(fitted, 20000))
            << desk << " " << layout << ": the frame stands at " << window->frameGeometry().x() << ","
            << window->frameGeometry().y() << " " << size_name(window->frameGeometry().size()) << " in "
            << size_name(area.size());
        if (managed) {
            // Moved as a person would move it, partly past the area's edge, it stays there.
            const QRect fitted_frame = window->frameGeometry();
            window->move(fitted_frame.topLeft() + QPoint(40, 40));
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return window->frameGeometry().topLeft() != fitted_frame.topLeft(); }, 20000));
            EXPECT_EQ(window->frameGeometry(), fitted_frame.translated(40, 40)) << desk << " " << layout;
            window->move(fitted_frame.topLeft());
        }
        s.run(0.1);
        const std::string name = "main-" + std::string(layout) + "-" + desk;
        s.shot(name);
        EXPECT_EQ(misfits(window, window->rect(), Inside::Whole), std::vector<std::string> {}) << name;
        EXPECT_EQ(overlapping_rows(window), std::vector<std::string> {}) << name;
        EXPECT_EQ(misread_chips(window), std::vector<std::string> {}) << name;
        if (std::string(layout) == "classique")
            check_dialog_pages(s, s.screen->findChild<SettingsDialog*>(), desk);
    }
}

// Runs the test's checks on each desk, or, in the run on a desk, on that desk.
void on_desks(std::initializer_list<Desk> desks, bool managed, void (*check)(const std::string&, bool) = check_desk)
{
    if (const char* desk = std::getenv(DESK_VARIABLE)) {
        // Named apart, so that the pictures of a desk with and without a window manager are kept both.
        const bool managed_here = std::string(std::getenv(MANAGED_VARIABLE)) == "1";
        check(desk + std::string(managed_here ? "" : "-unframed"), managed_here);
        return;
    }
    for (const Desk& desk : desks)
        EXPECT_EQ(run_on_desk(desk, managed), "");
}

// A title bar is not counted in the free area: once framed, the window is fitted into it.
TEST(WindowSizes, TheFrameFitsTheFreeAreaUnderAWindowManager)
{
    if (!have_window_manager())
        GTEST_SKIP() << "no window manager (openbox) on this machine";
    on_desks({ { { 1024, 600 }, 1 }, { { 1366, 768 }, 1 } }, true);
}

// The least screen the app is made for, and laptop and large screens at a desktop scale of 1.5
// and 2 (free areas of 640×480, 910×512 and 960×540 scaled units), framed by a window manager,
// and without one.
constexpr std::initializer_list<Desk> SMALL_AND_SCALED
    = { { { 640, 480 }, 1 }, { { 1366, 768 }, 1.5 }, { { 1920, 1080 }, 2 } };

TEST(WindowSizes, EveryButtonShowsOnSmallAndScaledScreens)
{
    if (!have_window_manager())
        GTEST_SKIP() << "no window manager (openbox) on this machine";
    on_desks(SMALL_AND_SCALED, true);
}

TEST(WindowSizes, EveryButtonShowsOnSmallAndScaledScreensWithoutAWindowManager)
{
    on_desks(SMALL_AND_SCALED, false);
}

// The window and the whole screen as the X server shows them: equal where the window covers
// what it should.
void expect_shown_at(QWidget* window, QRect where, const std::string& when)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == where; }, 20000))
        << when << ": the window stands at " << window->x() << "," << window->y() << " " << size_name(window->size());
    QTest::qWait(100);
    QScreen* screen = window->screen();
    const QImage whole = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage own = screen->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(whole.copy(where) == own) << when << ": the screen does not show the window there";
}

// Where a person put the window, on a screen without a window manager.
const QRect WINDOWED(60, 24, 800, 640);

void put_windowed(QWidget* window, const std::string& desk)
{
    ASSERT_FALSE(window_manager_runs()) << desk;
    window->setGeometry(WINDOWED);
    expect_shown_at(window, WINDOWED, "windowed");
}

// No window manager answers the ask for full screen: the window takes the screen itself, and
// gives back its size and place; the dialog's check says which it is.
void check_full_screen(const std::string& desk, bool)
{
    ShownScreen s(ShownScreen::AsTheAppStarts {}, Cfg());
    QWidget* window = s.screen.get();
    put_windowed(window, desk);
    const QRect windowed = WINDOWED;
    auto* dialog = s.screen->findChild<SettingsDialog*>();
    QCheckBox* check = dialog->check("fullscreen");
    const QRect screen = window->screen()->geometry();

    s.key(Qt::Key_F11);
    expect_shown_at(window, screen, "after F11");
    EXPECT_TRUE(check->isChecked());
    s.key(Qt::Key_F11);
    expect_shown_at(window, windowed, "after F11 twice");
    EXPECT_FALSE(check->isChecked());

    dialog->toggle();
    ASSERT_TRUE(wait_until([&] { return dialog->panel()->isVisible(); }));
    dialog->modal_tab("options", false);
    s.run(0.1);
    QTest::mouseClick(check, Qt::LeftButton);
    expect_shown_at(window, screen, "after the check");
    EXPECT_TRUE(check->isChecked());
    // The first Escape closes the dialog, the second leaves full screen.
    s.key(Qt::Key_Escape);
    ASSERT_TRUE(wait_until([&] { return !dialog->shown(); }));
    s.key(Qt::Key_Escape);
    expect_shown_at(window, windowed, "after Escape");
    EXPECT_FALSE(check->isChecked());
}

TEST(WindowSizes, FullScreenFillsTheScreenWithoutAWindowManager)
{
    on_desks({ { { 1280, 800 }, 1 } }, false, check_full_screen);
}

// A window manager that starts after the window has opened frames it where it stands, and the
// person's moves are theirs: the window goes where it is moved and keeps its size.
void check_late_window_manager(const std::string& desk, bool)
{
    ShownScreen s(ShownScreen::AsTheAppStarts {}, Cfg());
    QWidget* window = s.screen.get();
    s.run(0.1);
    // Opened as it stays: its first paint, which a busy machine may hold back, ended the watch.
    const auto watched = [window] {
        return std::ranges::any_of(window->children(), [](QObject* o) { return dynamic_cast<FrameFit*>(o); });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watched(); }, 20000)) << desk << ": the window never settled";
    const QSize opened = window->size();
    TempFolder home;
    ServerProcess manager;
    ASSERT_EQ(start_window_manager(manager, QProcessEnvironment::systemEnvironment(), home), "");
    // The window's own frame: the widget learns of a frame put around it where it stands only
    // when it next moves.
    auto frame = [&] { return window->windowHandle()->frameGeometry(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame() != window->geometry(); }, 20000))
        << desk << ": openbox did not frame the window";
    // Moved, and moved again once the window knows its frame: it stays where it went, which is
    // where it was put give or take its frame (Qt places a window by the frame it knew before).
    const QMargins margins = window->windowHandle()->frameMargins();
    QPoint moved;
    const auto near
        = [&](QPoint to) { return (frame().topLeft() - to).manhattanLength() <= margins.left() + margins.top(); };
    for (const QPoint to : { QPoint(40, 40), QPoint(100, 30) }) {
        window->move(to);
        // Qt takes a move for done before the window manager has answered it, and a manager
        // still settling in may first echo the place it knew: the window ends where it was moved.
        ASSERT_TRUE(QTest::qWaitFor([&] { return near(to); }, 20000)) << desk;
        s.run(0.25);
        EXPECT_TRUE(QTest::qWaitFor([&] { return near(to); }, 20000))
            << desk << ": moved to " << to.x() << "," << to.y() << ", the frame stands at " << frame().x() << ","
            << frame().y();
        moved = frame().topLeft();
    }
    s.run(0.2);
    EXPECT_EQ(frame().topLeft(), moved) << desk << ": the frame went on to " << frame().x() << "," << frame().y();
    EXPECT_EQ(window->size(), opened) << desk;
}

TEST(WindowSizes, AWindowManagerThatStartsLateLeavesThePersonsMoveAlone)
{
    if (!have_window_manager())
        GTEST_SKIP() << "no window manager (openbox) on this machine";
    on_desks({ { { 1366, 768 }, 1 } }, false, check_late_window_manager);
}

// A window manager that starts while the window is full screen without one knows nothing of
// the size the window had: the window asks for it again as it leaves full screen.
void check_full_screen_then_late_window_manager(const std::string& desk, bool)
{
    ShownScreen s(ShownScreen::AsTheAppStarts {}, Cfg());
    QWidget* window = s.screen.get();
    put_windowed(window, desk);
    const QRect windowed = WINDOWED;
    s.key(Qt::Key_F11);
    expect_shown_at(window, window->screen()->geometry(), "after F11");
    TempFolder home;
    ServerProcess manager;
    ASSERT_EQ(start_window_manager(manager, QProcessEnvironment::systemEnvironment(), home), "");
    ASSERT_TRUE(QTest::qWaitFor(window_manager_runs, 20000)) << desk;
    // The manager has taken the window once it has put it into a window of its own.
    xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto managed = [&] {
        xcb_query_tree_reply_t* tree
            = xcb_query_tree_reply(x, xcb_query_tree(x, xcb_window_t(window->winId())), nullptr);
        const bool taken = tree && tree->parent != tree->root;
        std::free(tree);
        return taken;
    };
    ASSERT_TRUE(QTest::qWaitFor(managed, 20000)) << desk << ": openbox did not take the window";
    // And holds it full screen, as the window's state says where a manager runs.
    const auto held_full_screen = [&] {
        const xcb_atom_t state = x11_atom(x, "_NET_WM_STATE");
        const xcb_atom_t full = x11_atom(x, "_NET_WM_STATE_FULLSCREEN");
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            x, xcb_get_property(x, false, xcb_window_t(window->winId()), state, XCB_ATOM_ATOM, 0, 32), nullptr);
        bool held = false;
        if (reply && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            held = std::find(atoms, atoms + xcb_get_property_value_length(reply) / 4, full)
                != atoms + xcb_get_property_value_length(reply) / 4;
        }
        std::free(reply);
        return held && window->isFullScreen() && window->geometry() == window->screen()->geometry();
    };
    EXPECT_TRUE(QTest::qWaitFor(held_full_screen, 20000))
        << desk << ": openbox took the window out of full screen; " << placed(window);
    s.run(0.1);
    s.key(Qt::Key_F11);
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !window->isFullScreen() && window->size() == windowed.size() && fits_its_screen(window, true); },
        20000))
        << desk << ": after F11 under the manager (full screen " << window->isFullScreen() << "), the window stands at "
        << window->x() << "," << window->y() << " " << size_name(window->size()) << " framed at "
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << size_name(window->frameGeometry().size()) << " in " << size_name(area.size());
}

TEST(WindowSizes, FullScreenGivesBackTheWindowsSizeWhenAWindowManagerStartedMeanwhile)
{
    if (!have_window_manager())
        GTEST_SKIP() << "no window manager (openbox) on this machine";
    on_desks({ { { 1280, 800 }, 1 } }, false, check_full_screen_then_late_window_manager);
}

// --- screens that change ---

// The window's counting goes on, whatever its screen does.
void expect_counting(ShownScreen& s, const std::string& when)
{
    const double before = s.logic().remaining();
    s.run(0.2);
    EXPECT_TRUE(s.logic().running()) << when;
    EXPECT_LT(s.logic().remaining(), before) << when;
}

// The window after a change of its screen, once it has followed it: its frame inside the free
// area and every control inside itself, its countdown running on; what the X server shows of
// it, kept as a picture.
QImage expect_following(ShownScreen& s, bool managed, const std::string& when, const std::string& picture)
{
    QWidget* window = s.screen.get();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fits_its_screen(window, managed); }, 20000))
        << when << ": " << placed(window);
    expect_counting(s, when);
    // And ends so, once the window manager has done what it does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fits_its_screen(window, managed); }, 20000))
        << when << ": " << placed(window);
    EXPECT_EQ(misfits(window, window->rect(), Inside::Whole), std::vector<std::string> {}) << when;
    return s.shot(picture);
}

// Why this machine cannot run an X server whose modes change (Xorg on its dummy driver, driven
// by xrandr), or nothing.
std::string no_dummy_server()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xorg")).isEmpty())
        return "no Xorg (xserver-xorg-core) on this machine";
    if (!QFile::exists(QStringLiteral("/usr/lib/xorg/modules/drivers/dummy_drv.so")))
        return "no dummy video driver for Xorg (xserver-xorg-video-dummy) on this machine";
    if (QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty())
        return "no xrandr (x11-xserver-utils) on this machine";
    if (geteuid() != 0)
        return "Xorg takes a configuration of its own only from root";
    return {};
}

// Runs xrandr on the display that env names; whether it did what it was asked.
bool xrandr(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess run;
    run.setProcessEnvironment(env);
    run.setStandardOutputFile(QProcess::nullDevice());
    run.setStandardErrorFile(QProcess::nullDevice());
    run.start(QStringLiteral("xrandr"), args);
    return run.waitForFinished(30000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

// Gives a monitor of the dummy driver a mode of that size, at that place of the X screen.
bool use_mode(
    int monitor, QSize size, QPoint at, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    const QString output = QStringLiteral("DUMMY%1").arg(monitor);
    const QString name = QString::fromStdString("desk-" + size_name(size));
    const int w = size.width();
    const int h = size.height();
    // Blanking that the driver's clock and the monitor's ranges take at 60 Hz.
    const int across = w + 160;
    const int down = h + 30;
    const QString clock = QString::number(across * down * 60 / 1e6, 'f', 2);
    const auto n = [](int v) { return QString::number(v); };
    // Made and added once; again, xrandr refuses, and the mode is there.
    xrandr({ "--newmode", name, clock, n(w), n(w + 48), n(w + 80), n(across), n(h), n(h + 3), n(h + 8), n(down) }, env);
    xrandr({ "--addmode", output, name }, env);
    return xrandr(
        { "--output", output, "--mode", name, "--pos", QStringLiteral("%1x%2").arg(at.x()).arg(at.y()) }, env);
}

// Xorg on its dummy driver, as a desktop of monitors side by side, the first one the primary:
// no input devices, no console of its own, room for the monitors in its framebuffer.
struct Monitor {
    QSize size;
    QPoint at;
};

StartServer dummy_xorg(std::vector<Monitor> monitors)
{
    return [monitors](ServerProcess& server, QProcessEnvironment& env, const TempFolder& home) -> std::string {
        const std::filesystem::path config = home.path / "xorg.conf";
        write_file(config,
            "Section \"ServerFlags\"\n  Option \"AutoAddDevices\" \"false\"\n  Option \"AutoAddGPU\" \"false\"\n"
            "  Option \"DontVTSwitch\" \"true\"\nEndSection\n"
            "Section \"Device\"\n  Identifier \"card\"\n  Driver \"dummy\"\n  VideoRam 256000\nEndSection\n"
            "Section \"Monitor\"\n  Identifier \"monitor\"\n  HorizSync 5.0 - 1000.0\n  VertRefresh 5.0 - 200.0\n"
            "EndSection\n"
            "Section \"Screen\"\n  Identifier \"screen\"\n  Device \"card\"\n  Monitor \"monitor\"\n"
            "  DefaultDepth 24\n  SubSection \"Display\"\n    Depth 24\n    Virtual 4000 2000\n  EndSubSection\n"
            "EndSection\n");
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start(QStringLiteral("Xorg"),
            { "-config", QString::fromStdString(config.string()), "-noreset", "-nolisten", "tcp", "-novtswitch",
                "-sharevts", "-logfile", QString::fromStdString((home.path / "xorg.log").string()), "-displayfd",
                "1" });
        if (!server.waitForReadyRead(30000))
            return "Xorg did not start on its dummy driver; its log:\n"
                + read_file(home.path / "xorg.log").value_or("(none)");
        env.insert(QStringLiteral("DISPLAY"), ":" + QString::fromLatin1(server.readLine()).trimmed());
        for (size_t i = 0; i < monitors.size(); ++i)
            if (!use_mode(int(i), monitors[i].size, monitors[i].at, env))
                return "xrandr could not give monitor " + std::to_string(i) + " its mode "
                    + size_name(monitors[i].size);
        return {};
    };
}

// Runs the test's checks on Xorg's dummy driver with those monitors, or, in that run, on them.
void on_monitors(const std::vector<Monitor>& monitors, bool managed, void (*check)(const std::string&, bool))
{
    if (std::getenv(DESK_VARIABLE))
        return on_desks({}, managed, check);
    if (const std::string missing = no_dummy_server(); !missing.empty())
        GTEST_SKIP() << missing;
    if (managed && !have_window_manager())
        GTEST_SKIP() << "no window manager (openbox) on this machine";
    std::string desk = "xorg";
    for (const Monitor& m : monitors)
        desk += "-" + size_name(m.size);
    EXPECT_EQ(run_on_server(dummy_xorg(monitors), desk, 1, managed), "");
}

// A projector plugged in: the screen goes from 1366×768 to 1024×768 and to 800×600 while the
// countdown runs, and back. The window fits each; full screen fills each and, left, gives back
// the window's size, as much of it as the screen then holds.
void check_projector(const std::string& desk, bool managed)
{
    ShownScreen s(ShownScreen::AsTheAppStarts {}, Cfg());
    QWidget* window = s.screen.get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fits_its_screen(window, managed); }, 20000))
        << desk << " as it opens: " << placed(window);
    s.logic().toggle_run();
    for (const QSize mode : { QSize(1024, 768), QSize(800, 600), QSize(1366, 768) }) {
        const std::string when = desk + " at " + size_name(mode);
        ASSERT_TRUE(use_mode(0, mode, { 0, 0 })) << when;
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen()->geometry().size() == mode; }, 20000)) << when;
        expect_following(s, managed, when, "projector-" + size_name(mode) + "-" + desk);
    }

    const QSize windowed = window->size();
    s.key(Qt::Key_F11);
    const auto filling = [&] { return window->isFullScreen() && window->geometry() == window->screen()->geometry(); };
    ASSERT_TRUE(QTest::qWaitFor(filling, 20000)) << desk << " in full screen: " << placed(window);
    ASSERT_TRUE(use_mode(0, { 1024, 768 }, { 0, 0 }));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window->screen()->geometry().size() == QSize(1024, 768) && filling(); }, 20000))
        << desk << " in full screen at 1024x768: " << placed(window);
    s.key(Qt::Key_F11);
    const auto given_back = [&] {
        const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
            window->geometry().top() - window->frameGeometry().top(),
            window->frameGeometry().right() - window->geometry().right(),
            window->frameGeometry().bottom() - window->geometry().bottom());
        const QSize room = window->screen()->availableGeometry().size().shrunkBy(frame);
        return !window->isFullScreen() && window->size() == windowed.boundedTo(room);
    };
    EXPECT_TRUE(QTest::qWaitFor(given_back, 20000))
        << desk << " out of full screen: " << placed(window) << ", " << size_name(windowed) << " before";
    expect_following(s, managed, desk + " out of full screen at 1024x768", "projector-windowed-" + desk);
}

TEST(WindowSizes, TheWindowFollowsAScreenThatChangesSize)
{
    on_monitors({ { { 1366, 768 }, { 0, 0 } } }, false, check_projector);
}

TEST(WindowSizes, TheWindowFollowsAScreenThatChangesSizeUnderAWindowManager)
{
    on_monitors({ { { 1366, 768 }, { 0, 0 } } }, true, check_projector);
}

// The monitor the window is on unplugged: the window comes whole onto the one that is left.
void check_unplugged(const std::string& desk, bool managed)
{
    ShownScreen s(ShownScreen::AsTheAppStarts {}, Cfg());
    QWidget* window = s.screen.get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fits_its_screen(window, managed); }, 20000))
        << desk << " as it opens: " << placed(window);
    const auto screens = QGuiApplication::screens();
    const auto second = std::ranges::find_if(screens, [](QScreen* sc) { return sc->geometry().x() > 0; });
    ASSERT_NE(second, screens.end()) << desk << ": one screen only";
    // Moved there as a person would move it.
    window->move((*second)->geometry().topLeft() + QPoint(200, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() == *second; }, 20000))
        << desk << ": the window did not go to the second screen: " << placed(window);
    s.logic().toggle_run();
    s.run(0.1);
    ASSERT_TRUE(xrandr({ "--output", "DUMMY1", "--off" })) << desk;
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::screens().size() == 1; }, 20000))
        << desk << ": the second screen did not go";
    expect_following(s, managed, desk + " with its second monitor unplugged", "unplugged-" + desk);
}

TEST(WindowSizes, TheWindowComesOntoTheScreenLeftWhenItsOwnIsUnplugged)
{
    on_monitors({ { { 1366, 768 }, { 0, 0 } }, { { 1920, 1080 }, { 1366, 0 } } }, false, check_unplugged);
}

TEST(WindowSizes, TheWindowComesOntoTheScreenLeftWhenItsOwnIsUnpluggedUnderAWindowManager)
{
    on_monitors({ { { 1366, 768 }, { 0, 0 } }, { { 1920, 1080 }, { 1366, 0 } } }, true, check_unplugged);
}

// The desktop's settings as a desktop hands them to its programs (XSETTINGS): here only the text
// scaling, Xft/DPI, which Qt takes for the screen's scale. Made before the application, which
// looks for them once, as it opens.
class DesktopSettings {
public:
    explicit DesktopSettings(int dpi)
        : m_window(m_desktop.new_window())
        , m_settings(m_desktop.atom("_XSETTINGS_SETTINGS"))
    {
        set_dpi(dpi);
        xcb_set_selection_owner(m_desktop.x, m_window, m_desktop.atom("_XSETTINGS_S0"), XCB_CURRENT_TIME);
        m_desktop.sync();
    }

    // As a desktop's text size setting does it.
    void set_dpi(int dpi)
    {
        ++m_serial;
        const std::string name = "Xft/DPI";
        std::string data;
        const auto card = [&](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                data += char((v >> (8 * i)) & 0xff);
        };
        card(0, 4); // little-endian, three bytes unused
        card(m_serial, 4);
        card(1, 4); // one setting
        card(0, 2); // an integer
        card(uint32_t(name.size()), 2);
        data += name;
        data.append((4 - name.size() % 4) % 4, '\0');
        card(m_serial, 4); // changed at this serial
        card(uint32_t(dpi * 1024), 4);
        m_desktop.set(m_window, m_settings, m_settings, 8, uint32_t(data.size()), data.data());
    }

private:
    XClient m_desktop;
    xcb_window_t m_window;
    xcb_atom_t m_settings;
    uint32_t m_serial = 0;
};

// The desktop's text scaling changed while the countdown runs, from 96 to 144 dots an inch and
// back: the window is laid out and painted whole at each scale, as it would have opened.
void check_new_scale(const std::string& desk, bool managed)
{
    DesktopSettings settings(96);
    ShownScreen s(ShownScreen::AsTheAppStarts {}, Cfg());
    QWidget* window = s.screen.get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fits_its_screen(window, managed); }, 20000))
        << desk << " as it opens: " << placed(window);
    s.logic().toggle_run();
    for (const int dpi : { 144, 96 }) {
        const std::string when = desk + " at " + std::to_string(dpi) + " dpi";
        settings.set_dpi(dpi);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->devicePixelRatio() == dpi / 96.0; }, 20000))
            << when << ": the scale stayed " << window->devicePixelRatio();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == window->windowHandle()->size(); }, 20000))
            << when << ": the window is " << size_name(window->size()) << " in a window system's "
            << size_name(window->windowHandle()->size());
        // What the X server shows is a whole painting of the window as it stands: nothing of the
        // scale before is left.
        const QImage shown = expect_following(s, managed, when, "scale-" + std::to_string(dpi) + "dpi-" + desk);
        const QImage painted = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == painted) << when << ": the screen shows " << size_name(shown.size()) << ", a painting "
                                      << size_name(painted.size());
    }
}

TEST(WindowSizes, TheWindowTakesANewDesktopScaleWhole)
{
    on_desks({ { { 1366, 768 }, 1 } }, false, check_new_scale);
}

TEST(WindowSizes, TheWindowTakesANewDesktopScaleWholeUnderAWindowManager)
{
    if (!have_window_manager())
        GTEST_SKIP() << "no window manager (openbox) on this machine";
    on_desks({ { { 1366, 768 }, 1 } }, true, check_new_scale);
}

// --- under a Wayland compositor ---

// Set in the run under the compositor.
constexpr const char* COMPOSITOR_VARIABLE = "MIRABOUCHE_TEST_COMPOSITOR";

// Why this machine cannot run the window under a Wayland compositor, or nothing.
std::string no_compositor()
{
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
        return "no Wayland compositor (weston) on this machine";
    const QString plugin
        = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqwayland-generic.so");
    if (!QFile::exists(plugin))
        return "no Qt Wayland platform (qt6-wayland) on this machine";
    return {};
}

// Runs the current test again in a process of its own, a client of a headless weston whose one
// output is that many pixels; its output when it failed, else nothing.
std::string run_on_compositor(QSize pixels)
{
    qt_app();
    // Its socket in a runtime folder of its own: compositors of tests that run at once never meet.
    TempFolder runtime;
    const QString runtime_path = QString::fromStdString(runtime.path.string());
    const QString socket = QStringLiteral("wayland-test");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_path);
    ServerProcess compositor;
    compositor.setProcessEnvironment(env);
    compositor.setStandardOutputFile(QProcess::nullDevice());
    compositor.setStandardErrorFile(QString::fromStdString((runtime.path / "weston.log").string()));
    compositor.start(QStringLiteral("weston"),
        { "--backend=headless-backend.so", "--no-config", "--idle-time=0", "--socket=" + socket,
            QStringLiteral("--width=%1").arg(pixels.width()), QStringLiteral("--height=%1").arg(pixels.height()) });
    if (!QTest::qWaitFor(
            [&] {
                return QFile::exists(runtime_path + "/" + socket + ".lock")
                    && QFile::exists(runtime_path + "/" + socket);
            },
            30000))
        return "weston did not start";

    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(COMPOSITOR_VARIABLE, QString::fromStdString(size_name(pixels)));
    const std::string output = rerun_current_test(env);
    return output.empty() ? output : "under weston at " + size_name(pixels) + ":\n" + output;
}

// Under the compositor: the window, with the title bar and borders that Qt draws around it,
// fits the output, in each layout, with every control inside itself.
void check_wayland_start(const std::string& output)
{
    for (const char* layout : { "classique", "libre", "epure" }) {
        ShownScreen s(ShownScreen::AsTheAppStarts {}, with_routine(layout));
        QWidget* window = s.screen.get();
        QWindow* handle = window->windowHandle();
        const QSize area = window->screen()->availableGeometry().size();
        auto fitted = [&] {
            const QSize outer = handle->frameGeometry().size();
            return !handle->frameMargins().isNull() && outer.width() <= area.width() && outer.height() <= area.height();
        };
        EXPECT_TRUE(QTest::qWaitFor(fitted, 20000))
            << output << " " << layout << ": with its decorations the window is "
            << size_name(handle->frameGeometry().size()) << " in " << size_name(area);
        s.run(0.1);
        EXPECT_EQ(misfits(window, window->rect(), Inside::Whole), std::vector<std::string> {})
            << output << " " << layout;
    }
}

TEST(WindowSizes, TheWindowWithItsDecorationsFitsAWaylandOutput)
{
    if (const char* output = std::getenv(COMPOSITOR_VARIABLE)) {
        check_wayland_start(output);
        return;
    }
    if (const std::string missing = no_compositor(); !missing.empty())
        GTEST_SKIP() << missing;
    EXPECT_EQ(run_on_compositor({ 1366, 768 }), "");
}

} // namespace
