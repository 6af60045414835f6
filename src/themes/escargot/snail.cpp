// The snail of the race in every frame it shows: crawling, resting, dozing, withdrawn into its
// shell and peeping out, munching and smiling.

#include "art/numeric.h"
#include "art/sprites.h"
#include "themes/escargot/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace escargot {

namespace {

    // These names become part of the frame keys built by snail_key, so two faces must not share
    // one.
    const char* face_name(Face face)
    {
        switch (face) {
        case Face::Open:
            return "open";
        case Face::Blink:
            return "blink";
        case Face::Munch:
            return "munch";
        case Face::Chew:
            return "chew";
        case Face::Yawn:
            return "yawn";
        case Face::Happy:
            return "happy";
        case Face::Sleepy:
            return "sleepy";
        case Face::Peek:
            return "peek";
        case Face::Hidden:
            return "hidden";
        }
        return "";
    }

    // Where the snail's parts lie for a stretch of ext px.
    struct SnailShape {
        double hx, hy; // head centre
        double tail; // tail end x
        double scx, scy; // shell centre
    };

    SnailShape shape_of(int ext)
    {
        // The head moves by the full stretch, tail and shell by half of it. At ext 3 the head is
        // at 42 and the tail at 6.5, so the body grows from 34 to 35.5 px while the shell slides
        // along by 1.5.
        return { 39.0 + ext, 23, 5 + 0.5 * ext, 20 + 0.5 * ext, 20.5 };
    }

    void paint_body(Image& im, const SnailShape& s, const BodyColours& c)
    {
        const double hx = s.hx;
        for (int y = 0; y < SH; ++y)
            for (int x = 0; x < SW; ++x) {
                const double fx = x + 0.5, fy = y + 0.5;
                // Over the last 9 px the back sinks by half a px per px, from row 30 to 34.5 at
                // the tail's very end.
                const double top = 30 + 0.5 * std::max(0.0, s.tail + 9 - fx); // the tail tapers
                const double hu = (fx - hx) / 6.8, hv = (fy - s.hy) / 7.6;
                const bool head = hu * hu + hv * hv <= 1;
                bool foot = fx >= s.tail && fx <= hx + 6 && fy >= top && fy <= 38;
                if (foot && fx > hx + 2 && fy > 35) // the rounded front of the foot
                    foot = std::hypot(fx - (hx + 2), fy - 35) <= 3.6;
                // The neck is an upright block that fills the gap between the round head and the
                // flat foot.
                const bool neck = fx >= hx - 6.8 && fx <= hx + 6 && fy >= 23 && fy <= 35;
                if (!foot && !head && !neck)
                    continue;
                // The first match wins, so the sole stays dark below the head too, and the light
                // back ends where the neck begins.
                Color col = c.base;
                if (fy > 36.5)
                    col = c.shade; // the sole
                else if (fy < top + 1.5 && fx < hx - 6)
                    col = c.light; // along the back
                else if (head && fx < hx - 1.5 && fy < 22)
                    col = c.light;
                else if (fx > hx + 3.5 && fy > 23)
                    col = c.shade;
                im.set_pixel(x, y, col);
            }
        for (int k = 0; k < 4; ++k) {
            // The marks keep to the tail's whole-pixel position: they start at column 13 for ext 0
            // and 1 and at column 14 for ext 2 and 3, so they creep along as the snail stretches.
            const int x = trunc_int(s.tail) + 8 + 6 * k;
            if (x < trunc_int(hx) - 7)
                im.set_pixel(x, FOOT, c.mark);
        }
    }

    // The shell with its spiral groove, winding outward clockwise two and a quarter turns, and
    // its gleam.
    void paint_shell(Pix& p, const SnailShape& s, const Color& accent)
    {
        // The ink disc is 1 px larger than the shell painted over it. The ring that stays
        // separates shell and body, where an outline round the whole figure would not reach.
        p.disc(s.scx, s.scy, 14, INK);
        const Color rim = accent.darkened(0.25f), lit_side = accent.lightened(0.32f);
        const Color groove = accent.darkened(0.42f);
        // The groove's radius is c times its angle. After 2.25 turns it reaches 12.35, which is
        // 95% of the shell's radius, and one turn lies about 5.5 px outside the one before.
        const double c = 13 * 0.95 / (TAU * 2.25);
        for (int y = 0; y < SH; ++y)
            for (int x = 0; x < SW; ++x) {
                const double qx = x + 0.5 - s.scx, qy = y + 0.5 - s.scy;
                const double r = std::sqrt(qx * qx + qy * qy);
                if (r > 13)
                    continue;
                // Distance along the direction to the lower right (0.6, 0.8 has length 1):
                // negative values face the light at the upper left, positive ones lie in the
                // shade.
                const double lit = 0.6 * qx + 0.8 * qy;
                Color col = accent;
                if (r > 10.8 && lit > 1)
                    col = rim;
                else if (lit < -4.55 && r > 4.55)
                    col = lit_side;
                // The spiral's centre sits a little right of and below the shell's. The limit of
                // 12 on dr ends the groove near the rim.
                const double wx = qx - 1.2, wy = qy - 1.0;
                const double dr = std::sqrt(wx * wx + wy * wy);
                if (dr < 12) {
                    // With the arguments in this order the angle is 0 at the top and grows
                    // clockwise. Moving negative angles up by a full turn gives 0 to TAU, so each
                    // k stands for one whole winding.
                    double theta = std::atan2(wx, -wy);
                    if (theta < 0)
                        theta += TAU;
                    // Straight to the right of the centre, for example, the groove's middle lies
                    // at radius 1.37, 6.86 and 12.35 for k = 0, 1 and 2.
                    for (int k = 0; k < 4; ++k)
                        if (std::abs(dr - c * (theta + TAU * k)) < 0.85)
                            col = groove;
                }
                p.img->set_pixel(x, y, col);
            }
        const Color gleam = Color::white().with_alpha(0.85f);
        p.rect(trunc_int(s.scx - 7), 12, 3, 2, gleam);
        p.px(trunc_int(s.scx - 8), 14, gleam);
        p.px(trunc_int(s.scx - 3), 10, Color::white().with_alpha(0.6f));
    }

