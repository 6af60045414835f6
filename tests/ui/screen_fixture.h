#pragma once

#include "qt_app.h"
#include "timer/timer_fixture.h"
#include "ui/frame_fit.h"
#include "ui/main_screen.h"
#include "ui/pixel_view.h"
#include "ui/screen_widgets.h"
#include "ui/theme_picker.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// Keeps a picture as <name>.png in the folder that MIRABOUCHE_SCREENSHOTS names, made if need
// be; a picture that cannot be kept fails the test, so that an empty folder is never a surprise.
inline void keep_screenshot(const QImage& image, const std::string& name)
{
    const char* folder = std::getenv("MIRABOUCHE_SCREENSHOTS");
    if (!folder)
        return;
    const QString path = QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) + ".png";
    if (!QDir().mkpath(QString::fromLocal8Bit(folder)) || !image.save(path))
        ADD_FAILURE() << "could not keep the picture " << path.toStdString();
}

// The real main screen on a settings file of its own, shown at a size and stepped by hand.
class ShownScreen {
public:
    explicit ShownScreen(QSize size = { 1280, 800 }, const Cfg& cfg = Cfg())
        : ShownScreen(cfg, [size](QWidget& window) {
            window.resize(size);
            window.show();
        })
    {
    }

    // Shown as the app shows its window: at its start size for its screen, its frame fitted there.
    struct AsTheAppStarts { };
    ShownScreen(AsTheAppStarts, const Cfg& cfg)
        : ShownScreen(cfg, show_window)
    {
    }

    std::filesystem::path cfg_path() const { return folder.path / "mirabouche" / "mirabouche.cfg"; }
    TimerLogic& logic() { return screen->logic(); }
    PixelView* view() { return screen->view(); }
    template <class W> W* find(const char* name) { return screen->findChild<W*>(QString::fromLatin1(name)); }

    // Frames of 1/60 s for that many seconds, with the events of each frame.
    void run(double seconds)
    {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            screen->frame(1.0 / 60);
            QCoreApplication::processEvents();
        }
    }

    void key(int key, Qt::KeyboardModifiers mods = {}, bool repeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, QString(), repeat);
        QApplication::sendEvent(screen.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, QString(), repeat);
        QApplication::sendEvent(screen.get(), &release);
    }

    // What the X server shows, as the window system composed the picture view and the widgets,
    // once every theme picker that shows has all its thumbnails; kept for a person to look at
    // (keep_screenshot).
    QImage shot(const std::string& name)
    {
        draw_shown_thumbnails();
        QTest::qWait(100);
        QImage image = screen->screen()->grabWindow(screen->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        keep_screenshot(image, name);
        return image;
    }

    // Frames, one a thumbnail, until no picker that shows waits for one.
    void draw_shown_thumbnails()
    {
        const auto& themes = TimerArt::theme_list();
        auto waiting = [&] {
            for (const ThemePicker* picker : screen->findChildren<ThemePicker*>())
                if (picker->isVisible())
                    for (const ThemeEntry& theme : themes)
                        if (picker->button(theme.id)->icon().isNull())
                            return true;
            return false;
        };
        // Twice the frames that one round of the queue takes: a round restarted half-way ends too.
        const size_t most = 2 * themes.size();
        for (size_t frames = 0; waiting() && frames < most; ++frames)
            run(1.0 / 60);
        if (waiting())
            ADD_FAILURE() << "a theme picker that shows still waits for a thumbnail after " << most << " frames";
    }

    TempFolder folder;
    std::unique_ptr<MainScreen> screen;

private:
    ShownScreen(const Cfg& cfg, const std::function<void(QWidget&)>& show)
    {
        qt_app();
        write_file(cfg_path(), SettingsFile::format(cfg));
        screen = std::make_unique<MainScreen>(SettingsFile(cfg_path()), FrameLoop::Manual);
        show(*screen);
        (void)QTest::qWaitForWindowExposed(screen.get());
        QCoreApplication::processEvents();
    }
};
