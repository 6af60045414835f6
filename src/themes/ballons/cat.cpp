/*
 * Paints the cat for a given pose and builds the text key under which the caller keeps the result.
 * cat_image lays down the whole silhouette in plain fur colour first, outlines it, shades the fur,
 * and then adds belly, stripes, ears, paws and face on top. That order matters: the outline
 * follows the finished silhouette, and the shading recognises fur by its exact colour. Coordinates
 * are pixels inside the cat image, with the head and body centred on column 20.
 */
#include "themes/ballons/cat.h"

#include "art/pix.h"
#include "art/sprites.h"
#include "art/timer_art.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ballons {

namespace {

    constexpr Color INK = Color::hex(TimerArt::INK);
    constexpr Color CREAM = Color::hex("fbe3c4");
    constexpr Color CREAM_D = Color::hex("e8c49a");
    constexpr Color PINK = Color::hex("f4a6bf");

    Vec2 left_paw(LeftArm arm)
    {
        switch (arm) {
        case LeftArm::Reach:
            return { 6, 9 };
        case LeftArm::Wave1:
            return { 4, 12 };
        case LeftArm::Wave2:
            return { 2, 19 };
        case LeftArm::Down:
            break;
        }
        return { 11, 37 };
    }

    Vec2 right_paw(RightArm arm)
    {
        // Hold uses PAW_I, from which the header also derives PAW, so the drawn paw and the point
        // where the strings meet move together.
        return arm == RightArm::Hold ? PAW_I : Vec2 { 29, 37 };
    }

    // The sign tells on which side of the line from a to b the point p lies; 0 means on the line.
    double cross(Vec2 a, Vec2 b, Vec2 p)
    {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    }

    // Every pixel whose centre lies inside the triangle or on an edge, replacing what is there.
    void tri(Image& im, Vec2 a, Vec2 b, Vec2 c, const Color& col)
    {
        // The bounding box is cut to the image, so corners may lie outside it.
        const int x0 = std::max(0, int(std::floor(std::min({ a.x, b.x, c.x }))));
        const int x1 = std::min(im.width() - 1, int(std::ceil(std::max({ a.x, b.x, c.x }))));
        const int y0 = std::max(0, int(std::floor(std::min({ a.y, b.y, c.y }))));
        const int y1 = std::min(im.height() - 1, int(std::ceil(std::max({ a.y, b.y, c.y }))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vec2 p { x + 0.5, y + 0.5 };
                const double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
                const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
                // A point inside has the same sign against all three edges, whichever way round
                // the corners are given; mixed signs mean outside, and zeros count as on the edge.
                if (!(negative && positive))
                    im.set_pixel(x, y, col);
            }
    }

    // A thick limb of fur from the shoulder to the paw, with a rounder paw.
    void limb(Pix& p, Vec2 shoulder, Vec2 paw)
    {
        // The discs sit less than a pixel apart, and m is at least 1 even when shoulder and paw
        // coincide, so the division below is defined.
        const int m = int(std::ceil((paw - shoulder).length())) + 1;
        for (int i = 0; i <= m; ++i) {
            const Vec2 q = shoulder + (paw - shoulder) * (double(i) / m);
            p.disc(q.x, q.y, 2.7, O);
        }
        p.disc(paw.x, paw.y, 3.1, O);
    }

    // Light from the upper left over the plain fur of the body and the head.
    void shade_fur(Image& im)
    {
        const auto fur = O.to_rgba8();
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const uint8_t* px = im.pixel_unchecked(x, y);
                // Recolours only pixels that match the fur exactly, which leaves the ink outline
                // and the cream feet untouched.
                if (!std::equal(fur.begin(), fur.end(), px))
                    continue;
                // Rows below 24 are shaded as the body and the rest as the head, using the centres
                // and radii of the ellipses in cat_image; change them together.
                const bool body = y > 24;
                const double u = (x + 0.5 - 20) / 11.5;
                const double w = (y + 0.5 - (body ? 33 : 16)) / (body ? 10.5 : 9.6);
                // Positive toward the upper left. Before dithering, the head pixel (12, 9) gives
                // about 0.87 and becomes light, while its opposite (27, 22) gives -0.87 and
                // becomes dark.
                const double v = -0.6 * u - 0.7 * w + (TimerArt::_bayer(x, y) - 0.5) * 0.35;
                if (v < -0.62)
                    im.set_pixel(x, y, O_D);
                else if (v > 0.68)
                    im.set_pixel(x, y, O_L);
            }
    }

    void eye(Pix& p, int cx, int cy, const CatPose& pose)
    {
        switch (pose.eyes) {
        case Eyes::Blink:
            p.rect(cx - 2, cy + 1, 4, 1, INK);
            return;
        case Eyes::Happy:
            p.px(cx - 2, cy + 1, INK);
            p.px(cx - 1, cy, INK);
            p.px(cx, cy, INK);
            p.px(cx + 1, cy + 1, INK);
            return;
        case Eyes::Look:
            break;
        }
        // Two overlapping rectangles make a 6 x 5 white with its corners cut off.
        p.rect(cx - 2, cy - 2, 4, 5, Color::white());
        p.rect(cx - 3, cy - 1, 6, 3, Color::white());
        // With offsets from -1 to 1 the 2 x 3 pupil stays within the white.
        const int x = cx - 1 + pose.pupil_x, y = cy - 1 + pose.pupil_y;
        p.rect(x, y, 2, 3, INK);
        // Looking up brings this corner to the top row of the eye, where the glint is grey instead
        // of white.
        p.px(x, y, pose.pupil_y >= 0 ? Color::white() : Color::hex("6f6a80"));
    }

