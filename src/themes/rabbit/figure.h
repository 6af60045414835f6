#pragma once

#include "themes/kit/ellipse_kit.h"

#include <map>
#include <string>
#include <string_view>

namespace rabbit {

enum class Pose { Sit, Sniff, Eat, Hop, Belly, Sleep };

// How the rabbit holds itself in one frame.
struct PoseRecord {
    Pose pose = Pose::Sit;
    int eye = 0; // 0 open, 1 shut, 2 happy arch, 3 sleepy
    int mouth = 0; // 0 closed smile, 1 open bite, 2 chewing, 3 wide yawn
    Vec2 head_d; // added to the head point
    Vec2 paw_d; // added to the raised paws' point
    double ear_n = 0, ear_f = 0; // degrees added to the near and far ear
    int nose = 0; // rows the nose moves down
    int paw = 0; // 1 lifts the patting paw of the full-belly pose
    bool crumbs = false;
};

// The rabbit of the carrot theme, put together each frame from ellipse-kit parts that are
// made once and kept: nothing is ever rebuilt. Offsets are for the figure facing left, from
// its anchor, the ground point under it.
// The rabbit as its parts are drawn, looking left, or mirrored about its anchor.
enum class Mirror : bool { No, Yes };

class RabbitFigure {
public:
    // Makes the fixed parts and the usual heads and ears; later calls do nothing.
    void _rabbit_parts();
    // The part under its cache key ("body_sit", "head_0_2", "ear_f_34", ...); a head or an
    // ear not made yet is made from what its key says.
    const kit::SpritePart& _part(std::string_view key);
    // Draws the figure facing right when flip is true; bow may be empty.
    void _rabbit(Pix& pix, Vec2 a, Mirror mirror, const PoseRecord& r, const std::shared_ptr<const Image>& bow);
    // Draws a part with its origin on the anchor a moved by offset (for the nap's leaf).
    void _place(Pix& pix, std::string_view key, Vec2 a, Vec2 offset, Mirror mirror);

    // The nearest angle for which ears are drawn; ties go to 14, else to the smaller.
    static int _snap_ear(double angle);

private:
    static Image _head(int eye, int mouth);
    static Image _ear(int angle, bool near, bool plain);
    static Image _body(Pose pose);
    static Image _leafy();
    static kit::SpritePart _make(std::string_view key);

    std::map<std::string, kit::SpritePart, std::less<>> m_parts;
    kit::EllipseKit m_kit;
};

}
