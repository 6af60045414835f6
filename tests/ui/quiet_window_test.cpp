#include "screen_fixture.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> logged;

void keep_message(QtMsgType, const QMessageLogContext&, const QString& text)
{
    logged.push_back(text.toStdString());
}

// Without a window manager to hold the window's minimum, the window system may make it smaller
// than the column: what is squeezed to nothing is left unpainted, and nothing is logged.
TEST(QuietWindow, ASizeBelowTheMinimumLogsNothing)
{
    Cfg cfg;
    cfg.routine_on = true;
    cfg.duration = 30;
    ShownScreen s({ 1280, 800 }, cfg);
    logged.clear();
    qInstallMessageHandler(keep_message);
    for (QSize size : { QSize(400, 600), QSize(400, 300), QSize(400, 120), QSize(20, 1000), QSize(1, 1) }) {
        s.screen->windowHandle()->resize(size);
        ASSERT_TRUE(wait_until([&] { return s.screen->size() == size; }));
        s.key(Qt::Key_Space); // a new subtitle
        s.run(0.2);
        s.key(Qt::Key_Space);
        s.run(0.2);
    }
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(logged, std::vector<std::string> {});
}

}
