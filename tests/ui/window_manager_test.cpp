// Whether a window manager runs, as the X server's root window says: a manager marks it with a
// window of its own that names itself; one that ended leaves the root's mark behind.
#include "qt_app.h"
#include "ui/window_manager.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

xcb_atom_t intern(xcb_connection_t* x, const char* name)
{
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(x, xcb_intern_atom(x, false, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A client of the test's X server of its own, as a window manager is: what it marks is done on
// the server once the call returns, and what it made goes with it when it ends.
struct Client {
    Client()
        : x(xcb_connect(nullptr, nullptr))
        , root(xcb_setup_roots_iterator(xcb_get_setup(x)).data->root)
        , check(intern(x, "_NET_SUPPORTING_WM_CHECK"))
    {
    }
    ~Client() { end(); }

    xcb_window_t new_window()
    {
        const xcb_window_t w = xcb_generate_id(x);
        xcb_create_window(x, XCB_COPY_FROM_PARENT, w, root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
            XCB_COPY_FROM_PARENT, 0, nullptr);
        return w;
    }
    void mark(xcb_window_t on, xcb_window_t named)
    {
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, on, check, XCB_ATOM_WINDOW, 32, 1, &named);
        sync();
    }
    void unmark(xcb_window_t on)
    {
        xcb_delete_property(x, on, check);
        sync();
    }
    // A round trip: the server has done all that was asked before.
    void sync() { std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); }
    void end()
    {
        if (!x)
            return;
        xcb_disconnect(x);
        x = nullptr;
    }

    xcb_connection_t* x;
    xcb_window_t root;
    xcb_atom_t check;
};

} // namespace

TEST(WindowManager, OnlyAMarkWhoseWindowNamesItselfIsARunningManager)
{
    qt_app();
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        GTEST_SKIP() << "not on X11: a compositor always runs";
    Client manager;
    ASSERT_EQ(xcb_connection_has_error(manager.x), 0);
    // The root's mark goes with the test, whatever it found.
    struct Unmark {
        ~Unmark()
        {
            Client c;
            c.unmark(c.root);
        }
    } unmark;
    ASSERT_FALSE(window_manager_runs()) << "the test's X server has a window manager of its own";

    const xcb_window_t own = manager.new_window();
    manager.mark(own, own);
    manager.mark(manager.root, own);
    EXPECT_TRUE(window_manager_runs()) << "a manager's own window, naming itself";

    manager.unmark(own);
    EXPECT_FALSE(window_manager_runs()) << "the window named no longer names itself";

    const xcb_window_t other = manager.new_window();
    manager.mark(own, other);
    EXPECT_FALSE(window_manager_runs()) << "the window named names another";

    manager.mark(own, own);
    ASSERT_TRUE(window_manager_runs());
    // The manager ended: its windows are gone, the root's mark stays, naming one of them.
    manager.end();
    EXPECT_TRUE(QTest::qWaitFor([] { return !window_manager_runs(); }, 20000)) << "the window named is gone";
}