    void mouth(Pix& p, Mouth m)
    {
        switch (m) {
        case Mouth::O:
            p.rect(18, 20, 4, 4, INK);
            p.rect(19, 21, 2, 2, Color::hex("b3474a"));
            return;
        case Mouth::Smile:
            p.px(17, 20, INK);
            p.rect(18, 21, 4, 1, INK);
            p.px(22, 20, INK);
            p.rect(19, 22, 2, 1, Color::hex("e86a8a"));
            return;
        case Mouth::W:
            break;
        }
        for (auto [x, y] : { std::pair { 20, 19 }, { 18, 20 }, { 19, 21 }, { 21, 21 }, { 22, 20 } })
            p.px(x, y, INK);
    }

    void face(Pix& p, const CatPose& pose)
    {
        eye(p, 15, 15, pose);
        eye(p, 25, 15, pose);
        p.rect(9, 19, 3, 1, Color::hex("ff8fa8"));
        p.rect(29, 19, 3, 1, Color::hex("ff8fa8"));
        p.rect(19, 18, 2, 1, Color::hex("e86a8a"));
        mouth(p, pose.mouth);
        const Color whisker = Color::hex("8a5a3c");
        for (int side : { -1, 1 }) {
            const int bx = 20 + 9 * side;
            // The rectangle is given by its left edge, so the two sides need different starts to
            // mirror about column 20: columns 8 to 10 and 30 to 32.
            p.rect(side > 0 ? bx + 1 : bx - 3, 20, 3, 1, whisker);
            p.px(bx + 3 * side, 22, whisker);
            p.px(bx + 2 * side, 21, whisker);
        }
    }

}

// The tables follow the order of the enums in the header, so a new value needs its word at the
// same place. The default pose gives "look|0|-1|w|down|hold". Anything that changes the drawing
// has to appear here, or two different poses would share a key.
void write_pose_key(const CatPose& pose, std::string& out)
{
    constexpr const char* EYES[] = { "look", "blink", "happy" };
    constexpr const char* MOUTHS[] = { "w", "o", "smile" };
    constexpr const char* LEFT[] = { "down", "reach", "wave1", "wave2" };
    constexpr const char* RIGHT[] = { "hold", "down" };
    constexpr const char* OFFSET[] = { "-1", "0", "1" };
    // Adding 1 turns an offset of -1, 0 or 1 into an index; a value outside that range would read
    // past the table.
    out.assign(EYES[int(pose.eyes)]).append("|").append(OFFSET[pose.pupil_x + 1]).append("|");
    out.append(OFFSET[pose.pupil_y + 1]).append("|").append(MOUTHS[int(pose.mouth)]).append("|");
    out.append(LEFT[int(pose.left)]).append("|").append(RIGHT[int(pose.right)]);
}

Image cat_image(const CatPose& pose)
{
    auto im = std::make_shared<Image>(44, 46);
    Pix p(im);
    p.ellipse(20, 33, 11.5, 10.5, O);
    p.ellipse(20, 16, 12, 9.6, O);
    tri(*im, { 9, 13 }, { 10, 1.5 }, { 18, 7 }, O);
    tri(*im, { 22, 7 }, { 30, 1.5 }, { 31, 13 }, O);
    const Vec2 lp = left_paw(pose.left), rp = right_paw(pose.right);
    limb(p, { 12, 28 }, lp);
    limb(p, { 28, 28 }, rp);
    p.ellipse(14, 42.5, 4.2, 2.6, CREAM);
    p.ellipse(26, 42.5, 4.2, 2.6, CREAM);
    Sprites::_outline(*im);
    shade_fur(*im);

    p.ellipse(20, 35, 6, 6.8, CREAM);
    // The darker ellipse is mostly covered by the next one, shifted up and left, which leaves a
    // shadow at the lower right of the belly.
    p.ellipse(21, 37, 4, 4.2, CREAM_D);
    p.ellipse(19.5, 34, 4, 4.6, CREAM);
    p.ellipse(20, 20.5, 5, 3, CREAM);
    p.rect(17, 7, 1, 2, O_D); // tabby stripes
    p.rect(20, 7, 1, 3, O_D);
    p.rect(23, 7, 1, 2, O_D);
    for (auto [x, y] : { std::pair { 9, 29 }, { 9, 33 }, { 29, 29 }, { 29, 33 } })
        p.rect(x, y, 3, 1, O_D);
    tri(*im, { 11, 11 }, { 11.5, 4.5 }, { 15.5, 7.5 }, PINK);
    tri(*im, { 24.5, 7.5 }, { 28.5, 4.5 }, { 29, 11 }, PINK);
    for (Vec2 paw : { lp, rp }) {
        // The paw pads reuse the positions given to the limbs, so they follow the arms in each
        // pose.
        p.disc(paw.x, paw.y, 2.4, CREAM);
        p.px(trunc_int(paw.x) - 1, trunc_int(paw.y) - 2, Color::hex("fff3e0"));
    }
    face(p, pose);
    return std::move(*im);
}

}
