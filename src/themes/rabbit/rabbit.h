#pragma once

#include "art/timer_art.h"
#include "themes/rabbit/figure.h"

#include <array>
#include <optional>

namespace rabbit {

// Where the rabbit stands and how it holds itself in a frame before the end.
struct RabbitStage {
    double carrot_end = 0; // x of the carrot's eaten end
    int step = 0; // whole 4-px steps of carrot left, 0 to 18
    Vec2 anchor; // the ground point under the rabbit
    PoseRecord pose;
    bool puffs = false; // sniff puffs in front of the nose
};

struct RabbitLayers : ThemeLayers {
    std::vector<uint8_t> base;
    std::shared_ptr<const Image> carrot;
    std::array<std::shared_ptr<const Image>, 3> leaves;
    std::array<std::shared_ptr<const Image>, 2> cloud;
    std::array<Image, 3> pin;
    std::shared_ptr<const Image> bow;
    struct Crumb {
        int x, y;
    };
    std::array<Crumb, 16> crumbs;
};

// A carrot lies in a vegetable garden; the rabbit right of it eats it from the tip, one
// 4-pixel step after another, and naps under a cabbage leaf at the end.
class RabbitTheme final : public ArtTheme {
public:
    RabbitTheme();
    std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
    void draw(const TimerState& st, ThemeLayers& layers) override;

    static RabbitStage _stage(const TimerState& st);

private:
    void _finale(const TimerState& st, const RabbitLayers& L);
    void _bitten_carrot(const Image& carrot, double xe);
    void _flying_crumbs(double t, int m);

    // The images that depend on nothing of the state, made at the first build.
    struct StaticImages {
        std::shared_ptr<const Image> carrot;
        std::array<std::shared_ptr<const Image>, 3> leaves;
        std::array<std::shared_ptr<const Image>, 2> cloud;
    };
    std::optional<StaticImages> m_static;
    RabbitFigure m_figure;
    // Looked up once: the sprite table's own lookup builds a key text on every call.
    std::shared_ptr<const Image> m_heart, m_star, m_zk;
};

}
