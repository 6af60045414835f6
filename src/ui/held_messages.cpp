#include "ui/held_messages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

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

} // namespace

void hold_messages()
{
    const std::lock_guard lock(holding);
    held.clear();
    released = false;
    qt_handler = qInstallMessageHandler(hold_message);
}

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
