#pragma once

// The little train: a locomotive pulls three wagons from the tunnel round the rail loop into
// the station while a rabbit, a chick and a pig climb aboard in turn at the quay. The number
// aboard is the theme's slice.

#include "art/timer_art.h"
#include "themes/train/boarding.h"
#include "themes/train/path.h"
#include "themes/train/rolling_stock.h"

#include <array>
#include <memory>
#include <vector>

namespace train {

struct TrainLayers : ThemeLayers {
    // A mark across the track at a path position, ahead of the locomotive's nose until passed.
    struct Mark {
        double s;
        bool major;
    };

    std::vector<uint8_t> base;
    Image tunnel, tree;
    std::vector<Mark> ticks;
    std::array<Image, 4> wheel, small;
    std::array<std::array<Image, 2>, FACES> loco; // per face: facing right, facing left
    Image wagon;
    std::shared_ptr<const Image> cloud;
};

// Where the run stands for this picture.
struct Trip {
    double e = 0; // elapsed fraction
    double tsec = 0; // elapsed seconds, by which the passengers move
    double s_loco = 0; // the locomotive's path position, the final roll included
    bool rolling = false;
    int bobt = 0; // the bobbing beat
    int wf = 0; // the wheels' frame
    int boarded = 0;
    int climbing = -1;
    double climb_u = 0;
};

class TrainTheme final : public ArtTheme {
public:
    TrainTheme()
        : ArtTheme(
            { .id = "train", .label = "Le petit train", .order = 150, .thumb_progress = 0.55, .confetti = false })
    {
    }

    std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
    void draw(const TimerState& st, ThemeLayers& layers) override;

    static constexpr double ARRIVED = 1.4; // seconds after the end when the train stops

private:
    Trip _trip(const TimerState& st, const BoardingPlan& plan) const;
    void _marks(const TrainLayers& L, double s_loco);
    void _wheel(const Image& im, Vec2 centre);
    // Returns the chimney top.
    Vec2 _loco(const TrainLayers& L, double s, int bob, Face face, int wf);
    void _wagon(const TrainLayers& L, int w, const TimerState& st, const Trip& trip, const BoardingPlan& plan);
    // Whether a passenger has its eyes open or shut.
    enum class Look { Idle, Blink };
    // Passenger j centred on column cx with its feet on row `feet`.
    void _rider(int j, Look look, Facing facing, double cx, double feet);
    void _waiting(const TimerState& st, const Trip& trip, const BoardingPlan& plan);
    void _jumper(const Trip& trip, const BoardingPlan& plan);
    void _flag(const TimerState& st);
    void _steam(Vec2 chimney, Facing facing, bool rolling, double t);
    // A white puff of steam over its grey shadow, `shadow` px down and right.
    void _puff(Vec2 c, double r, double shadow);
    void _finish(const TimerState& st, const Trip& trip, Vec2 chimney);
    void _subtitle(const TimerState& st, const Trip& trip);
    void _fetch_sprites();

    double _wagon_s(const Trip& trip, int w) const { return trip.s_loco - OFF0 - PITCH * w; }
    Facing _facing(double s) const { return s < m_path.turn() ? Facing::Right : Facing::Left; }

    RailPath m_path;
    static int _animal_slot(int j, Look look, Facing facing) { return (j * 2 + int(look)) * 2 + int(facing); }
    // The passengers' images per animal, look and facing, looked up once.
    std::array<std::shared_ptr<const Image>, PASSENGERS * 2 * 2> m_animals;
    std::shared_ptr<const Image> m_heart;
};

}
