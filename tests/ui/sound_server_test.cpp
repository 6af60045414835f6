#include "app_run.h"
#include "qt_app.h"
#include "x_client.h"

#include <QProcess>
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

// A sound server that takes every connection and never answers: the connections wait in its
// queue, and any of them that is taken is only read.
class SilentServer {
public:
    explicit SilentServer(const std::string& path)
    {
        m_listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        bound = m_listening >= 0 && bind(m_listening, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && listen(m_listening, 16) == 0;
    }
    ~SilentServer()
    {
        if (m_client >= 0)
            close(m_client);
        if (m_listening >= 0)
            close(m_listening);
    }

    // Takes the first connection, waiting for it until `end`.
    bool take_connection(Clock::time_point end)
    {
        pollfd p { m_listening, POLLIN, 0 };
        while (m_client < 0 && Clock::now() < end) {
            if (poll(&p, 1, 10) == 1)
                m_client = accept4(m_listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        }
        return m_client >= 0;
    }

    // Whether the connection taken is still open: its client still waits for an answer.
    bool still_waited_on()
    {
        char buffer[4096];
        while (true) {
            ssize_t n = recv(m_client, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0)
                continue;
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }

    bool bound = false;

private:
    int m_listening = -1;
    int m_client = -1;
};

// The app's top-level window, once the X server shows it; 0 when none is shown.
xcb_window_t shown_window(xcb_connection_t* x, const char* app_class)
{
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr), &free);
    if (!tree)
        return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr), &free);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> wm_class(
            xcb_get_property_reply(
                x, xcb_get_property(x, 0, children[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr),
            &free);
        if (!wm_class)
            continue;
        // WM_CLASS holds the instance name, a zero, and the class name.
        std::string names(static_cast<const char*>(xcb_get_property_value(wm_class.get())),
            size_t(xcb_get_property_value_length(wm_class.get())));
        if (names.find(app_class) != std::string::npos)
            return children[i];
    }
    return 0;
}

// What the window manager sends when a person closes the window.
void ask_to_close(XClient& x, xcb_window_t window)
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = x.atom("WM_PROTOCOLS");
    message.data.data32[0] = x.atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x.x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(x.x);
}

} // namespace

TEST(SoundServer, OneThatNeverAnswersHoldsNeitherTheWindowNorTheQuit)
{
    qt_app();
    void* pulse = dlopen("libpulse.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!pulse)
        GTEST_SKIP() << "no libpulse.so.0 here: OpenAL has no PulseAudio backend to reach a server with";
    dlclose(pulse);

    TempFolder folder;
    const std::string socket_path = (folder.path / "pulse").string();
    SilentServer server(socket_path);
    ASSERT_TRUE(server.bound) << socket_path;

    AppRun run({ { "DISPLAY", qEnvironmentVariable("DISPLAY") }, { "QT_QPA_PLATFORM", "xcb" },
        { "ALSOFT_CONF", QString() }, { "PULSE_COOKIE", QString() }, { "ALSOFT_DRIVERS", "pulse" },
        { "PULSE_SERVER", QString::fromStdString("unix:" + socket_path) } });
    QProcess& app = run.app;
    ASSERT_TRUE(app.waitForStarted());

    XClient x;
    ASSERT_FALSE(xcb_connection_has_error(x.x));
    // Generous for a loaded machine: what counts is that the server has not answered meanwhile.
    const auto end = Clock::now() + std::chrono::seconds(60);
    xcb_window_t window = 0;
    while (!(window = shown_window(x.x, "mirabouche")) && Clock::now() < end && app.state() == QProcess::Running)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(window, 0u) << "no window shown: " << app.readAllStandardError().toStdString();
    ASSERT_TRUE(server.take_connection(end)) << "the app never reached the sound server";
    EXPECT_TRUE(server.still_waited_on()) << "the window waited for the server to give up";

    ask_to_close(x, window);
    // The server still has not answered: a quit that waited for it would never come.
    EXPECT_TRUE(app.waitForFinished(10000)) << "the app did not quit while its sound server hangs";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}