    bool drowsy(Face face)
    {
        return face == Face::Sleepy || face == Face::Yawn;
    }

    // Here (x, y) is the middle pixel of an eyeball that is already painted. Closed and smiling
    // eyes are bare ink strokes on it; open ones look ahead to the right, with a white glint in
    // the pupil's corner.
    void paint_eye(Pix& p, int x, int y, Face face)
    {
        switch (face) {
        case Face::Blink:
        case Face::Yawn:
        case Face::Sleepy:
            p.rect(x - 1, y + 1, 3, 1, INK);
            break;
        case Face::Happy:
        case Face::Chew:
            p.px(x - 1, y + 1, INK);
            p.px(x, y, INK);
            p.px(x + 1, y + 1, INK);
            break;
        default:
            p.rect(x + 1, y - 1, 2, 3, INK);
            p.px(x + 1, y - 1, Color::white());
            break;
        }
    }

    // The cheek is painted for every face. The default mouth, a slight smile, serves the open,
    // blinking and sleepy faces.
    void paint_mouth(Pix& p, double hx, Face face)
    {
        const int mx = trunc_int(hx) + 2;
        const Color red = Color::hex("c0505a"), cheek = Color::hex("ff8fa8");
        p.rect(trunc_int(hx) - 2, 24, 2, 1, cheek);
        switch (face) {
        case Face::Munch:
            p.rect(mx, 24, 4, 3, INK);
            p.rect(mx + 1, 25, 2, 2, red);
            break;
        case Face::Yawn:
            p.ellipse(mx + 2, 25.5, 2.2, 2.6, INK);
            p.rect(mx + 1, 26, 2, 1, Color::hex("e86a7a"));
            break;
        case Face::Happy:
            p.px(mx - 1, 24, INK);
            p.rect(mx, 25, 4, 1, INK);
            p.rect(mx + 1, 26, 2, 1, red);
            p.px(mx + 4, 24, INK);
            break;
        case Face::Chew: // a puffed cheek
            p.rect(mx, 25, 4, 1, INK);
            p.px(trunc_int(hx) - 3, 25, cheek);
            break;
        default:
            p.px(mx - 1, 24, INK);
            p.rect(mx, 25, 3, 1, INK);
            p.px(mx + 3, 24, INK);
            break;
        }
    }

    Image awake_snail(const Color& accent, int ext, int eye, Face face)
    {
        const SnailShape s = shape_of(ext);
        const BodyColours c = body_cols(accent);
        Pix p = canvas(SW, SH);
        paint_body(*p.img, s, c);
        const double low = drowsy(face) ? 2 : 0;
        // Drowsy eyes hang 2 px lower, and the front one also sits 1 px further back. At eye -1
        // the front eyeball reaches up to about row 2, which leaves little room for a longer stalk
        // and its outline.
        const Vec2 e1 = { s.hx - 5, 6.5 + eye + low };
        const Vec2 e2 = { s.hx + 3.5 - (drowsy(face) ? 1 : 0), 5.5 + eye + low };
        // The stalks start at row 17, inside the head, whose top is at about 15.4, so no gap shows
        // at any eye height.
        p.line(trunc_int(s.hx - 3), 17, trunc_int(e1.x), trunc_int(e1.y) + 2, c.base, 2);
        p.line(trunc_int(s.hx + 1), 17, trunc_int(e2.x), trunc_int(e2.y) + 2, c.base, 2);
        p.disc(e1.x + 0.5, e1.y + 0.5, 2.9, Color::white());
        p.disc(e2.x + 0.5, e2.y + 0.5, 2.9, Color::white());
        paint_shell(p, s, accent);
        // The order matters: the shell covers the back and any stalk pixels it meets, the outline
        // then goes round the finished figure, and pupils and mouth follow as details that must
        // not count as part of it.
        Sprites::_outline(*p.img);
        paint_eye(p, trunc_int(e1.x), trunc_int(e1.y), face);
        paint_eye(p, trunc_int(e2.x), trunc_int(e2.y), face);
        paint_mouth(p, s.hx, face);
        return std::move(*p.img);
    }

