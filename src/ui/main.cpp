#include "timer/settings_file.h"
#include "ui/frame_fit.h"
#include "ui/gl_setup.h"
#include "ui/main_screen.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// Qt's messages while the application opens the window system are held back: where it finds
// none to open (no display over ssh or in a cron job) Qt gives up with English advice to
// reinstall, and a person is told instead, in one French line, what is missing.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
// Qt's threads may speak while it opens the window system, too.
std::mutex holding;
std::vector<HeldMessage> held;

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("Mirabouche n'a trouvé aucun écran où s'ouvrir : il lui faut une session graphique "
                   "(DISPLAY ou WAYLAND_DISPLAY).\n",
            stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(holding);
    held.push_back({ type, context.file, context.line, context.function, context.category, text });
}

// Once the window system is open, what Qt said goes out as it would have.
void release_messages()
{
    qInstallMessageHandler(nullptr);
    const std::lock_guard lock(holding);
    for (const HeldMessage& m : held)
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    held.clear();
}

}

int main(int argc, char** argv)
{
    set_gl_defaults();
    qInstallMessageHandler(hold_message);
    QApplication app(argc, argv);
    release_messages();
    MainScreen screen(SettingsFile(SettingsFile::default_path()));
    show_window(screen);
    return app.exec();
}
