#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/audio/Synth.h"

namespace {

using engine::Synth;
using Wave = Synth::Wave;

constexpr int kRate = Synth::kSampleRate;

// An envelope that is at full level from the first sample to the last.
constexpr Synth::Envelope kFlat{.attack = 0.0, .decay = 0.0, .sustain = 1.0, .release = 0.0};
constexpr Synth::Finish kUnfaded{.peak = 1.0f, .fade = 0.0};

std::size_t At(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

int ZeroCrossings(const std::vector<float>& samples, double from, double to) {
    int crossings = 0;
    for (std::size_t i = At(from) + 1; i < At(to); ++i)
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++crossings;
    return crossings;
}

double Rms(const std::vector<float>& samples, double from, double to) {
    double sum = 0.0;
    for (std::size_t i = At(from); i < At(to); ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(At(to) - At(from)));
}

float Peak(const std::vector<float>& samples, double from, double to) {
    float peak = 0.0f;
    for (std::size_t i = At(from); i < At(to); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

std::vector<float> Render(Synth& synth, const Synth::Finish& finish = kUnfaded) {
    return synth.Render("test", finish)->samples();
}

struct WaveCase {
    Wave wave;
    int crossingsPerSecond; // 0: no pitch to count
    double rmsToPeak;
};

class SynthWaveTest : public testing::TestWithParam<WaveCase> {};

// A 440 Hz wave crosses zero twice a cycle; its loudness relative to its
// peak tells the shape (sine 1/sqrt 2, square 1, triangle and saw 1/sqrt 3).
TEST_P(SynthWaveTest, HasItsPitchAndShape) {
    const WaveCase& c = GetParam();
    Synth synth(1.0);
    synth.Add({.hold = 1.0, .frequency = 440.0, .wave = c.wave, .envelope = kFlat});
    const std::vector<float> samples = Render(synth);
    ASSERT_EQ(samples.size(), std::size_t(kRate));
    if (c.crossingsPerSecond > 0) {
        EXPECT_NEAR(ZeroCrossings(samples, 0.0, 1.0), c.crossingsPerSecond, 2);
    } else {
        EXPECT_GT(ZeroCrossings(samples, 0.0, 1.0), 10000);
    }
    EXPECT_NEAR(Rms(samples, 0.0, 1.0) / Peak(samples, 0.0, 1.0), c.rmsToPeak, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Waves, SynthWaveTest,
                         testing::Values(WaveCase{Wave::Sine, 880, 0.7071}, WaveCase{Wave::Square, 880, 1.0},
                                         WaveCase{Wave::Triangle, 880, 0.5774}, WaveCase{Wave::Saw, 880, 0.5774},
                                         WaveCase{Wave::Noise, 0, 0.5774}));

// A steady sine is not made by calling sin for every sample; whatever makes
// it must still give the sampled sine, from the first sample to the last of
// a long note, from a low hum to just under Nyquist's frequency.
TEST(SynthSineTest, ASteadySineIsTheSampledSineThroughALongNote) {
    for (const double frequency : {20.0, 440.0, 12345.6, 23990.0}) {
        constexpr double seconds = 10.0;
        Synth synth(seconds);
        synth.Add({.hold = seconds, .frequency = frequency, .envelope = kFlat});
        const std::vector<float> samples = Render(synth);
        ASSERT_EQ(samples.size(), At(seconds));
        std::vector<double> expected(samples.size());
        double loudest = 0.0;
        for (std::size_t n = 0; n < expected.size(); ++n) {
            expected[n] = std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(n) / kRate);
            loudest = std::max(loudest, std::abs(expected[n]));
        }
        double worst = 0.0;
        for (std::size_t n = 0; n < samples.size(); ++n) worst = std::max(worst, std::abs(samples[n] - expected[n] / loudest));
        EXPECT_LT(worst, 1e-6) << frequency << " Hz";
    }
}

TEST(SynthEnvelopeTest, RisesDecaysToSustainHoldsAndReleases) {
    const Synth::Envelope envelope{.attack = 0.1, .decay = 0.2, .sustain = 0.5, .release = 0.3};
    struct Point {
        double t;
        double level;
    };
    for (const Point& p : {Point{-0.1, 0.0}, Point{0.0, 0.0}, Point{0.05, 0.5}, Point{0.1, 1.0}, Point{0.3, 0.5},
                           Point{0.6, 0.5}, Point{1.0, 0.5}, Point{1.3, 0.0}, Point{2.0, 0.0}})
        EXPECT_NEAR(envelope.Level(p.t, 1.0), p.level, 1e-9) << "at " << p.t << " s";
    EXPECT_DOUBLE_EQ(envelope.Length(1.0), 1.3);

    // The decay and the release only ever fall.
    for (double t = 0.1; t < 1.3; t += 0.01) EXPECT_LE(envelope.Level(t + 0.01, 1.0), envelope.Level(t, 1.0) + 1e-12);
}

TEST(SynthEnvelopeTest, AnEarlyReleaseStartsFromTheLevelReached) {
    const Synth::Envelope envelope{.attack = 0.1, .decay = 0.2, .sustain = 0.5, .release = 0.3};
    for (const double hold : {0.0, 0.05, 0.2}) {
        const double reached = envelope.Level(hold, hold);
        EXPECT_NEAR(envelope.Level(hold + 1e-6, hold), reached, 1e-4) << "released at " << hold << " s";
        EXPECT_EQ(envelope.Level(hold + 0.3, hold), 0.0);
    }
}

TEST(SynthEnvelopeTest, ShapesTheRenderedNote) {
    Synth synth(1.0);
    synth.Add({.hold = 0.6,
               .frequency = 440.0,
               .envelope = {.attack = 0.05, .decay = 0.1, .sustain = 0.25, .release = 0.2}});
    const std::vector<float> samples = Render(synth);
    EXPECT_NEAR(Peak(samples, 0.04, 0.06), 1.0f, 0.01f);
    EXPECT_NEAR(Peak(samples, 0.2, 0.6), 0.25f, 0.01f) << "the held part stays at the sustain level";
    EXPECT_EQ(Peak(samples, 0.8, 1.0), 0.0f) << "nothing sounds after the release";
}

TEST(SynthGlideTest, GlidesEvenlyToItsTargetOverTheHoldThenStays) {
    Synth synth(1.0);
    synth.Add({.hold = 0.5,
               .frequency = 200.0,
               .glideTo = 800.0,
               .envelope = {.attack = 0.0, .decay = 0.0, .sustain = 1.0, .release = 0.5}});
    const std::vector<float> samples = Render(synth);
    // An even glide on a musical scale: 400 Hz (an octave up) half-way.
    EXPECT_NEAR(ZeroCrossings(samples, 0.2, 0.3), 80, 3);
    EXPECT_LT(ZeroCrossings(samples, 0.0, 0.05), 25);
    EXPECT_NEAR(ZeroCrossings(samples, 0.6, 0.8), 320, 3) << "at 800 Hz once the hold is over";
}

struct FilterCase {
    Wave wave;
    double frequency;
    double cutoff;
    double minRatio;
    double maxRatio;
};

class SynthLowPassTest : public testing::TestWithParam<FilterCase> {};

// The same note unfiltered and then filtered in one buffer: the filtered
// half's loudness against the unfiltered half's is the filter's gain.
TEST_P(SynthLowPassTest, PassesLowAndDampsHighFrequencies) {
    const FilterCase& c = GetParam();
    Synth synth(1.0);
    synth.Add({.hold = 0.5, .frequency = c.frequency, .wave = c.wave, .envelope = kFlat});
    synth.Add({.start = 0.5, .hold = 0.5, .frequency = c.frequency, .wave = c.wave, .envelope = kFlat,
               .lowPass = c.cutoff});
    const std::vector<float> samples = Render(synth);
    const double ratio = Rms(samples, 0.6, 1.0) / Rms(samples, 0.1, 0.5);
    EXPECT_GE(ratio, c.minRatio);
    EXPECT_LE(ratio, c.maxRatio);
}

INSTANTIATE_TEST_SUITE_P(Cutoffs, SynthLowPassTest,
                         testing::Values(FilterCase{Wave::Sine, 100.0, 5000.0, 0.99, 1.01},
                                         FilterCase{Wave::Sine, 1000.0, 1000.0, 0.66, 0.75},
                                         FilterCase{Wave::Square, 6000.0, 300.0, 0.0, 0.1}));

TEST(SynthRenderTest, NormalisesToThePeakAndFadesBothEndsToSilence) {
    Synth synth(0.5);
    synth.Add({.hold = 0.5, .frequency = 300.0, .wave = Wave::Square, .gain = 3.0, .envelope = kFlat});
    const Synth::Finish finish{.peak = 0.708f, .fade = 0.01};
    const std::vector<float> samples = Render(synth, finish);
    EXPECT_NEAR(Peak(samples, 0.0, 0.5), 0.708f, 1e-6f) << "a mix louder than full scale is brought down";
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_EQ(samples.back(), 0.0f);
    EXPECT_LT(Peak(samples, 0.0, 0.001), 0.05f);
    EXPECT_LT(Peak(samples, 0.499, 0.5), 0.05f);
    EXPECT_GT(Peak(samples, 0.01, 0.49), 0.7f) << "the fade stops after its length";
}

TEST(SynthRenderTest, ClipIsExactlyTheAskedLengthAtTheSynthRate) {
    struct Case {
        double seconds;
        std::size_t samples;
    };
    for (const Case& c : {Case{3.0, 144000}, Case{0.05, 2400}, Case{0.0, 0}, Case{-1.0, 0},
                          Case{1e12, std::size_t(Synth::kLongest * kRate)}}) {
        Synth synth(c.seconds);
        synth.Add({.start = -0.01, .hold = 10.0, .frequency = 500.0});
        const auto clip = synth.Render("clip");
        EXPECT_EQ(clip->samples().size(), c.samples) << c.seconds << " s";
        EXPECT_EQ(clip->sampleRate(), kRate);
        EXPECT_EQ(clip->name(), "clip");
    }
}

TEST(SynthRenderTest, ASilentOrInvalidMixStaysSilent) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    Synth synth(0.2);
    synth.Add({.frequency = nan});
    synth.Add({.start = inf});
    synth.Add({.gain = nan});
    synth.Add({.envelope = {.attack = nan}});
    synth.Add({.start = 5.0}); // after the end
    synth.Add({.start = -1e300, .hold = 1e300, .envelope = {.release = 1e300}}); // over long before the start
    const std::vector<float> samples = Render(synth, Synth::Finish{});
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return s == 0.0f; }));
}

