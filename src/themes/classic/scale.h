#pragma once

namespace classic {

// How the classic dial divides its turn: a number every label step, a tick every tick step,
// both in seconds, and how many ticks go round (the one that would fall on noon again is not
// counted).
struct DialScale {
    int label_step = 0;
    int tick_step = 0;
    int ticks = 0;
};

// The scale of a dial whose full turn stands for scale_sec seconds.
DialScale dial_scale(double scale_sec);

}
