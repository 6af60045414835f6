#include "view_fixture.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QColor at(const QImage& im, int x, int y)
{
    return im.pixelColor(x, y);
}

} // namespace

TEST(PixelView, FitsThePictureAsTheStyleAsks)
{
    struct Case {
        int size;
        const char* style;
        QRect expected;
    } cases[] = {
        { 144, "pixel", { 3, 3, 138, 138 } }, // below 1 the scale stays fractional
        { 600, "pixel", { 12, 12, 576, 576 } }, // 594 / 144 = 4.125 becomes 4
        { 600, "lisse", { 3, 3, 594, 594 } },
        { 600, "perles", { 12, 12, 576, 576 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        ShownView v(c.size, c.size, c.style, true);
        EXPECT_EQ(v.view->draw_rect_for(), c.expected);
    }
}

TEST(PixelView, DrawsTheNotchedFrameItsShadowAndCornerSquares)
{
    ShownView v(600, 600, "pixel", true);
    v.window->setFixedSize(620, 620); // room to see the shadow past the view's edges
    QImage im = v.grab();
    QColor ink(0x3a, 0x32, 0x42);
    QColor blue(0x3d, 0x7b, 0xe0);
    // u = 4: the frame runs 8 px around the picture at (12, 12) of 576 px.
    EXPECT_EQ(at(im, 3, 300), ShownView::BACKDROP);
    EXPECT_EQ(at(im, 4, 300), ink);
    EXPECT_EQ(at(im, 11, 300), ink);
    EXPECT_EQ(at(im, 20, 300), blue);
    EXPECT_EQ(at(im, 595, 300), ink);
    // Notches: the frame's outer corner squares are left out.
    EXPECT_EQ(at(im, 4, 4), ShownView::BACKDROP);
    EXPECT_EQ(at(im, 8, 8), ink);
    // Corner squares of ink over the picture's corners.
    EXPECT_EQ(at(im, 15, 15), ink);
    EXPECT_EQ(at(im, 16, 16), blue);
    EXPECT_EQ(at(im, 584, 587), ink);
    // The shadow, offset by (8, 12), darkens the backdrop right of and below the frame.
    QColor shadow = at(im, 598, 300);
    EXPECT_LT(shadow.red(), ShownView::BACKDROP.red());
    EXPECT_GT(shadow.red(), ink.red());
    EXPECT_EQ(at(im, 598, 12), ShownView::BACKDROP); // the shadow starts 12 px down
    EXPECT_EQ(at(im, 598, 20), shadow);
    // It is not cut at the view's edges: 8 px grown, (8, 12) moved, it ends at x 604 and y 608.
    EXPECT_EQ(at(im, 603, 300), shadow);
    EXPECT_EQ(at(im, 604, 300), ShownView::BACKDROP);
    EXPECT_EQ(at(im, 300, 607), shadow);
    EXPECT_EQ(at(im, 300, 608), ShownView::BACKDROP);
}

TEST(PixelView, WithoutAPictureDrawsNothingAtAll)
{
    ShownView v(300, 300, "pixel", true);
    v.view->set_tex(nullptr);
    EXPECT_TRUE(v.view->draw_rect_for().isEmpty());
    QImage im = v.grab();
    for (int y = 0; y < im.height(); y += 7)
        for (int x = 0; x < im.width(); x += 7)
            ASSERT_EQ(at(im, x, y), ShownView::BACKDROP) << x << "," << y;
}

TEST(PixelView, SwellsAfterAPopAndSettlesIn035Seconds)
{
    ShownView v(600, 600, "lisse", false);
    QRect still = v.view->draw_rect_for();
    v.view->pop(1.0);
    EXPECT_EQ(v.view->draw_rect_for(), still); // sin(pi) = 0: it starts from its own size
    v.view->step(0.124);
    EXPECT_GT(v.view->draw_rect_for().width(), still.width() * 1.03);
    v.view->step(0.23);
    EXPECT_EQ(v.view->draw_rect_for(), still);
}

TEST(PixelView, FadesFromTheOldPictureOver045Seconds)
{
    ShownView v(288, 288, "pixel", false, Color::hex("000000"));
    v.view->fade_from(nullptr); // nothing to fade from: nothing happens
    v.view->step(0.01);
    v.view->fade_from(&v.tex);
    Image white(144, 144);
    white.fill(Color::hex("ffffff"));
    v.tex.set_image(white);
    EXPECT_EQ(at(v.grab(), 144, 144), QColor(0, 0, 0)); // the old picture in full
    v.view->step(0.225); // F = 0.5: the old picture at about 0.69
    int grey = at(v.grab(), 144, 144).red();
    EXPECT_NEAR(grey, int(255 * 0.31), 3);
    v.view->step(0.25);
    EXPECT_EQ(at(v.grab(), 144, 144), QColor(255, 255, 255));
}

TEST(PixelView, AStyleIsGivenOneMaterialAndPixelNone)
{
    ShownView v(300, 300, "perles", false);
    const StyleMaterial* first = v.view->material();
    ASSERT_NE(first, nullptr);
    v.view->set_style("perles");
    EXPECT_EQ(v.view->material(), first);
    v.view->set_style("pixel");
    EXPECT_EQ(v.view->material(), nullptr);
    v.view->set_style("nuages");
    EXPECT_EQ(v.view->material(), nullptr);
}

TEST(PixelView, TellsPressesDragsAndWheelNotches)
{
    ShownView v(300, 300, "pixel", true);
    PixelView* view = v.view;
    QSignalSpy pressed(view, &PixelView::pressed);
    QSignalSpy dragged(view, &PixelView::dragged);
    QSignalSpy ended(view, &PixelView::drag_ended);
    QSignalSpy wheel(view, &PixelView::wheel);

    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(pressed.count(), 1);

    // Exactly 14 px is no drag yet.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(view, QPoint(114, 100));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(114, 100));
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(dragged.count(), 0);

    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(view, QPoint(115, 100));
    QTest::mouseMove(view, QPoint(130, 110));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(130, 110));
    EXPECT_EQ(pressed.count(), 2);
    ASSERT_EQ(dragged.count(), 2);
    EXPECT_EQ(dragged.at(0).at(0).toPointF(), QPointF(115, 100));
    EXPECT_EQ(ended.count(), 1);

    for (int delta : { 120, -120, -120 }) {
        QWheelEvent e(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, delta), Qt::NoButton, {},
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &e);
    }
    ASSERT_EQ(wheel.count(), 3);
    EXPECT_EQ(wheel.at(0).at(0).toInt(), 1);
    EXPECT_EQ(wheel.at(2).at(0).toInt(), -1);
}

