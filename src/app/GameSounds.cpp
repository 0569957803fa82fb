#include "app/GameSounds.h"

#include <cstdint>
#include <future>
#include <initializer_list>
#include <string>
#include <system_error>
#include <utility>

#include "engine/audio/Synth.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace app {
namespace {

using engine::Synth;
using Wave = Synth::Wave;

// Pitches in Hz of the equal-tempered notes the sounds use.
constexpr double kC5 = 523.25, kE5 = 659.26, kG5 = 783.99, kA5 = 880.00, kB5 = 987.77;
constexpr double kC6 = 1046.50, kG6 = 1567.98;

// A struck note: a quick attack, then a fall to silence over `decay`.
Synth::Note Struck(double start, double frequency, double decay, double gain, Wave wave = Wave::Sine) {
    constexpr double attack = 0.002;
    return {.start = start,
            .hold = attack + decay,
            .frequency = frequency,
            .wave = wave,
            .gain = gain,
            .envelope = {.attack = attack, .decay = decay, .sustain = 0.0, .release = 0.0}};
}

// A soft noise burst that gives a tick or a strike its edge.
Synth::Note Knock(double start, double length, double gain, double cutoff) {
    Synth::Note knock = Struck(start, 0.0, length, gain, Wave::Noise);
    knock.lowPass = cutoff;
    return knock;
}

// Three wooden ticks climbing G, A, B on the whole seconds, then a swell on
// C that is at full strength on the last sample, where the bell takes over.
std::shared_ptr<engine::AudioClip> Countdown() {
    Synth synth(3.0, 11);
    double second = 0.0;
    for (const double pitch : {kG5, kA5, kB5}) {
        synth.Add(Struck(second, pitch, 0.14, 0.55));
        synth.Add(Struck(second, pitch * 2.0, 0.05, 0.15, Wave::Triangle));
        synth.Add(Knock(second, 0.008, 0.25, 3000.0));
        second += 1.0;
    }
    const Synth::Envelope swell{.attack = 0.42, .decay = 0.0, .sustain = 1.0, .release = 0.0};
    synth.Add({.start = 2.55, .hold = 0.45, .frequency = kC6, .wave = Wave::Triangle, .gain = 0.5, .envelope = swell});
    synth.Add({.start = 2.55, .hold = 0.45, .frequency = kC5, .gain = 0.3, .envelope = swell});
    return synth.Render("Countdown");
}

// A bright bell: inharmonic partials, the high ones dying first, and a
// slightly detuned twin of the lowest one that makes it shimmer.
std::shared_ptr<engine::AudioClip> Bell() {
    struct Partial {
        double ratio;
        double gain;
        double decay;
    };
    constexpr double fundamental = 830.0;
    Synth synth(1.5, 23);
    for (const Partial& p : {Partial{1.0, 0.50, 1.45}, Partial{1.004, 0.20, 1.45}, Partial{2.01, 0.30, 1.1},
                             Partial{2.76, 0.25, 0.8}, Partial{4.07, 0.16, 0.5}, Partial{5.40, 0.11, 0.35},
                             Partial{6.80, 0.07, 0.22}})
        synth.Add(Struck(0.0, fundamental * p.ratio, p.decay, p.gain));
    synth.Add(Knock(0.0, 0.006, 0.2, 6000.0));
    return synth.Render("Bell");
}

// Two chime notes a fifth apart, C then G, each with a faint octave above.
std::shared_ptr<engine::AudioClip> Found() {
    Synth synth(0.36, 31);
    synth.Add(Struck(0.0, kC6, 0.16, 0.5));
    synth.Add(Struck(0.0, kC6 * 2.0, 0.08, 0.12));
    synth.Add(Struck(0.09, kG6, 0.26, 0.5));
    synth.Add(Struck(0.09, kG6 * 2.0, 0.12, 0.12));
    return synth.Render("Found");
}

// A rounded tone that drops an octave: soft rather than buzzing, so a
// missed card is not punished by an ugly noise.
std::shared_ptr<engine::AudioClip> Missed() {
    Synth synth(0.32, 37);
    Synth::Note body = Struck(0.0, 392.0, 0.28, 0.6);
    body.envelope.attack = 0.008;
    body.glideTo = 196.0;
    Synth::Note edge = body;
    edge.wave = Wave::Triangle;
    edge.gain = 0.3;
    edge.lowPass = 900.0;
    synth.Add(body);
    synth.Add(edge);
    return synth.Render("Missed");
}

// A tiny tick that drops a little in pitch; the release click is pitched
// higher than the press click.
std::shared_ptr<engine::AudioClip> Click(std::string name, double pitch, std::uint32_t seed) {
    Synth synth(0.04, seed);
    Synth::Note tick = Struck(0.001, pitch, 0.022, 0.6);
    tick.glideTo = pitch * 0.7;
    synth.Add(tick);
    synth.Add(Knock(0.001, 0.005, 0.15, 5000.0));
    return synth.Render(std::move(name), {.peak = 0.708f, .fade = 0.001});
}

// A brass-like note: a bright wave softened by a low-pass, with a short
// swell at the start.
Synth::Note Brass(double start, double hold, double frequency, double gain, double release = 0.08) {
    return {.start = start,
            .hold = hold,
            .frequency = frequency,
            .wave = Wave::Saw,
            .gain = gain,
            .envelope = {.attack = 0.02, .decay = 0.1, .sustain = 0.7, .release = release},
            .lowPass = 2400.0};
}

// A rising C major call, a short pick-up, then the whole chord held over a
// low C, with a light splash of noise where the chord lands.
std::shared_ptr<engine::AudioClip> EndJingle() {
    Synth synth(2.8, 41);
    double start = 0.0;
    for (const double pitch : {kC5, kE5, kG5}) {
        synth.Add(Brass(start, 0.11, pitch, 0.5));
        start += 0.14;
    }
    synth.Add(Brass(0.42, 0.28, kC6, 0.5));
    synth.Add(Brass(0.80, 0.11, kG5, 0.5));
    for (const double pitch : {kC5, kE5, kG5, kC6}) synth.Add(Brass(0.94, 1.3, pitch, 0.22, 0.5));
    synth.Add(Struck(0.94, kC5 / 2.0, 1.6, 0.25, Wave::Triangle));
    synth.Add(Knock(0.94, 0.4, 0.05, 5000.0));
    return synth.Render("EndJingle");
}

// Where the worker and the game's thread share a processor, the game's
// thread goes first, so that the worker does not slow the first frames.
// Linux gives each thread a niceness of its own; elsewhere the worker keeps
// the normal priority.
void GiveWayToTheGame() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

} // namespace

