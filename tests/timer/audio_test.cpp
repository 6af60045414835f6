#include "timer/audio_players.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// OpenAL Soft reads its configuration once per process, so every test here shares one: its
// wave-file backend writes what the players mix, at the sounds' own rate, into a file that exists
// only while its folder does. Without the folder the device cannot open: a machine with no audio.
class WaveCapture {
public:
    static WaveCapture& get()
    {
        static WaveCapture capture;
        return capture;
    }

    fs::path wave_file() const { return m_out / "out.wav"; }

    void set_device_present(bool present)
    {
        fs::remove_all(m_out);
        if (present)
            fs::create_directories(m_out);
    }

    // A device that opens and then fails at its first write, as one whose server went away.
    void set_device_failing()
    {
        set_device_present(true);
        fs::create_symlink("/dev/full", wave_file());
    }

    // The samples written by the last device, once it is closed.
    std::vector<int16_t> samples() const
    {
        std::ifstream in(wave_file(), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> out;
        size_t at = 12; // past "RIFF", the size and "WAVE"
        while (at + 8 <= bytes.size()) {
            uint32_t size;
            std::memcpy(&size, &bytes[at + 4], 4);
            if (std::string(&bytes[at], 4) == "data") {
                size = std::min<uint32_t>(size, uint32_t(bytes.size() - at - 8));
                out.resize(size / 2);
                std::memcpy(out.data(), &bytes[at + 8], out.size() * 2);
                break;
            }
            at += 8 + size + (size & 1);
        }
        return out;
    }

private:
    WaveCapture()
    {
        m_root = fs::temp_directory_path() / ("mirabouche-audio-" + std::to_string(getpid()));
        m_out = m_root / "out";
        fs::create_directories(m_root);
        std::ofstream conf(m_root / "alsoft.conf");
        conf << "[general]\ndrivers = wave\nfrequency = 22050\nchannels = mono\nsample-type = int16\n"
                "dither = false\n[wave]\nfile = "
             << wave_file().string() << "\n";
        conf.close();
        setenv("ALSOFT_CONF", (m_root / "alsoft.conf").c_str(), 1);
    }
    ~WaveCapture() { fs::remove_all(m_root); }

    fs::path m_root;
    fs::path m_out;
};

PcmSound level(int value, double seconds)
{
    return PcmSound { std::vector<int16_t>(size_t(seconds * Sfx::RATE), int16_t(value)) };
}

void wait(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Waits for a condition, polled every 10 ms, for at most 10 s.
bool wait_until(const std::function<bool()>& condition)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wait(0.01);
    }
    return true;
}

// The output opens in the background: the tests wait for it before their first sound.
void wait_for_output(AudioPlayers& players)
{
    ASSERT_TRUE(wait_until([&] { return players.has_output(); })) << "no output opened";
}

struct Span {
    size_t first = 0, last = 0;
    size_t length() const { return last - first + 1; }
};

Span heard(const std::vector<int16_t>& s)
{
    auto loud = [](int16_t v) { return v != 0; };
    auto first = std::find_if(s.begin(), s.end(), loud);
    auto last = std::find_if(s.rbegin(), s.rend(), loud);
    if (first == s.end())
        return {};
    return { size_t(first - s.begin()), size_t(s.rend() - last - 1) };
}

} // namespace

TEST(AudioPlayers, PlayAChimeIntoTheDeviceSampleForSample)
{
    WaveCapture& capture = WaveCapture::get();
    capture.set_device_present(true);
    PcmSound chime = Sfx::chime();
    {
        AudioPlayers players;
        wait_for_output(players);
        players.set_sound(Player::Chime, players.load(chime));
        players.play(Player::Chime);
        wait(0.31 + 0.3);
    }
    std::vector<int16_t> out = capture.samples();
    Span in_file = heard(out);
    Span in_sound = heard(chime.samples);
    ASSERT_GT(in_file.length(), 1u);
    EXPECT_EQ(in_file.length(), in_sound.length());
    ASSERT_GE(in_file.first, in_sound.first);
    ASSERT_LE(in_file.first - in_sound.first + chime.samples.size(), out.size());
    EXPECT_TRUE(std::equal(chime.samples.begin(), chime.samples.end(), out.begin() + (in_file.first - in_sound.first)));
}

TEST(AudioPlayers, AllEightSoundTogether)
{
    WaveCapture& capture = WaveCapture::get();
    capture.set_device_present(true);
    const Player all[] = { Player::End, Player::Chime, Player::Tick, Player::Blip, Player::Warn, Player::Half,
        Player::Calm, Player::Fx };
    {
        AudioPlayers players;
        wait_for_output(players);
        // Each player holds a flat level of 1000 for 0.2 s, and a little longer than the one before:
        // started together they overlap, so the mix climbs to eight times the level.
        double longest = 0;
        for (int i = 0; i < 8; ++i) {
            longest = 0.2 + 0.05 * i;
            players.set_sound(all[i], players.load(level(1000, longest)));
        }
        for (Player p : all)
            players.play(p);
        wait(longest + 0.3);
    }
    std::vector<int16_t> out = capture.samples();
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 8000);
}

TEST(AudioPlayers, StartingAPlayerAgainRestartsItsSound)
{
    WaveCapture& capture = WaveCapture::get();
    capture.set_device_present(true);
    PcmSound flat = level(1000, 0.3);
    {
        AudioPlayers players;
        players.set_sound(Player::Tick, players.load(flat));
        wait_for_output(players);
        players.play(Player::Tick);
        wait(0.2);
        players.play(Player::Tick);
        wait(0.3 + 0.3);
    }
    std::vector<int16_t> out = capture.samples();
    // One sound at a time on a player: never doubled, and heard for longer than one sound lasts.
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 1000);
    EXPECT_GT(heard(out).length(), flat.samples.size() + size_t(0.1 * Sfx::RATE));
}

TEST(AudioPlayers, WithoutADeviceEverythingIsSilentAndQuiet)
{
    WaveCapture& capture = WaveCapture::get();
    capture.set_device_present(false);
    testing::internal::CaptureStderr();
    {
        AudioPlayers players;
        players.set_sound(Player::Blip, players.load(Sfx::blip()));
        players.play(Player::Blip);
        players.play(Player::Fx);
        EXPECT_FALSE(players.has_output());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(capture.wave_file()));
}

TEST(AudioPlayers, TheNextSoundAfterTheDeviceIsBackPlaysAndNoneIsKeptForIt)
{
    WaveCapture& capture = WaveCapture::get();
    capture.set_device_failing();
    PcmSound back = level(1000, 0.2);
    {
        AudioPlayers players;
        players.set_sound(Player::Tick, players.load(level(3000, 0.05)));
        players.set_sound(Player::Chime, players.load(back));
        // The first device writes into /dev/full: it opens, then says it is lost at its first write.
        wait_for_output(players);
        ASSERT_TRUE(wait_until([&] { return !players.has_output(); })) << "the failed device was not let go";
        // Due while no device is open: skipped, not kept for later.
        players.play(Player::Tick);
        // Given a real file, the next device opens into it within a second or so.
        capture.set_device_present(true);
        ASSERT_TRUE(wait_until([&] { return fs::is_regular_file(capture.wave_file()) && players.has_output(); }))
            << "no device opened into the new file";
        players.play(Player::Chime);
        ASSERT_TRUE(wait_until([&] { return heard(capture.samples()).length() >= back.samples.size(); }));
    }
    std::vector<int16_t> out = capture.samples();
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 1000) << "only the sound played after the return";
    EXPECT_EQ(heard(out).length(), back.samples.size());
}
