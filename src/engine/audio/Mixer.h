// Mixer: what a backend offers for sound. A voice plays one clip from a
// position to its end; several voices play at once. The headless backend's
// mixer only follows time; the SDL one makes the sound.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class Mixer {
public:
    using Voice = std::uint64_t; // 0: no voice

    virtual ~Mixer() = default;

    // Starts the clip at position (seconds). A position at or past the
    // clip's end plays nothing and returns 0. A pending clip is waited for
    // here, on the caller's thread, so a voice only ever holds a ready clip.
    virtual Voice Play(std::shared_ptr<const AudioClip> clip, double position, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    // Seconds into the clip; 0 for a voice that is not playing.
    virtual double Position(Voice voice) const = 0;
    // Once per frame with the frame's real length, before anything reads
    // the voices; a mixer driven by a sound device ignores it.
    virtual void Advance(double seconds) = 0;
    virtual void StopAll() = 0;
};

} // namespace engine