    // Withdrawn into the shell, the foot peeping out below and, with peek, the eyes coming out
    // at the shell's lower front.
    Image withdrawn_snail(const Color& accent, double peek)
    {
        // The shape of the unstretched snail, so the shell stays in place when the snail withdraws
        // from a resting frame.
        const SnailShape s = shape_of(0);
        const BodyColours c = body_cols(accent);
        Pix p = canvas(SW, SH);
        paint_shell(p, s, accent);
        p.rect(trunc_int(s.scx) - 8, 35, 18, 3, c.base);
        p.rect(trunc_int(s.scx) - 8, 37, 18, 1, c.shade);
        // The eyes rise by 5 px as peek goes from 0 to 1, from y 26.5 to 21.5. The second eye
        // joins above one half, so of the steps 1/3, 2/3 and 1 the first shows a single eye.
        const double ex = s.scx + 11, ey = s.scy + 6 - 5 * peek;
        const bool both = peek > 0.5;
        if (peek > 0) {
            p.line(trunc_int(ex), 27, trunc_int(ex + 1), trunc_int(ey) + 2, c.base, 2);
            p.disc(ex + 2, ey + 0.5, 2.6, Color::white());
        }
        if (both) {
            p.line(trunc_int(ex - 3), 27, trunc_int(ex - 3), trunc_int(ey) + 1, c.base, 2);
            p.disc(ex - 2.5, ey - 0.5, 2.6, Color::white());
        }
        Sprites::_outline(*p.img);
        if (peek > 0)
            p.rect(trunc_int(ex + 2), trunc_int(ey), 1, 2, INK);
        if (both)
            p.rect(trunc_int(ex - 2), trunc_int(ey) - 1, 1, 2, INK);
        return std::move(*p.img);
    }

    // Frames are drawn looking right, and the left-looking set holds their mirror images. The key
    // is copied into l before it is moved into r; the other way round, l would get a moved-from
    // key.
    void add_frame(SnailSet& set, std::string key, Image im)
    {
        Image mirrored = im;
        mirrored.flip_x();
        set.l.emplace(key, std::move(mirrored));
        set.r.emplace(std::move(key), std::move(im));
    }

}

BodyColours body_cols(const Color& accent)
{
    const float h = accent.hue();
    // Strong orange and yellow accents get a green body, because the usual tan has a hue of about
    // 0.1 itself and would merge with such a shell. Greyish accents keep the tan.
    if (accent.saturation() > 0.35f && h > 0.03f && h < 0.19f)
        return { Color::hex("e9f2c8"), Color::hex("c9e2a0"), Color::hex("9cc47a"), Color::hex("7da660") };
    return { Color::hex("ffe6bf"), Color::hex("f7c98c"), Color::hex("dca063"), Color::hex("b97f48") };
}

// The withdrawn poses ignore ext and eye, and peek counts for Face::Peek alone.
Image snail_img(const Color& accent, int ext, int eye, Face face, double peek)
{
    if (face == Face::Hidden)
        return withdrawn_snail(accent, 0);
    if (face == Face::Peek)
        return withdrawn_snail(accent, peek);
    return awake_snail(accent, ext, eye, face);
}

// Builds the key in the caller's buffer without allocating. The view points into buf, so it holds
// only until buf is written again or goes away; snail_set therefore copies it into a string.
std::string_view snail_key(std::array<char, 16>& buf, int ext, int eye, Face face)
{
    const int n = std::snprintf(buf.data(), buf.size(), "%d|%d|%s", ext, eye, face_name(face));
    // snprintf returns the length the full text would have, or a negative number on error, so the
    // clamp keeps the view within the 15 characters that fit. A key such as "3|-1|blink" takes 10.
    return { buf.data(), size_t(std::clamp(n, 0, int(buf.size()) - 1)) };
}

// Draws 41 frames for each direction. Not every combination exists: munching, chewing, yawning and
// happy faces come at ext 0 alone, the sleepy one also at eye 0 alone, and the withdrawn poses are
// keyed "hide0" to "hide3". Lookups have to keep to these.
SnailSet snail_set(const Color& accent)
{
    SnailSet set;
    std::array<char, 16> buf;
    for (int eye = -1; eye <= 1; ++eye) {
        for (int ext = 0; ext <= 3; ++ext)
            for (Face face : { Face::Open, Face::Blink })
                add_frame(set, std::string(snail_key(buf, ext, eye, face)), snail_img(accent, ext, eye, face));
        for (Face face : { Face::Munch, Face::Chew, Face::Yawn, Face::Happy })
            add_frame(set, std::string(snail_key(buf, 0, eye, face)), snail_img(accent, 0, eye, face));
    }
    add_frame(set, std::string(snail_key(buf, 0, 0, Face::Sleepy)), snail_img(accent, 0, 0, Face::Sleepy));
    add_frame(set, "hide0", snail_img(accent, 0, 0, Face::Hidden));
    for (int k = 1; k <= 3; ++k)
        add_frame(set, "hide" + std::to_string(k), snail_img(accent, 0, 0, Face::Peek, k / 3.0));
    return set;
}

}
