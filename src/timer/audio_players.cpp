#include "timer/audio_players.h"

#include <AL/al.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The audio libraries print their own diagnostics when no device can be had (ALSA's "cannot find
// card" among them); a timer without sound is a normal case here, so standard error is muted while
// the device opens.
class MutedStderr {
public:
    MutedStderr()
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~MutedStderr()
    {
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int m_saved = -1;
};

} // namespace

AudioPlayers::AudioPlayers()
{
    // OpenAL's own log would report a device lost later on; a user's own setting still wins.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    MutedStderr muted;
    m_device = alcOpenDevice(nullptr);
    if (!m_device)
        return;
    m_context = alcCreateContext(m_device, nullptr);
    if (!m_context || !alcMakeContextCurrent(m_context)) {
        if (m_context)
            alcDestroyContext(m_context);
        alcCloseDevice(m_device);
        m_context = nullptr;
        m_device = nullptr;
        return;
    }
    alGenSources(COUNT, m_sources.data());
    for (ALuint source : m_sources) {
        // At the listener, so every player sounds at its own level whatever the output layout.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
}

AudioPlayers::~AudioPlayers()
{
    if (!m_context)
        return;
    alSourceStopv(COUNT, m_sources.data());
    alDeleteSources(COUNT, m_sources.data());
    if (!m_buffers.empty())
        alDeleteBuffers(ALsizei(m_buffers.size()), m_buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

AudioPlayers::Sound AudioPlayers::load(const PcmSound& pcm)
{
    if (!m_context)
        return 0;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(
        buffer, AL_FORMAT_MONO16, pcm.samples.data(), ALsizei(pcm.samples.size() * sizeof(int16_t)), Sfx::RATE);
    m_buffers.push_back(buffer);
    return buffer;
}

void AudioPlayers::set_sound(Player player, Sound sound)
{
    if (!m_context)
        return;
    ALuint source = m_sources[size_t(player)];
    // A source takes a new buffer only when stopped: the new sound cuts the old one.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, ALint(sound));
}

void AudioPlayers::play(Player player)
{
    if (!m_context)
        return;
    // Playing a source that already plays starts it again from the beginning.
    alSourcePlay(m_sources[size_t(player)]);
}
