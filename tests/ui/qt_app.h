#pragma once

#include "ui/gl_setup.h"

#include <QApplication>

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
