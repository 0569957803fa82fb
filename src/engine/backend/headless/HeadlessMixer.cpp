#include "engine/backend/headless/HeadlessMixer.h"

#include <algorithm>

namespace engine {

Mixer::Voice HeadlessMixer::Play(std::shared_ptr<const AudioClip> clip, double position, float) {
    // length() waits for a pending clip, as the SDL mixer does.
    if (!clip || position >= clip->length()) return 0;
    m_starts.push_back(Start{clip->name(), position});
    const Voice id = ++m_nextVoice;
    m_voices.push_back(PlayingVoice{id, std::move(clip), std::max(0.0, position)});
    return id;
}

void HeadlessMixer::Stop(Voice voice) {
    std::erase_if(m_voices, [voice](const PlayingVoice& v) { return v.id == voice; });
}

const HeadlessMixer::PlayingVoice* HeadlessMixer::FindVoice(Voice voice) const {
    for (const PlayingVoice& v : m_voices) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

bool HeadlessMixer::IsPlaying(Voice voice) const { return FindVoice(voice) != nullptr; }

double HeadlessMixer::Position(Voice voice) const {
    const PlayingVoice* v = FindVoice(voice);
    return v ? v->position : 0.0;
}

void HeadlessMixer::Advance(double seconds) {
    for (PlayingVoice& v : m_voices) v.position += seconds;
    // A voice ends with its clip; the margin absorbs the rounding of many small frame steps.
    std::erase_if(m_voices, [](const PlayingVoice& v) { return v.position >= v.clip->length() - 1e-9; });
}

void HeadlessMixer::StopAll() { m_voices.clear(); }

} // namespace engine
