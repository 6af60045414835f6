#pragma once

#include "ui/gl_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>

// The one application object of the test process, made as the program makes its own.
inline QApplication& qt_app()
{
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = { name, nullptr };
    static QApplication* app = [] {
        set_gl_defaults();
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Waits, three seconds at most, for what runs in its own time (the window system, an animation on
// Qt's clock), however loaded the machine is; whether it came.
inline bool wait_until(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 3000)
        QTest::qWait(10);
    return done();
}
