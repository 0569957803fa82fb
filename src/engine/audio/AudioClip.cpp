#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : m_name(std::move(name)), m_sampleRate(std::max(1, sampleRate)), m_samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, std::shared_future<SharedSamples> pending)
    : m_name(std::move(name)), m_sampleRate(std::max(1, sampleRate)), m_pending(std::move(pending)) {}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, double seconds, int sampleRate) {
    const auto count = static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * sampleRate));
    return std::make_shared<AudioClip>(std::move(name), sampleRate, std::vector<float>(count, 0.0f));
}

std::shared_ptr<AudioClip> AudioClip::Pending(std::string name, int sampleRate,
                                              std::shared_future<SharedSamples> samples) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), sampleRate, std::move(samples)));
}

const std::vector<float>& AudioClip::samples() const {
    if (!m_pending.valid()) return m_samples;
    try {
        if (const SharedSamples& made = m_pending.get()) return *made;
    } catch (...) {
        // The maker failed: the clip stays empty, as one without samples.
    }
    return m_samples;
}

double AudioClip::length() const { return static_cast<double>(samples().size()) / m_sampleRate; }

} // namespace engine
