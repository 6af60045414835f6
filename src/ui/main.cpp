#include "timer/settings_file.h"
#include "ui/gl_setup.h"
#include "ui/main_screen.h"
#include "ui/start_size.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    set_gl_defaults();
    QApplication app(argc, argv);
    MainScreen screen(SettingsFile(SettingsFile::default_path()));
    screen.resize(start_size(screen.screen()->availableGeometry().size()));
    screen.show();
    return app.exec();
}
