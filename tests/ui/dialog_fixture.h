#pragma once

#include "qt_app.h"
#include "timer/timer_fixture.h"
#include "ui/picture_texture.h"
#include "ui/pixel_view.h"
#include "ui/routine_editor.h"
#include "ui/settings_dialog.h"
#include "ui/side_panel.h"
#include "ui/style_picker.h"
#include "ui/thumbnails.h"

#include <QHBoxLayout>
#include <QTest>
#include <memory>

// A window that holds the settings dialog and the side panel and wires them to a started timer
// on a settings file of its own, the way the main screen does; it records what the timer logic
// asks of the screen.
class DialogScreen : public RecordingHooks {
public:
    explicit DialogScreen(const std::filesystem::path& cfg_path, QSize size = { 1280, 800 })
    {
        qt_app();
        window = std::make_unique<QWidget>();
        window->resize(size);
        logic.emplace(*this, SettingsFile(cfg_path));
        auto* split = new QHBoxLayout(window.get());
        split->setContentsMargins(0, 0, 0, 0);
        split->addWidget(new QWidget, 3);
        side = new SidePanel(*logic, &picture);
        split->addWidget(side, 1);
        dialog = new SettingsDialog(*logic, &picture, window.get());
        thumbnails.add(side->theme_picker());
        thumbnails.add(dialog->theme_picker());
        logic->start();
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        take();
    }

    // One frame of the loop, then the events of that frame.
    void frame(double delta = 1.0 / 60)
    {
        logic->_process(delta);
        QCoreApplication::processEvents();
    }

    // Opens or closes the dialog and lets its animation run out.
    void toggle_dialog()
    {
        const bool opening = !dialog->shown();
        dialog->toggle();
        (void)wait_until([&] { return opening ? dialog->panel()->isVisible() : !dialog->shown(); });
    }

    void show_picture(const Image& image) override
    {
        picture.set_image(image);
        for (PixelView* v : side->style_picker()->previews())
            v->update();
        for (PixelView* v : dialog->style_picker()->previews())
            v->update();
        RecordingHooks::show_picture(image);
    }
    void sync_controls() override
    {
        dialog->sync_controls();
        side->sync_controls();
        RecordingHooks::sync_controls();
    }
    void rebuild_routine_editor() override
    {
        dialog->routine_editor()->rebuild();
        RecordingHooks::rebuild_routine_editor();
    }
    void apply_layout() override
    {
        side->setVisible(logic->cfg().layout == "libre");
        RecordingHooks::apply_layout();
    }
    void show_thumbnail(std::string_view theme, const Image& large, const Image& small) override
    {
        thumbnails.show(theme, large, small);
        RecordingHooks::show_thumbnail(theme, large, small);
    }
    bool pickers_shown() const override { return (dialog && dialog->shown()) || (side && side->shown()); }

    PictureTexture picture;
    std::optional<TimerLogic> logic;
    Thumbnails thumbnails;
    SidePanel* side = nullptr;
    SettingsDialog* dialog = nullptr;
    // Last, so that its widgets go first.
    std::unique_ptr<QWidget> window;
};

// The test catalogue for the life of a test; the registered themes again afterwards, for the
// tests of the real window that run in the same process.
struct TestCatalogue {
    TestCatalogue() { use_test_themes(); }
    ~TestCatalogue() { TimerArt::_use_registered_themes(); }
};

// A dialog screen on the test catalogue, in a settings folder of its own.
class DialogTest : public ::testing::Test {
protected:
    std::filesystem::path cfg_path() const { return folder.path / "mirabouche" / "mirabouche.cfg"; }
    DialogScreen& open(std::optional<std::string_view> settings = std::nullopt, QSize size = { 1280, 800 })
    {
        if (settings)
            write_file(cfg_path(), *settings);
        screen = std::make_unique<DialogScreen>(cfg_path(), size);
        return *screen;
    }
    Cfg saved() const { return SettingsFile(cfg_path()).load(); }
    bool file_written_by(const std::function<void()>& action)
    {
        std::filesystem::remove(cfg_path());
        action();
        return std::filesystem::exists(cfg_path());
    }

    TestCatalogue catalogue;
    TempFolder folder;
    std::unique_ptr<DialogScreen> screen;
};