GameSounds GameSounds::Make() {
    GameSounds sounds;
    sounds.m_clips = {Countdown(), Bell(), Found(), Missed(),
                      Click("ClickDown", 1800.0, 43), Click("ClickUp", 2300.0, 47), EndJingle()};
    return sounds;
}

GameSounds GameSounds::MakeInBackground() {
    using Made = std::array<engine::AudioClip::SharedSamples, kNames.size()>;
    std::shared_future<Made> made;
    try {
        made = std::async(std::launch::async, [] {
                   GiveWayToTheGame();
                   const GameSounds sounds = Make();
                   Made samples;
                   // Each shares its clip's own samples, no copy.
                   for (std::size_t i = 0; i < samples.size(); ++i)
                       samples[i] = engine::AudioClip::SharedSamples(sounds.m_clips[i], &sounds.m_clips[i]->samples());
                   return samples;
               }).share();
    } catch (const std::system_error&) {
        return Make();
    }
    GameSounds sounds;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // Made on a clip's first wait, from the worker's result: the clips
        // own the worker's result between them, so the last one destroyed
        // waits for the worker.
        auto own = std::async(std::launch::deferred, [made, i] { return made.get()[i]; }).share();
        sounds.m_clips[i] = engine::AudioClip::Pending(std::string(kNames[i]), Synth::kSampleRate, std::move(own));
    }
    return sounds;
}

GameSounds::Clip GameSounds::clip(std::string_view name) const {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return m_clips[i];
    return nullptr;
}

} // namespace app
