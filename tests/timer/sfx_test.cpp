#include "timer/sfx.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

int sample_at(double seconds)
{
    return static_cast<int>(seconds * Sfx::RATE);
}

int peak(const PcmSound& s, int from = 0, int to = -1)
{
    if (to < 0)
        to = int(s.samples.size());
    int best = 0;
    for (int i = from; i < to; ++i)
        best = std::max(best, std::abs(int(s.samples[i])));
    return best;
}

struct SoundCase {
    const char* name;
    PcmSound (*make)();
    size_t samples;
};

// Lengths are the whole part of duration x 22050, note by note; the two tunes last as long as
// their bass.
const SoundCase SOUNDS[] = {
    { "fanfare", Sfx::fanfare, 79821 }, // 3.62 s
    { "lullaby", Sfx::lullaby, 149939 }, // 6.8 s, its last note of 1.4 s one sample short in binary reals
    { "chime", Sfx::chime, 1984 + 4851 }, // 0.09 s loses half a sample
    { "warn", Sfx::warn, 3969 + 882 + 8820 },
    { "half", Sfx::half, 7717 },
    { "blip", Sfx::blip, 1102 }, // 0.05 s loses half a sample
    { "tick", Sfx::tick, 551 },
    { "pop", Sfx::pop, 2646 },
    { "plop", Sfx::plop, 3528 },
    { "puff", Sfx::puff, 7717 },
    { "whistle", Sfx::whistle, 13671 },
    { "squeak", Sfx::squeak, 6615 },
    { "bleat", Sfx::bleat, 13230 },
    { "whoosh", Sfx::whoosh, 17640 },
    { "gurgle", Sfx::gurgle, 15434 }, // 0.7 x 22050 falls just short of 15435 in binary reals
    { "grunt", Sfx::grunt, 9922 },
    { "meow", Sfx::meow, 11025 },
};

} // namespace

TEST(Sfx, EverySoundHasItsLengthAndIsTheSameByName)
{
    for (const SoundCase& c : SOUNDS) {
        SCOPED_TRACE(c.name);
        PcmSound direct = c.make();
        EXPECT_EQ(direct.samples.size(), c.samples);
        auto named = Sfx::by_name(c.name);
        ASSERT_TRUE(named.has_value());
        EXPECT_EQ(named->samples, direct.samples);
    }
    EXPECT_FALSE(Sfx::by_name("moo").has_value());
}

TEST(Sfx, NoSoundReachesTheClampButEachIsHeard)
{
    for (const SoundCase& c : SOUNDS) {
        SCOPED_TRACE(c.name);
        int loudest = peak(c.make());
        EXPECT_LT(loudest, int(0.7 * 32000));
        EXPECT_GT(loudest, 1000);
    }
}

TEST(Sfx, EveryNoteStartsFromSilenceAndARestIsExactSilence)
{
    PcmSound chime = Sfx::chime();
    EXPECT_EQ(chime.samples[0], 0);
    EXPECT_EQ(chime.samples[1984], 0);
    EXPECT_NE(chime.samples[1985], 0);

    // warn: 0.18 s, a rest of 0.04 s, then 0.4 s.
    PcmSound warn = Sfx::warn();
    EXPECT_EQ(warn.samples[0], 0);
    EXPECT_EQ(peak(warn, 3969, 3969 + 882), 0);
    EXPECT_EQ(warn.samples[3969 + 882], 0);
    EXPECT_GT(peak(warn, 3969 - 50, 3969), 0);
    EXPECT_GT(peak(warn, 3969 + 882, 3969 + 882 + 50), 0);
}

TEST(Sfx, TwoVoicesLastAsTheLongerAndClampOnlyTheirSum)
{
    const Note shorter[] = { { 440.0, 0.1 } };
    const Note longer[] = { { 220.0, 0.3 } };
    PcmSound both = Sfx::duo(shorter, Wave::Square, 0.7, longer, Wave::Square, 0.7);
    PcmSound alone = Sfx::notes(longer, Wave::Square, 0.7);
    ASSERT_EQ(both.samples.size(), alone.samples.size());

    // Where both square waves are high their sum of 1.4 is clamped to the peak, not wrapped.
    EXPECT_EQ(*std::max_element(both.samples.begin(), both.samples.end()), 32000);
    // After the shorter voice ends the longer one goes on alone.
    int end = sample_at(0.1);
    EXPECT_TRUE(std::equal(both.samples.begin() + end, both.samples.end(), alone.samples.begin() + end));
}

TEST(Sfx, PopStartsOnItsNoiseFloor)
{
    // The noise at t = 0 is -1, and the thump's sine is 0 there.
    EXPECT_EQ(Sfx::pop().samples[0], -12800);
}

TEST(Sfx, WhistleBreathesBetweenItsTwoNotes)
{
    PcmSound whistle = Sfx::whistle();
    int first_note = peak(whistle, sample_at(0.05), sample_at(0.25));
    EXPECT_EQ(peak(whistle, sample_at(0.26) + 1, sample_at(0.33)), 0);
    // The second note comes back at once at full level...
    EXPECT_GT(peak(whistle, sample_at(0.33) + 1, sample_at(0.36)), first_note * 8 / 10);
    // ...and fades in again from nothing at 0.6 s, as the onset restarts.
    EXPECT_LT(std::abs(whistle.samples[sample_at(0.6) + 1]), first_note / 20);
}

TEST(Sfx, SqueakChirpsTwiceWithSilenceAfterEach)
{
    PcmSound squeak = Sfx::squeak();
    EXPECT_GT(peak(squeak, 0, sample_at(0.1)), 0);
    EXPECT_EQ(peak(squeak, sample_at(0.1) + 1, sample_at(0.15)), 0);
    EXPECT_GT(peak(squeak, sample_at(0.15) + 1, sample_at(0.25)), 0);
    EXPECT_EQ(peak(squeak, sample_at(0.25) + 1), 0);
}

TEST(Sfx, TickIsTheSameAtEverySynthesis)
{
    EXPECT_EQ(Sfx::tick().samples, Sfx::tick().samples);
}
