// GameSounds: the game's seven sounds, made with the engine's synthesiser.
//
// Making them takes several milliseconds, so the scene starts making them
// once, on a worker thread, and hands the same clips to the match
// controller's sound sources; nothing is made again when a sound plays.
//
//   const app::GameSounds sounds = app::GameSounds::MakeInBackground();
//   timerSource->clip = sounds.countdown();   // pending for a few ms
//
// The first sound is wanted only after the splash, long after they are
// made; whatever needs a clip's samples or length before then waits for
// them. Background or not, the clips' samples are the same.
// The countdown is exactly 3 seconds long and its last accent ends on its
// last sample, because the controller starts it part-way in so that it ends
// exactly when the turn's time runs out.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace app {

class GameSounds {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static constexpr std::array<std::string_view, 7> kNames{"Countdown", "Bell",   "Found",    "Missed",
                                                            "ClickDown", "ClickUp", "EndJingle"};

    // Makes all seven here and now.
    static GameSounds Make();
    // Returns at once with seven pending clips, which all become ready
    // together once one worker thread, at a priority below the game's, has
    // made them. The worker only writes into their shared result, and
    // whichever clip is destroyed last waits for it, so they may be dropped
    // at any time. A clip that reached a mixer was ready, and so were the
    // others: a device's thread never waits for the making. Without a
    // thread to spare they are made here and now.
    static GameSounds MakeInBackground();

    const Clip& countdown() const { return m_clips[0]; }
    const Clip& bell() const { return m_clips[1]; }
    const Clip& found() const { return m_clips[2]; }
    const Clip& missed() const { return m_clips[3]; }
    const Clip& clickDown() const { return m_clips[4]; }
    const Clip& clickUp() const { return m_clips[5]; }
    const Clip& endJingle() const { return m_clips[6]; }

    // The clip of that name (one of kNames); none for any other name.
    Clip clip(std::string_view name) const;
    // All seven, in the order of kNames.
    const std::array<Clip, 7>& clips() const { return m_clips; }

private:
    std::array<Clip, 7> m_clips;
};

} // namespace app
