#include "screen_fixture.h"
#include "timer/styles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Every style on the real window at one fixed state, compared pixel by pixel with the window as
// it was before the work behind it was cached. MIRABOUCHE_WRITE_REFERENCES=1 writes the
// references anew.
namespace {

std::vector<std::string> style_ids()
{
    std::vector<std::string> ids;
    for (const StyleRow& row : Styles::LIST)
        ids.emplace_back(row.id);
    return ids;
}

std::filesystem::path reference_of(const std::string& style)
{
    return std::filesystem::path(__FILE__).parent_path() / "references" / (style + ".png");
}

// How far a channel may stray from the reference, for the styles whose screen-position work is
// made once per view size and kept in a texture. The fields are full floats, so most styles read
// back exactly what they worked out before; in "craie" a few pixels round one level the other way.
int tolerance(const std::string& style)
{
    return style == "craie" ? 1 : 0;
}

class StyleScreenshot : public testing::TestWithParam<std::string> { };

INSTANTIATE_TEST_SUITE_P(EveryStyle, StyleScreenshot, testing::ValuesIn(style_ids()),
    [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}

TEST_P(StyleScreenshot, ShowsTheWindowAsItsReference)
{
    Cfg cfg;
    cfg.style = GetParam();
    cfg.duration = 600;
    ShownScreen s({ 800, 600 }, cfg);
    s.run(0.5);
    s.key(Qt::Key_Space);
    s.run(1.2);
    s.key(Qt::Key_Space);
    s.run(0.5);
    const QImage shot = s.screen->grab().toImage().convertToFormat(QImage::Format_RGB32);

    const QString path = QString::fromStdString(reference_of(GetParam()).string());
    if (std::getenv("MIRABOUCHE_WRITE_REFERENCES")) {
        ASSERT_TRUE(shot.save(path));
        return;
    }
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(reference.size(), shot.size()) << path.toStdString();
    int worst = 0, differing = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb a = shot.pixel(x, y), b = reference.pixel(x, y);
            const int d = std::max(
                { std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
            worst = std::max(worst, d);
            differing += d > 0;
        }
    EXPECT_LE(worst, tolerance(GetParam())) << differing << " pixels differ";
}
