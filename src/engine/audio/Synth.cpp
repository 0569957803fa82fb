#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr double kNyquist = Synth::kSampleRate / 2.0;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(std::clamp(seconds, 0.0, Synth::kLongest) * Synth::kSampleRate));
}

// Softens the jump of a square or saw wave over one sample on either side
// (a polynomial band-limited step), so that high notes do not alias into
// harsh whistles. phase and step are in cycles.
double StepCorrection(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Periodic(Synth::Wave wave, double phase, double step) {
    switch (wave) {
    case Synth::Wave::Sine:
        return std::sin(2.0 * std::numbers::pi * phase);
    case Synth::Wave::Square: {
        const double half = phase < 0.5 ? 1.0 : -1.0;
        const double opposite = phase + 0.5 >= 1.0 ? phase - 0.5 : phase + 0.5;
        return half + StepCorrection(phase, step) - StepCorrection(opposite, step);
    }
    case Synth::Wave::Triangle:
        return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Synth::Wave::Saw:
        return 2.0 * phase - 1.0 - StepCorrection(phase, step);
    case Synth::Wave::Noise:
        break;
    }
    return 0.0;
}

// A sine of steady frequency by the recurrence
// sin(x + w) = 2 cos(w) sin(x) - sin(x - w): a multiplication and a
// subtraction a sample instead of a call to sin. Its rounding errors add up
// from sample to sample, so it starts afresh from sin every kRestart
// samples, which keeps it within about 1e-11 of sin at any pitch.
class SteadySine {
public:
    explicit SteadySine(double step) : m_step(step), m_twiceCos(2.0 * std::cos(kTurn * step)) {}

    // The sine at phase (in cycles), which moves on by one step a call.
    double Next(double phase) {
        if (m_left == 0) {
            m_current = std::sin(kTurn * phase);
            m_previous = std::sin(kTurn * (phase - m_step));
            m_left = kRestart;
        }
        --m_left;
        const double value = m_current;
        m_current = m_twiceCos * m_current - m_previous;
        m_previous = value;
        return value;
    }

private:
    static constexpr double kTurn = 2.0 * std::numbers::pi;
    static constexpr int kRestart = 512;

    double m_step;
    double m_twiceCos;
    double m_current = 0.0;
    double m_previous = 0.0;
    int m_left = 0;
};

// An envelope's level over time for a note held for `hold` seconds, with
// what stays the same from sample to sample worked out once.
class EnvelopeCurve {
public:
    EnvelopeCurve(const Synth::Envelope& shape, double hold)
        : m_shape(shape), m_hold(std::max(0.0, hold)), m_releasedFrom(Held(m_hold)) {}

    double At(double t) const {
        if (t < 0.0) return 0.0;
        if (t <= m_hold) return Held(t);
        if (t >= m_hold + m_shape.release) return 0.0;
        const double rest = 1.0 - (t - m_hold) / m_shape.release;
        return m_releasedFrom * rest * rest;
    }

private:
    // The level while the note is held.
    double Held(double at) const {
        if (at < m_shape.attack) return at / m_shape.attack;
        if (at < m_shape.attack + m_shape.decay) {
            const double rest = 1.0 - (at - m_shape.attack) / m_shape.decay;
            return m_shape.sustain + (1.0 - m_shape.sustain) * rest * rest;
        }
        return m_shape.sustain;
    }

    Synth::Envelope m_shape;
    double m_hold;
    double m_releasedFrom;
};

bool Finite(const Synth::Note& note) {
    const Synth::Envelope& shape = note.envelope;
    return std::isfinite(note.start) && std::isfinite(note.hold) && std::isfinite(note.frequency) &&
           std::isfinite(note.glideTo) && std::isfinite(note.gain) && std::isfinite(note.lowPass) &&
           std::isfinite(shape.attack) && std::isfinite(shape.decay) && std::isfinite(shape.sustain) &&
           std::isfinite(shape.release);
}

} // namespace

