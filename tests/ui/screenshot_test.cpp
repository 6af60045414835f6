#include "screen_fixture.h"
#include "ui/settings_dialog.h"

#include <QLabel>
#include <QScrollArea>
#include <algorithm>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

// Screenshots kept in another folder for as long as it lives.
class ShotsInto {
public:
    explicit ShotsInto(const std::filesystem::path& folder)
    {
        if (const char* was = std::getenv(VARIABLE))
            _was = was;
        ::setenv(VARIABLE, folder.c_str(), 1);
    }
    ~ShotsInto() { _was ? ::setenv(VARIABLE, _was->c_str(), 1) : ::unsetenv(VARIABLE); }
    ShotsInto(const ShotsInto&) = delete;
    ShotsInto& operator=(const ShotsInto&) = delete;

private:
    static constexpr const char* VARIABLE = "MIRABOUCHE_SCREENSHOTS";
    std::optional<std::string> _was;
};

}

// A folder named for the pictures that does not exist yet is made; a picture that cannot be
// kept fails the test that took it, rather than leaving nothing to look at without a word.
TEST(Screenshot, IsKeptInAFolderMadeForItOrFailsTheTest)
{
    TempFolder home;
    ShownScreen s({ 800, 600 });
    {
        ShotsInto shots(home.path / "shots" / "today");
        s.shot("kept");
    }
    EXPECT_EQ(
        QImage(QString::fromStdString((home.path / "shots" / "today" / "kept.png").string())).size(), QSize(800, 600));

    write_file(home.path / "a-file", "");
    ShotsInto shots(home.path / "a-file");
    EXPECT_NONFATAL_FAILURE((void)s.shot("lost"), "could not keep the picture");
}

// The dialog shown just after it opens: every theme button in sight shows its thumbnail, not an
// empty box, although the thumbnails come one a frame.
TEST(Screenshot, OfTheDialogShowsEveryThumbnailInSight)
{
    ShownScreen s({ 1280, 800 });
    auto* dialog = s.screen->findChild<SettingsDialog*>();
    dialog->toggle();
    ASSERT_TRUE(wait_until([&] { return dialog->panel()->isVisible(); }));
    const QImage shot = s.shot("dialog-thumbnails-1280x800");

    const QWidget* viewport = dialog->scroll()->viewport();
    const QRect sight(viewport->mapTo(s.screen.get(), QPoint(0, 0)), viewport->size());
    int seen = 0;
    for (const ThemeEntry& theme : TimerArt::theme_list()) {
        const QWidget* button = dialog->theme_picker()->button(theme.id);
        const QRect at(button->mapTo(s.screen.get(), QPoint(0, 0)), button->size());
        if (!sight.contains(at))
            continue;
        ++seen;
        // An empty box is mostly its face colour; a thumbnail covers more than a quarter of it.
        std::map<QRgb, int> colours;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x)
                ++colours[shot.pixel(x, y)];
        const int face = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->second;
        EXPECT_LT(face, at.width() * at.height() * 3 / 4) << theme.id;
    }
    EXPECT_GE(seen, 6);
}

// The whole window after a 30-s run, taken from the screen.
TEST(Screenshot, AFinishedRunShowsTheBannerTheBlinkingZeroAndTheFinishedPicture)
{
    Cfg cfg;
    cfg.duration = 30;
    ShownScreen s({ 1280, 800 }, cfg);
    s.key(Qt::Key_Space);
    s.run(30.5);
    ASSERT_TRUE(s.logic().finished());

    auto* time = s.find<ShadowText>("time_label");
    EXPECT_EQ(time->text().toStdString(), "00:00");
    double before = time->opacity();
    s.run(0.4);
    EXPECT_NE(time->opacity(), before);
    if (time->opacity() < 1)
        s.run(0.4); // the shot shows the digits lit

    QImage shot = s.shot("finished-1280x800");

    auto* banner = s.find<Banner>("banner");
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text().toStdString(), "Bravo !");
    QRect box(banner->geometry().center() - QPoint(40, 10), QSize(80, 20));
    int accent = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            accent += shot.pixelColor(x, y) == QColor(0xe8, 0x43, 0x3f);
    EXPECT_GT(accent, 200);

    // The picture under the banner is the finished one, texel for texel, in its lower part.
    const Image* picture = s.logic().picture();
    ASSERT_NE(picture, nullptr);
    QRect r = s.view()->draw_rect_for().translated(s.view()->mapTo(s.screen.get(), QPoint(0, 0)));
    double texel = r.width() / 144.0;
    int differing = 0;
    for (int ty = 90; ty < 144; ty += 3)
        for (int tx = 0; tx < 144; tx += 3) {
            auto px = picture->get_pixel(tx, ty).to_rgba8();
            QPoint at(r.x() + int((tx + 0.5) * texel), r.y() + int((ty + 0.5) * texel));
            differing += shot.pixelColor(at) != QColor(px[0], px[1], px[2]);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(s.find<QLabel>("sub_label")->text().isEmpty(), false);
}

// The window repaints only what changed; what the X server shows must stay what painting the
// whole window afresh shows, while the pattern drifts, the picture changes, swells and pauses.
TEST(Screenshot, TheScreenShowsWhatAFreshPaintingOfTheWholeWindowShows)
{
    // ("tele" is left out: a fresh painting shows its flicker at a later moment.)
    for (const char* style : { "pixel", "craie", "perles" }) {
        Cfg cfg;
        cfg.style = style;
        cfg.duration = 600;
        ShownScreen s({ 800, 600 }, cfg);
        auto expect_fresh = [&](const char* when) {
            const QImage shown = s.shot(std::string("repaints-") + style + "-" + when);
            const QImage fresh = s.screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown.size(), fresh.size());
            int differing = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    differing += shown.pixel(x, y) != fresh.pixel(x, y);
            EXPECT_EQ(differing, 0) << style << ", " << when;
        };
        s.run(1.3);
        expect_fresh("ready");
        s.key(Qt::Key_Space);
        s.run(0.2);
        expect_fresh("swelling");
        s.run(1.5);
        expect_fresh("running");
        s.key(Qt::Key_Space);
        s.run(0.7);
        expect_fresh("paused");
    }
}
