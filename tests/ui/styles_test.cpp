/*
 * Checks the styles' shader programs on the machine's own graphics driver, first that they build,
 * then by the pixels they draw. The first two tests ask StylePrograms directly, so they start the
 * Qt application and make the renderer's context current before they ask for a program. The others
 * go through ShownView: they show a picture, grab it as an image and look in it for a property of
 * the style, such as cells that repeat or a given set of greens. No stored image is needed.
 */
#include "timer/styles.h"
#include "ui/style_renderer.h"
#include "view_fixture.h"

#include <gtest/gtest.h>
#include <set>

TEST(StylePrograms, EveryStyleCompilesAndLinksOnTheDriver)
{
    qt_app();
    ASSERT_TRUE(StyleRenderer::get().make_current());
    for (const StyleRow& row : Styles::LIST) {
        // "pixel" has no material, as the next test checks, so there is nothing to build for it.
        if (row.id == "pixel")
            continue;
        SCOPED_TRACE(std::string(row.id));
        EXPECT_NE(StylePrograms::program(row.id), nullptr) << StylePrograms::log(row.id).toStdString();
        EXPECT_NE(StylePrograms::make_material(row.id), nullptr);
        // A style with a field also draws it, and works it out itself at the sizes of a swell.
        if (StylePrograms::has_field(row.id)) {
            EXPECT_NE(StylePrograms::field_program(row.id), nullptr);
            EXPECT_NE(StylePrograms::passing_program(row.id), nullptr);
        }
    }
}

TEST(StylePrograms, MaterialsOfOneStyleShareTheirProgramButNotTheirValues)
{
    qt_app();
    ASSERT_TRUE(StyleRenderer::get().make_current());
    auto a = StylePrograms::make_material("brode");
    auto b = StylePrograms::make_material("brode");
    EXPECT_EQ(a->program(), b->program());
    // The program is one shared object, so a value set through one material must stay in that
    // material: the other keeps its default of 1.
    a->cell = 3;
    EXPECT_EQ(b->cell, 1.0f);
    EXPECT_EQ(StylePrograms::make_material("pixel"), nullptr);
    EXPECT_EQ(StylePrograms::make_material("nuages"), nullptr);
}

namespace {

// 576 px show the picture at 4 screen pixels a texel in every style.
QImage flat_through(const std::string& style, const Color& c)
{
    ShownView v(576, 576, style, false, c);
    // 576 / 4 gives 144 texels a side. With the picture starting at 0,0, the tests can work out
    // texel and cell edges from pixel coordinates alone.
    EXPECT_EQ(v.view->draw_rect_for(), QRect(0, 0, 576, 576));
    return v.grab();
}

// Within each channel, for the quantisation of reals near a threshold.
bool close(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1
        && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

} // namespace

TEST(StylePrograms, AFlatPictureStaysFlatInLisse)
{
    QImage im = flat_through("lisse", Color::hex("3d7be0"));
    QRgb first = im.pixel(0, 0);
    for (int y = 0; y < 576; ++y)
        for (int x = 0; x < 576; ++x)
            ASSERT_EQ(im.pixel(x, y), first) << x << "," << y;
}

TEST(StylePrograms, AFlatPictureGivesIdenticalCellsInPerlesAndBriques)
{
    for (const char* style : { "perles", "briques" }) {
        SCOPED_TRACE(style);
        // cell = round(target / 4) texels of 4 px: 2 for "perles" (9 / 4), 3 for "briques" (10 / 4).
        int cell_px = 4 * (std::string(style) == "perles" ? 2 : 3);
        QImage im = flat_through(style, Color::hex("e8433f"));
        int differing = 0;
        // Each pixel is held against the one at the same place in the top left cell: with cells of
        // 8 px, (19, 5) is compared with (3, 5).
        for (int y = 0; y < 576; ++y)
            for (int x = 0; x < 576; ++x)
                differing += !close(im.pixel(x, y), im.pixel(x % cell_px, y % cell_px));
        EXPECT_EQ(differing, 0);
        // And a cell is not flat: the bead or the stud is drawn.
        std::set<QRgb> colours;
        for (int y = 0; y < cell_px; ++y)
            for (int x = 0; x < cell_px; ++x)
                colours.insert(im.pixel(x, y));
        EXPECT_GT(colours.size(), 2u);
    }
}

TEST(StylePrograms, ConsoleDithersAFlatPictureBetweenTwoNeighbouringGreens)
{
    auto level_of = [](QRgb p) {
        const QColor levels[] = { QColor::fromRgbF(0.06f, 0.22f, 0.06f), QColor::fromRgbF(0.19f, 0.38f, 0.19f),
            QColor::fromRgbF(0.55f, 0.67f, 0.06f), QColor::fromRgbF(0.61f * 1.12f, 0.74f * 1.12f, 0.06f * 1.12f) };
        for (int k = 0; k < 4; ++k)
            if (close(p, levels[k].rgb()))
                return k;
        // A colour that is none of the four greens gives -1, which enters the set of levels seen
        // and makes the comparison with the expected set fail.
        return -1;
    };
    struct Case {
        const char* colour;
        std::set<int> levels;
    } cases[] = {
        { "000000", { 0 } },
        { "ffffff", { 3 } },
        { "808080", { 1, 2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        QImage im = flat_through("console", Color::hex(c.colour));
        std::set<int> seen;
        // One sample a texel, 1 px in from its top left corner. The sets must be equal, so the mid
        // grey has to show both of its greens and no third.
        for (int ty = 0; ty < 144; ++ty)
            for (int tx = 0; tx < 144; ++tx)
                seen.insert(level_of(im.pixel(tx * 4 + 1, ty * 4 + 1)));
        EXPECT_EQ(seen, c.levels);
    }
}

TEST(StylePrograms, ACroppedPreviewOfCraieShowsNoWoodenFrame)
{
    auto wood_pixels = [](double crop) {
        ShownView v(288, 288, "craie", false);
        v.view->set_crop(crop);
        QImage im = v.grab();
        int wood = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                QColor c = im.pixelColor(x, y);
                // Wood is told by its warm brown: (150, 100, 60) counts, as 150 - 60 is over 80,
                // while a grey has equal channels and does not.
                wood += c.red() > c.green() && c.green() > c.blue() && c.red() - c.blue() > 80;
            }
        return wood;
    };
    // 3.5 % of 288 is about 10 px, so the whole frame covers some 288² - 268² = 11120 pixels, well
    // over the 1000 asked for.
    EXPECT_GT(wood_pixels(1.0), 1000); // the frame is 3.5 % of the picture on each side
    EXPECT_EQ(wood_pixels(0.5), 0);
}
