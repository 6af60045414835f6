#include "storage/home_owner.h"
#include "timer/settings_file.h"
#include "ui/frame_fit.h"
#include "ui/gl_setup.h"
#include "ui/held_messages.h"
#include "ui/main_screen.h"

#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    // Before anything of the user's is read, by the app or by a library it starts.
    if (const std::optional<std::string> refusal = root_in_a_strangers_home()) {
        std::fprintf(stderr, "%s\n", refusal->c_str());
        return 1;
    }
    set_gl_defaults();
    hold_messages();
    QApplication app(argc, argv);
    release_messages();
    MainScreen screen(SettingsFile(SettingsFile::default_path()));
    show_window(screen);
    return app.exec();
}
