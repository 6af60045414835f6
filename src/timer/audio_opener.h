#pragma once

#include <AL/alc.h>
#include <memory>
#include <string>

// An OpenAL device with its context, opened together; empty when none could be had.
struct AudioOutput {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    explicit operator bool() const { return context != nullptr; }
};

// How long an output is asked for: one attempt, or one a second until one opens.
enum class Attempts { One, UntilOpen };

// Opens and closes the audio output on a thread of its own, so that a sound server that accepts
// and never answers holds that thread and never the caller's: no call here waits for OpenAL.
// The first attempt starts at once; later ones come when asked for, at most one a second.
class AudioOpener {
public:
    // `defaults` is the folder of offer_openal_defaults, removed once OpenAL has read it.
    explicit AudioOpener(std::string defaults);
    ~AudioOpener();
    AudioOpener(const AudioOpener&) = delete;
    AudioOpener& operator=(const AudioOpener&) = delete;

    // Whether an output opened since the last take; one atomic read.
    bool has_opened() const;
    // The output opened since the last take, or an empty one.
    AudioOutput take();
    // Asks for an output; attempts come at most one a second.
    void request(Attempts attempts);
    // Closes an output that is no longer used, there.
    void give_back(AudioOutput out);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};
