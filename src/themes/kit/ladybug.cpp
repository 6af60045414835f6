/*
 * Draws the bug from a few rectangles and pixels, where order matters: the red goes over a larger
 * ink shape to leave a dark rim, and the head goes over both.
 */
#include "themes/kit/ladybug.h"

#include "art/timer_art.h"

namespace kit {

void ladybug(Pix& p, int x, int y, int beat, int antennae_up)
{
    const Color ink = Color::hex(TimerArt::INK);
    const Color red = Color::hex("e8433f");
    p.rect(x + 1, y - 2, 7, 5, ink);
    p.rect(x, y - 1, 9, 3, ink);
    p.rect(x + 2, y - 1, 6, 3, red);
    p.rect(x + 3, y - 2, 4, 1, red);
    p.px(x + 3, y - 2, Color::hex("ff9a8a"));
    for (int dy = -1; dy <= 1; ++dy)
        p.px(x + 5, y + dy, ink); // where the wings meet
    p.px(x + 3, y, ink);
    p.px(x + 7, y - 1, ink);
    p.px(x + 7, y + 1, ink);
    p.rect(x, y - 1, 2, 2, Color::hex("3a3344"));
    p.px(x - 1, y - 2 - antennae_up, ink);
    p.px(x + 1, y - 3 + antennae_up, ink);
    // Beat 0 puts the legs at x + 1, x + 4 and x + 5; beat 1 at x + 2, x + 3 and x + 6.
    p.px(x + 1 + beat, y + 3, ink);
    p.px(x + 4 - beat, y + 3, ink);
    p.px(x + 5 + beat, y + 3, ink);
}

}
