#include "screen_fixture.h"

#include <QLabel>
#include <gtest/gtest.h>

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