double Synth::Envelope::Level(double t, double hold) const { return EnvelopeCurve(*this, hold).At(t); }

double Synth::Envelope::Length(double hold) const { return std::max(0.0, hold) + std::max(0.0, release); }

Synth::Synth(double seconds, std::uint32_t noiseSeed)
    : m_mix(SampleCount(seconds), 0.0f), m_noiseState(noiseSeed != 0 ? noiseSeed : 0x9E3779B9u) {}

float Synth::NextNoise() {
    // xorshift32: tiny, fast, and the same sequence on every platform.
    m_noiseState ^= m_noiseState << 13;
    m_noiseState ^= m_noiseState >> 17;
    m_noiseState ^= m_noiseState << 5;
    return static_cast<float>(m_noiseState / 2147483647.5 - 1.0);
}

void Synth::Add(const Note& note) {
    if (!Finite(note)) return;
    const double rate = kSampleRate;
    const double hold = std::max(0.0, note.hold);
    const std::size_t count = SampleCount(note.envelope.Length(hold));
    const double start = std::clamp(note.start, -kLongest, kLongest);
    const auto first = static_cast<std::int64_t>(std::llround(start * rate));
    const auto holdEnd = static_cast<std::int64_t>(SampleCount(hold));

    double frequency = std::clamp(note.frequency, 0.0, kNyquist);
    // Multiplying by the same ratio each sample glides evenly in pitch.
    const double glideRatio = note.glideTo > 0.0 && frequency > 0.0 && holdEnd > 0
                                  ? std::pow(std::min(note.glideTo, kNyquist) / frequency, 1.0 / holdEnd)
                                  : 1.0;
    const double smoothing = note.lowPass > 0.0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * note.lowPass / rate) : 1.0;

    const EnvelopeCurve envelope(note.envelope, hold);
    const bool steadySine = note.wave == Wave::Sine && glideRatio == 1.0;
    SteadySine sine(frequency / rate);
    double phase = 0.0;
    double filtered = 0.0;
    for (std::size_t n = 0; n < count; ++n) {
        const std::int64_t at = first + static_cast<std::int64_t>(n);
        if (at >= static_cast<std::int64_t>(m_mix.size())) break;
        const double step = frequency / rate;
        const double raw = note.wave == Wave::Noise ? NextNoise()
                           : steadySine             ? sine.Next(phase)
                                                    : Periodic(note.wave, phase, step);
        filtered = note.lowPass > 0.0 ? filtered + smoothing * (raw - filtered) : raw;
        if (at >= 0) {
            const double level = envelope.At(static_cast<double>(n) / rate);
            m_mix[static_cast<std::size_t>(at)] += static_cast<float>(filtered * level * note.gain);
        }
        // A step is at most half a cycle (the frequency is at most Nyquist's),
        // so one subtraction wraps the phase.
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
        if (static_cast<std::int64_t>(n) < holdEnd) frequency *= glideRatio;
    }
}

void Synth::FadeEnds(double seconds) {
    const std::size_t length = std::min(SampleCount(seconds), m_mix.size() / 2);
    for (std::size_t i = 0; i < length; ++i) {
        const auto gain = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / length));
        m_mix[i] *= gain;
        m_mix[m_mix.size() - 1 - i] *= gain;
    }
}

void Synth::Normalise(float peak) {
    float loudest = 0.0f;
    for (const float sample : m_mix) loudest = std::max(loudest, std::abs(sample));
    if (loudest <= 0.0f) return;
    const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& sample : m_mix) sample *= scale;
}

std::shared_ptr<AudioClip> Synth::Render(std::string name, const Finish& finish) {
    FadeEnds(finish.fade);
    Normalise(finish.peak);
    return std::make_shared<AudioClip>(std::move(name), kSampleRate, std::exchange(m_mix, {}));
}

} // namespace engine
