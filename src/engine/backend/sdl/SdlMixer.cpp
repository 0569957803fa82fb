#include "engine/backend/sdl/SdlMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Debug.h"

namespace engine {

SdlMixer::SdlMixer(bool openDevice) {
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No sound device: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlMixer::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (m_device == 0) {
        Debug::LogWarning(std::string("No sound device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_channels = std::max<int>(1, have.channels);
    m_rate = have.freq > 0 ? have.freq : kRate;
    SDL_PauseAudioDevice(m_device, 0);
}

SdlMixer::~SdlMixer() {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::Lock() const {
    if (m_device) SDL_LockAudioDevice(m_device);
}

void SdlMixer::Unlock() const {
    if (m_device) SDL_UnlockAudioDevice(m_device);
}

Mixer::Voice SdlMixer::Play(std::shared_ptr<const AudioClip> clip, double position, float volume) {
    // length() waits for a pending clip's samples, before the device's
    // thread can see the clip: the callback must never wait.
    if (!clip || position >= clip->length()) return 0;
    Lock();
    const Voice id = ++m_nextVoice;
    m_voices.push_back(PlayingVoice{id, std::move(clip), std::max(0.0, position), volume});
    Unlock();
    return id;
}

void SdlMixer::Stop(Voice voice) {
    Lock();
    std::erase_if(m_voices, [voice](const PlayingVoice& v) { return v.id == voice; });
    Unlock();
}

const SdlMixer::PlayingVoice* SdlMixer::Find(Voice voice) const {
    for (const PlayingVoice& v : m_voices) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

bool SdlMixer::IsPlaying(Voice voice) const {
    Lock();
    const bool playing = Find(voice) != nullptr;
    Unlock();
    return playing;
}

double SdlMixer::Position(Voice voice) const {
    Lock();
    const PlayingVoice* v = Find(voice);
    const double position = v ? v->position : 0.0;
    Unlock();
    return position;
}

std::size_t SdlMixer::playingCount() const {
    Lock();
    const std::size_t count = m_voices.size();
    Unlock();
    return count;
}

void SdlMixer::Advance(double seconds) {
    if (m_device) return; // the device keeps its own time
    for (PlayingVoice& v : m_voices) v.position += seconds;
    std::erase_if(m_voices, [](const PlayingVoice& v) { return v.position >= v.clip->length() - 1e-9; });
}

void SdlMixer::StopAll() {
    Lock();
    m_voices.clear();
    Unlock();
}

void SdlMixer::Mix(float* out, int frames) {
    const double frameSeconds = 1.0 / m_rate;
    for (PlayingVoice& v : m_voices) {
        const auto& samples = v.clip->samples();
        const double rate = v.clip->sampleRate();
        for (int f = 0; f < frames; ++f) {
            // Linear interpolation between the clip's samples around the position.
            const double at = (v.position + f * frameSeconds) * rate;
            const auto i = static_cast<std::size_t>(at);
            if (i >= samples.size()) break;
            const float next = i + 1 < samples.size() ? samples[i + 1] : 0.0f;
            const float t = static_cast<float>(at - std::floor(at));
            const float sample = (samples[i] + (next - samples[i]) * t) * v.volume;
            for (int c = 0; c < m_channels; ++c) out[f * m_channels + c] += sample;
        }
        v.position += frames * frameSeconds;
    }
    std::erase_if(m_voices, [](const PlayingVoice& v) { return v.position >= v.clip->length() - 1e-9; });
    for (int i = 0; i < frames * m_channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SdlMixer::Callback(void* self, Uint8* stream, int bytes) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    auto* mixer = static_cast<SdlMixer*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float)) / mixer->m_channels;
    mixer->Mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine
