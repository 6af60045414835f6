#include "timer/audio_opener.h"

#include "timer/openal_options.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// How often an output is tried again, and how long the owner waits for the thread when it goes.
constexpr auto RETRY = std::chrono::seconds(1);
constexpr auto JOIN_WAIT = std::chrono::milliseconds(500);

AudioOutput open_output()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return {};
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return {};
    }
    return { device, context };
}

void close_output(AudioOutput out)
{
    if (out.context)
        alcDestroyContext(out.context);
    if (out.device)
        alcCloseDevice(out.device);
}

} // namespace

struct AudioOpener::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::string defaults;
    bool stop = false;
    bool wanted = true; // the first attempt
    bool retry = false; // attempts go on until one opens
    bool done = false; // the thread has ended
    std::vector<AudioOutput> lost;
    AudioOutput opened;
    std::atomic<bool> has_opened { false };

    void close_lost(std::unique_lock<std::mutex>& lock)
    {
        while (!lost.empty()) {
            AudioOutput out = lost.back();
            lost.pop_back();
            lock.unlock();
            close_output(out);
            lock.lock();
        }
    }

    void run()
    {
        quiet_alsa();
        std::unique_lock lock(mutex);
        Clock::time_point next = Clock::now();
        while (true) {
            wake.wait(lock, [&] { return stop || wanted || !lost.empty(); });
            if (stop)
                break;
            close_lost(lock);
            if (!wanted)
                continue;
            if (wake.wait_until(lock, next, [&] { return stop; }))
                break;
            next = Clock::now() + RETRY;
            lock.unlock();
            AudioOutput out = open_output();
            lock.lock();
            // OpenAL has read its configuration at the first call, whatever came of it.
            remove_openal_defaults(defaults);
            defaults.clear();
            if (out) {
                if (opened)
                    lost.push_back(opened);
                opened = out;
                has_opened.store(true, std::memory_order_release);
                wanted = retry = false;
            } else {
                wanted = retry;
            }
        }
        // Nobody takes an output any more; an options folder never read goes too.
        remove_openal_defaults(defaults);
        defaults.clear();
        if (opened)
            lost.push_back(opened);
        opened = {};
        close_lost(lock);
        done = true;
        wake.notify_all();
    }
};

AudioOpener::AudioOpener(std::string defaults)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->defaults = std::move(defaults);
    std::thread([shared = m_shared] { shared->run(); }).detach();
}

AudioOpener::~AudioOpener()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->stop = true;
    m_shared->wake.notify_all();
    // An open or a close normally takes milliseconds, and the thread closes what it holds. One held
    // by a server that never answers is left behind, so that the app still quits at once: the
    // thread keeps the shared state alive, touches nothing else of ours, and ends with the process.
    // The private options folder goes now if OpenAL never got to read it.
    if (!m_shared->wake.wait_for(lock, JOIN_WAIT, [&] { return m_shared->done; })) {
        remove_openal_defaults(m_shared->defaults);
        m_shared->defaults.clear();
    }
}

bool AudioOpener::has_opened() const
{
    return m_shared->has_opened.load(std::memory_order_acquire);
}

AudioOutput AudioOpener::take()
{
    if (!has_opened())
        return {};
    std::lock_guard lock(m_shared->mutex);
    AudioOutput out = m_shared->opened;
    m_shared->opened = {};
    m_shared->has_opened.store(false, std::memory_order_relaxed);
    return out;
}

void AudioOpener::request(Attempts attempts)
{
    std::lock_guard lock(m_shared->mutex);
    if (attempts == Attempts::UntilOpen)
        m_shared->retry = true;
    if (!m_shared->wanted) {
        m_shared->wanted = true;
        m_shared->wake.notify_one();
    }
}

void AudioOpener::give_back(AudioOutput out)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->lost.push_back(out);
    m_shared->wake.notify_one();
}
