#include "timer/audio_players.h"

#include "timer/openal_options.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <utility>

namespace {

void upload(ALuint buffer, const PcmSound& pcm)
{
    alBufferData(
        buffer, AL_FORMAT_MONO16, pcm.samples.data(), ALsizei(pcm.samples.size() * sizeof(int16_t)), Sfx::RATE);
}

} // namespace

AudioPlayers::AudioPlayers()
    : m_opener(offer_openal_defaults())
{
}

AudioPlayers::~AudioPlayers()
{
    if (!m_out)
        return;
    alSourceStopv(COUNT, m_sources.data());
    let_go();
}

AudioPlayers::Sound AudioPlayers::load(PcmSound pcm)
{
    // Kept, to be loaded again into the next output.
    m_sounds.push_back(std::move(pcm));
    if (m_out) {
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        upload(buffer, m_sounds.back());
        m_buffers.push_back(buffer);
    }
    return Sound(m_sounds.size());
}

void AudioPlayers::set_sound(Player player, Sound sound)
{
    m_chosen[size_t(player)] = sound;
    if (!m_out)
        return;
    ALuint source = m_sources[size_t(player)];
    // A source takes a new buffer only when stopped: the new sound cuts the old one.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, sound ? ALint(m_buffers[sound - 1]) : 0);
}

void AudioPlayers::play(Player player)
{
    if (!has_output())
        return;
    // Playing a source that already plays starts it again from the beginning.
    alSourcePlay(m_sources[size_t(player)]);
}

bool AudioPlayers::has_output()
{
    if (m_opener.has_opened()) {
        if (m_out)
            let_go();
        take_up(m_opener.take());
    }
    if (m_out && m_reports_loss) {
        // The device says so within milliseconds of the server going, or the output in use.
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(m_out.device, ALC_CONNECTED, 1, &connected);
        if (!connected) {
            let_go();
            // Tried in the background until it is back, so that the next sound after it plays.
            m_opener.request(Attempts::UntilOpen);
        }
    }
    // Without an output from the start (no sound on this machine), only a sound due tries again.
    if (!m_out)
        m_opener.request(Attempts::One);
    return bool(m_out);
}

void AudioPlayers::take_up(AudioOutput out)
{
    if (!out)
        return;
    m_out = out;
    alcMakeContextCurrent(m_out.context);
    m_reports_loss = alcIsExtensionPresent(m_out.device, "ALC_EXT_disconnect");
    alGenSources(COUNT, m_sources.data());
    for (ALuint source : m_sources) {
        // At the listener, so every player sounds at its own level whatever the output layout.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    m_buffers.assign(m_sounds.size(), 0);
    if (!m_buffers.empty())
        alGenBuffers(ALsizei(m_buffers.size()), m_buffers.data());
    for (size_t i = 0; i < m_sounds.size(); ++i)
        upload(m_buffers[i], m_sounds[i]);
    for (int p = 0; p < COUNT; ++p)
        set_sound(Player(p), m_chosen[size_t(p)]);
}

void AudioPlayers::let_go()
{
    alDeleteSources(COUNT, m_sources.data());
    if (!m_buffers.empty())
        alDeleteBuffers(ALsizei(m_buffers.size()), m_buffers.data());
    m_buffers.clear();
    alcMakeContextCurrent(nullptr);
    // Closed on the opener's thread: a device that went away may be slow to close.
    m_opener.give_back(std::exchange(m_out, {}));
}
