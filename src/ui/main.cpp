#include "storage/home_owner.h"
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
// Qt's threads may speak while it opens the window system, too: each message is held, or once
// the held ones are out, passed on, under the same lock, so that none slips in between.
std::mutex holding;
std::vector<HeldMessage> held;
bool released = false;
QtMessageHandler qt_handler = nullptr;

void print(const HeldMessage& m)
{
    QByteArray text
        = qFormatLogMessage(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text).toLocal8Bit();
    if (!text.endsWith('\n'))
        text += '\n';
    std::fputs(text.constData(), stderr);
}

// No display could be reached: none was named, or Qt could not connect to the one named (the
// words of Qt's X11 and Wayland plugins). Any other failure (a platform named wrong, a broken
// plugin) is Qt's to tell.
bool no_display_reached()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    for (const HeldMessage& m : held)
        if (m.text.startsWith(QLatin1String("could not connect to display"))
            || m.text.startsWith(QLatin1String("Failed to create wl_display")))
            return true;
    return false;
}

[[noreturn]] void give_up(const HeldMessage& fatal)
{
    if (no_display_reached()) {
        std::fputs("Mirabouche n'a trouvé aucun écran où s'ouvrir : il lui faut une session graphique "
                   "(DISPLAY ou WAYLAND_DISPLAY).\n",
            stderr);
    } else {
        std::fputs("Mirabouche n'a pas pu ouvrir le système de fenêtres :\n", stderr);
        for (const HeldMessage& m : held)
            print(m);
        print(fatal);
    }
    std::_Exit(1);
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::unique_lock lock(holding);
    if (released) {
        lock.unlock();
        qt_handler(type, context, text);
        return;
    }
    const HeldMessage message { type, context.file, context.line, context.function, context.category, text };
    if (type == QtFatalMsg)
        give_up(message);
    held.push_back(message);
}

// Once the window system is open, what Qt said goes out as it would have, and so does whatever it
// says from then on.
void release_messages()
{
    {
        const std::lock_guard lock(holding);
        for (const HeldMessage& m : held)
            qt_handler(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
        held.clear();
        released = true;
    }
    qInstallMessageHandler(qt_handler);
}

}

int main(int argc, char** argv)
{
    // Before anything of the user's is read, by the app or by a library it starts.
    if (const std::optional<std::string> refusal = root_in_a_strangers_home()) {
        std::fprintf(stderr, "%s\n", refusal->c_str());
        return 1;
    }
    set_gl_defaults();
    qt_handler = qInstallMessageHandler(hold_message);
    QApplication app(argc, argv);
    release_messages();
    MainScreen screen(SettingsFile(SettingsFile::default_path()));
    show_window(screen);
    return app.exec();
}
