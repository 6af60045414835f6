#include "ui/held_messages.h"

#include <QString>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

std::mutex recording;
std::vector<std::string> recorded;

void record(QtMsgType, const QMessageLogContext&, const QString& text)
{
    const std::lock_guard lock(recording);
    recorded.push_back(text.toStdString());
}

// Another of Qt's threads speaks on while the held messages go out: every one of its messages
// goes out, in its order. The race is narrow, so it is run many times.
TEST(HeldMessages, AThreadSpeakingWhileTheyAreReleasedLosesNothing)
{
    for (int round = 0; round < 2000; ++round) {
        recorded.clear();
        qInstallMessageHandler(record);
        hold_messages();
        std::atomic<int> said = 0;
        std::atomic<bool> done = false;
        std::thread speaker([&] {
            // Until well after the release, so that it speaks while the held ones go out.
            for (int after = 0; after < 20; after += done) {
                qWarning("%d", said.load());
                ++said;
            }
        });
        while (said < 5)
            std::this_thread::yield();
        release_messages();
        done = true;
        speaker.join();
        qInstallMessageHandler(nullptr);
        std::vector<std::string> expected;
        for (int i = 0; i < said; ++i)
            expected.push_back(std::to_string(i));
        ASSERT_EQ(recorded, expected) << "round " << round;
    }
}

}
