#include "timer/settings_file.h"
#include "ui/gl_setup.h"
#include "ui/main_screen.h"

#include <QApplication>

int main(int argc, char** argv)
{
    set_gl_defaults();
    QApplication app(argc, argv);
    MainScreen screen(SettingsFile(SettingsFile::default_path()));
    screen.resize(1280, 800);
    screen.show();
    return app.exec();
}