TEST(PixelView, APreviewLetsThePointerThrough)
{
    qt_app();
    struct Catcher : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } parent;
    parent.setFixedSize(200, 200);
    PictureTexture tex;
    auto* preview = new PixelView(&parent);
    preview->set_clickable(false);
    preview->set_crop(0.5);
    preview->set_tex(&tex);
    preview->setGeometry(0, 0, 200, 200);
    QSignalSpy pressed(preview, &PixelView::pressed);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(parent.presses, 1);
    EXPECT_EQ(pressed.count(), 0);
}

// A new picture is drawn again only around the texels that changed, as far as each style reads
// them; what shows must be what drawing the whole new picture shows.
TEST(PixelView, ANewPictureDrawnAgainAroundWhatChangedShowsAsAWholeDrawingOfIt)
{
    Image before(144, 144);
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 144; ++x)
            before.set_pixel(x, y,
                Color::hex((x / 6 + y / 4) % 3 == 0 ? "3d7be0"
                        : (x * y) % 7 == 0          ? "f5c542"
                                                    : "4caf50"));
    Image after = before;
    after.fill_rect({ 5, 5, 3, 3 }, Color::hex("e8433f"));
    after.fill_rect({ 130, 120, 4, 2 }, Color::hex("e8433f"));

    PictureTexture tex;
    tex.set_image(before);
    tex.set_image(after);
    // Two small rectangles around the two changes, not one box from the first to the second.
    EXPECT_EQ(tex.changed().rectCount(), 2);
    int area = 0;
    for (const QRect& r : tex.changed())
        area += r.width() * r.height();
    EXPECT_LE(area, 2 * 16 * 16);
    EXPECT_TRUE(tex.changed().contains(QRect(5, 5, 3, 3)));
    EXPECT_TRUE(tex.changed().contains(QRect(130, 120, 4, 2)));

    for (const char* style : { "pixel", "lisse", "pate", "craie", "perles" }) {
        SCOPED_TRACE(style);
        ShownView changed(600, 600, style, true);
        changed.tex.set_image(before);
        changed.view->update_picture(true);
        (void)changed.grab();
        changed.tex.set_image(after);
        changed.view->update_picture(true);
        // Every tile differs from the fixture's plain picture: all of it is drawn.
        ShownView whole(600, 600, style, true);
        whole.tex.set_image(after);
        whole.view->update_picture(true);
        EXPECT_EQ(changed.grab(), whole.grab());
    }
}

// The flicker of "tele" as its program works it out from the `time` it is handed, in floats as
// the driver does; and as it should be at that clock, worked out in doubles.
float flicker_of(float time)
{
    return 0.97f + 0.03f * std::sin(50.0f * time);
}

double flicker_at(double clock)
{
    return 0.97 + 0.03 * std::sin(50.0 * clock);
}

// Left open for a month, the screen's view and a style picker's preview flicker as on the first
// day, frame by frame: at an hour the float of the clock itself is already a quarter of a
// millisecond apart, at a month a quarter of a second.
TEST(PixelView, TheTeleFlickerStaysTrueAfterAnHourADayAWeekAndAMonth)
{
    const double HOUR = 3600;
    const double DAY = 24 * HOUR;
    for (const double crop : { 1.0, 0.5 })
        for (const double shown : { HOUR, DAY, 7 * DAY, 30 * DAY }) {
            ShownView v(300, 300, "tele", false);
            v.view->set_crop(crop);
            // Started a little past the whole hour, then two periods of frames.
            double clock = shown + 0.0123;
            v.view->step(clock);
            for (int frame = 0; frame < 16; ++frame) {
                ASSERT_NE(v.view->material(), nullptr);
                const float time = v.view->material()->time;
                EXPECT_NEAR(flicker_of(time), flicker_at(clock), 1e-5)
                    << "after " << clock << " s, at frame " << frame << " of the view cropped to " << crop;
                v.view->step(1.0 / 60);
                clock += 1.0 / 60;
            }
        }
}

// What the driver draws after a month is what it drew at the same point of the flicker on the
// first day.
TEST(PixelView, TheTelePictureAfterAMonthIsTheFirstDays)
{
    const double MONTH = 30 * 24 * 3600.0;
    for (const double into : { 0.0123, 0.05, 0.09 }) {
        ShownView month(300, 300, "tele", false);
        month.view->step(MONTH + into);
        ShownView first(300, 300, "tele", false);
        // The same point of the flicker, whose period is 2π/50 s.
        first.view->step(std::fmod(MONTH + into, 2 * M_PI / 50));
        EXPECT_TRUE(month.grab() == first.grab()) << into << " s past a month";
    }
}
