#pragma once

#include <QProcess>

// A server that a test starts (an X server, a window manager, a compositor), ended as a session
// ends it: by SIGTERM, waited for, so that it takes its socket and lock file away with it. Left
// to QProcess it would be killed, and leave them behind.
class ServerProcess : public QProcess {
public:
    ~ServerProcess() override { end(); }

    void end()
    {
        if (state() == QProcess::NotRunning)
            return;
        terminate();
        if (!waitForFinished(20000)) {
            kill();
            waitForFinished();
        }
    }
};