TEST(SynthSequenceTest, NotesSoundAtTheirStartTimesAndMixTogether) {
    Synth synth(1.0);
    const Synth::Envelope shortNote{.attack = 0.001, .decay = 0.05, .sustain = 0.0, .release = 0.0};
    synth.Add({.start = 0.2, .hold = 0.05, .frequency = 600.0, .envelope = shortNote});
    synth.Add({.start = 0.6, .hold = 0.05, .frequency = 600.0, .envelope = shortNote});
    synth.Add({.start = 0.6, .hold = 0.05, .frequency = 900.0, .envelope = shortNote});
    const std::vector<float> samples = Render(synth);
    EXPECT_EQ(Peak(samples, 0.0, 0.2), 0.0f);
    EXPECT_GT(Peak(samples, 0.2, 0.25), 0.3f);
    EXPECT_EQ(Peak(samples, 0.26, 0.6), 0.0f);
    EXPECT_NEAR(Peak(samples, 0.6, 0.65), 1.0f, 1e-6f) << "two notes at once add up";
    EXPECT_LT(Peak(samples, 0.2, 0.25), 0.6f);
}

TEST(SynthNoiseTest, IsTheSameForASeedAndDiffersBetweenSeeds) {
    const auto noise = [](std::uint32_t seed) {
        Synth synth(0.1, seed);
        synth.Add({.hold = 0.1, .wave = Wave::Noise, .envelope = kFlat, .lowPass = 4000.0});
        return Render(synth);
    };
    EXPECT_EQ(noise(7), noise(7));
    EXPECT_NE(noise(7), noise(8));
    EXPECT_EQ(noise(0), noise(0)) << "a zero seed still makes noise";
    EXPECT_GT(Peak(noise(0), 0.0, 0.1), 0.5f);
}

} // namespace
