// Whether a window manager runs, as the X server's root window says: a manager marks it with a
// window of its own that names itself; one that ended leaves the root's mark behind.
#include "qt_app.h"
#include "ui/window_manager.h"
#include "x_client.h"

#include <gtest/gtest.h>

namespace {

// A window manager's mark: on `on`, the window `named`.
struct Manager : XClient {
    void mark(xcb_window_t on, xcb_window_t named)
    {
        set(on, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 32, 1, &named);
    }
    void unmark(xcb_window_t on) { remove(on, atom("_NET_SUPPORTING_WM_CHECK")); }
};

} // namespace

TEST(WindowManager, OnlyAMarkWhoseWindowNamesItselfIsARunningManager)
{
    qt_app();
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        GTEST_SKIP() << "not on X11: a compositor always runs";
    Manager manager;
    ASSERT_EQ(xcb_connection_has_error(manager.x), 0);
    // The root's mark goes with the test, whatever it found.
    struct Unmark {
        ~Unmark()
        {
            Manager after;
            after.unmark(after.root);
        }
    } unmark;
    ASSERT_FALSE(window_manager_runs()) << "the test's X server has a window manager of its own";

    const xcb_window_t own = manager.new_window();
    manager.mark(own, own);
    manager.mark(manager.root, own);
    EXPECT_TRUE(window_manager_runs()) << "a manager's own window, naming itself";

    manager.unmark(own);
    EXPECT_FALSE(window_manager_runs()) << "the window named no longer names itself";

    manager.mark(own, manager.new_window());
    EXPECT_FALSE(window_manager_runs()) << "the window named names another";

    manager.mark(own, own);
    ASSERT_TRUE(window_manager_runs());
    // The manager ended: its windows are gone, the root's mark stays, naming one of them.
    manager.end();
    EXPECT_TRUE(QTest::qWaitFor([] { return !window_manager_runs(); }, 20000)) << "the window named is gone";
}
