/*
 * Feeds small configuration texts to sets_allow_moves through a string stream and checks that it
 * finds the option only inside the pulse block, whichever value is set.
 */
#include "timer/openal_options.h"

#include <gtest/gtest.h>
#include <sstream>

// A system file that sets the option itself keeps it; every other text leaves it to the app.
TEST(OpenAlOptions, ASystemFileDecidesOnMovesOnlyWhereItSetsThemInItsPulseBlock)
{
    // Accepted are spaces, a carriage return and a block opened twice; comments, other blocks and
    // longer keys do not count.
    const struct {
        const char* text;
        bool sets;
    } cases[] = {
        { "[pulse]\nallow-moves = false\n", true },
        { "[general]\n[pulse]\n  allow-moves=true  \r\n", true },
        { "[pulse]\nspawn-server = true\n[general]\n[ pulse ]\nallow-moves = false\n", true },
        { "", false },
        { "[pulse]\n#allow-moves = false\n", false },
        { "[pulse]\n## allow-moves: (global)\nspawn-server = false\n", false },
        { "[general]\nallow-moves = false\n", false },
        { "[alsa/pulse]\nallow-moves = false\n", false },
        { "[pulse]\nallow-moves-later = false\n", false },
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(sets_allow_moves(in), c.sets) << c.text;
    }
}
