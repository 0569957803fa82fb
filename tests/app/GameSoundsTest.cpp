/*
 * Checks the game's synthesised sound clips by measuring their samples, with no audio device and
 * no stored recordings to compare against. The tests read one shared set of clips, built on first
 * use and never changed, so they can run in any order; those about repeated or background making
 * build further sets and compare them with it. Small helpers turn a stretch of a clip into a
 * number: loudness as root mean square, highest level as peak, pitch as zero crossings per second.
 * Most expectations are ratios between two stretches, so a sound can be retuned a little without
 * breaking them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "app/GameSounds.h"

namespace {

using app::GameSounds;

constexpr int kRate = 48000;

// Made once for the whole suite, as the game does at start-up.
const GameSounds& Sounds() {
    static const GameSounds sounds = GameSounds::Make();
    return sounds;
}

// The name must be a known one, since an unknown name gives a null clip. The reference stays good
// because the shared set keeps its clips.
const std::vector<float>& Samples(std::string_view name) { return Sounds().clip(name)->samples(); }

// Rounds to the nearest sample, so a product that falls just under a whole number does not lose
// one: 0.0005 s is 24 samples.
std::size_t At(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

// A plain tone crosses zero twice a cycle, so 830 Hz gives about 1660. Zero counts as positive,
// and the loop starts one sample in because it looks back at the previous one. The window is not
// checked against the clip's size, so callers must keep it inside.
double CrossingsPerSecond(const std::vector<float>& samples, double from, double to) {
    int crossings = 0;
    for (std::size_t i = At(from) + 1; i < At(to); ++i)
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++crossings;
    return crossings / (to - from);
}

// The window must lie inside the clip and hold at least one sample, or the division is zero by
// zero.
double Rms(const std::vector<float>& samples, double from, double to) {
    double sum = 0.0;
    for (std::size_t i = At(from); i < At(to); ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(At(to) - At(from)));
}

// Takes sample indexes rather than seconds, so callers can count exactly from either end of a
// clip.
float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(GameSoundsTest, EachOfTheSevenIsFoundByItsNameAndAccessor) {
    const GameSounds& sounds = Sounds();
    // Must follow the order of kNames, because the loop below matches the two by index.
    const std::vector<GameSounds::Clip> named{sounds.countdown(), sounds.bell(),    sounds.found(),    sounds.missed(),
                                              sounds.clickDown(), sounds.clickUp(), sounds.endJingle()};
    for (std::size_t i = 0; i < GameSounds::kNames.size(); ++i) {
        const std::string name(GameSounds::kNames[i]);
        const GameSounds::Clip clip = sounds.clip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->sampleRate(), kRate) << name;
        // Compares the handles, not the sound: accessor, name and list must all lead to the same
        // clip.
        EXPECT_EQ(clip, named[i]) << name;
        EXPECT_EQ(clip, sounds.clips()[i]) << name;
    }
    // The lookup is exact: wrong case, part of a name or a trailing space finds nothing.
    for (const char* unknown : {"", "countdown", "Jingle", "EndJingle "}) EXPECT_EQ(sounds.clip(unknown), nullptr);
}

TEST(GameSoundsTest, LengthsFitTheirUse) {
    struct Case {
        const char* name;
        double shortest;
        double longest;
    };
    // The lower bound is allowed, the upper one is not. The countdown is left out because its
    // length is checked to the sample below.
    for (const Case& c : {Case{"Bell", 1.3, 1.7}, Case{"Found", 0.1, 0.4}, Case{"Missed", 0.1, 0.4},
                          Case{"ClickDown", 0.01, 0.06}, Case{"ClickUp", 0.01, 0.06}, Case{"EndJingle", 2.0, 3.0}}) {
        const double length = Sounds().clip(c.name)->length();
        EXPECT_GE(length, c.shortest) << c.name;
        EXPECT_LT(length, c.longest) << c.name;
    }
    // The controller starts the countdown 3 s before the time runs out: not a sample more or less.
    EXPECT_EQ(Samples("Countdown").size(), std::size_t(3 * kRate));
}

TEST(GameSoundsTest, PeakAtAboutMinusThreeDecibelsWithoutClipping) {
    for (const GameSounds::Clip& clip : Sounds().clips()) {
        const std::vector<float>& samples = clip->samples();
        ASSERT_FALSE(samples.empty()) << clip->name();
        // Needed besides the peak: std::max keeps the old peak when compared with a NaN, so Peak
        // would pass over it.
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
        // Full scale is 0 dB, so the accepted peaks run from about 0.68 to 0.73.
        const double peakDb = 20.0 * std::log10(Peak(samples, 0, samples.size()));
        EXPECT_NEAR(peakDb, -3.0, 0.3) << clip->name();
        // A single spike could satisfy the peak check, so the average level is checked too.
        EXPECT_GT(Rms(samples, 0.0, clip->length()), 0.03) << clip->name() << " is too faint";
    }
}

TEST(GameSoundsTest, EveryClipStartsAndEndsInSilence) {
    const std::size_t edge = At(0.0005);
    for (const GameSounds::Clip& clip : Sounds().clips()) {
        const std::vector<float>& samples = clip->samples();
        // A clip that began or ended away from zero would make a jump, heard as a click.
        EXPECT_EQ(samples.front(), 0.0f) << clip->name();
        EXPECT_EQ(samples.back(), 0.0f) << clip->name();
        EXPECT_LT(Peak(samples, 0, edge), 0.05f) << clip->name();
        EXPECT_LT(Peak(samples, samples.size() - edge, samples.size()), 0.05f) << clip->name();
    }
}

TEST(GameSoundsTest, TwoMakesGiveTheSameSamples) {
    const GameSounds again = GameSounds::Make();
    // Samples are compared exactly, so making them must be repeatable to the last bit.
    for (std::size_t i = 0; i < GameSounds::kNames.size(); ++i)
        EXPECT_EQ(again.clips()[i]->samples(), Sounds().clips()[i]->samples()) << GameSounds::kNames[i];
}

// The scene's way: made on a worker while the start goes on. Read at once
// (waiting for the worker) or once made, each clip is the one Make makes.
TEST(GameSoundsTest, MadeInTheBackgroundTheyAreTheSameClips) {
    for (const bool readAtOnce : {true, false}) {
        const GameSounds pending = GameSounds::MakeInBackground();
        if (!readAtOnce) {
            // The length is thrown away; asking for it is what waits for the worker.
            for (const GameSounds::Clip& clip : pending.clips()) clip->length(); // all ready now
        }
        for (std::size_t i = 0; i < GameSounds::kNames.size(); ++i) {
            const GameSounds::Clip& clip = pending.clips()[i];
            const GameSounds::Clip& made = Sounds().clips()[i];
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->name(), made->name());
            EXPECT_EQ(clip->sampleRate(), made->sampleRate());
            EXPECT_EQ(clip->length(), made->length()) << made->name();
            EXPECT_EQ(clip->samples(), made->samples()) << made->name();
            EXPECT_EQ(pending.clip(made->name()), clip);
        }
    }
}

// Under the address sanitizer: the worker must not write into clips that
// are gone, and the last clip to go waits for it rather than leaving it
// running past the end of the process.
TEST(GameSoundsTest, DroppedWhileTheWorkerMakesThem) {
    { const GameSounds dropped = GameSounds::MakeInBackground(); }
    // The temporary set is gone at the end of this line, leaving only this clip's handle.
    GameSounds::Clip kept = GameSounds::MakeInBackground().bell();
    EXPECT_EQ(kept->samples(), Sounds().bell()->samples()) << "one clip kept when the others are gone";
    // Nothing is read from this clip before it is dropped, so the worker may still be busy when
    // the last handle goes.
    kept = GameSounds::MakeInBackground().found();
    kept.reset();
}

TEST(GameSoundsTest, CountdownTicksOnTheWholeSecondsRisingThenEndsOnItsAccent) {
    const std::vector<float>& countdown = Samples("Countdown");
    double lastPitch = 0.0;
    for (const double second : {0.0, 1.0, 2.0}) {
        const double tick = Rms(countdown, second, second + 0.1);
        EXPECT_GT(tick, 0.05) << "a tick at " << second << " s";
        EXPECT_LT(Rms(countdown, second + 0.3, second + 0.5), tick / 20.0) << "quiet after the tick at " << second;
        // Skips the first 10 ms of the tick. One crossing more in 0.09 s adds about 11 per second,
        // the finest step this can tell.
        const double pitch = CrossingsPerSecond(countdown, second + 0.01, second + 0.1);
        EXPECT_GT(pitch, lastPitch) << "the tick at " << second << " s is higher than the one before";
        lastPitch = pitch;
    }
    // The accent is at its loudest when the clip, and so the turn, ends.
    EXPECT_GT(Rms(countdown, 2.95, 2.995), 0.2);
    // The window stops 5 ms before the end, clear of the silence every clip must end in.
    EXPECT_GT(Rms(countdown, 2.95, 2.995), Rms(countdown, 2.6, 2.7));
}

TEST(GameSoundsTest, FoundRisesAndMissedFalls) {
    const std::vector<float>& found = Samples("Found");
    // Crossings are proportional to pitch, so this ratio is the ratio of the two tones.
    EXPECT_GT(CrossingsPerSecond(found, 0.12, 0.3), 1.3 * CrossingsPerSecond(found, 0.01, 0.08));
    const std::vector<float>& missed = Samples("Missed");
    EXPECT_LT(CrossingsPerSecond(missed, 0.2, 0.3), 0.7 * CrossingsPerSecond(missed, 0.01, 0.08));
    // Soft: a low tone, no buzz of high partials crossing zero in between.
    EXPECT_LT(CrossingsPerSecond(missed, 0.0, 0.32), 1000.0);
}

TEST(GameSoundsTest, TheReleaseClickIsSlightlyHigherThanThePressClick) {
    // The window is only 17 ms, so one crossing shifts the result by about 59 per second; the
    // limits below are wide for that reason.
    const double down = CrossingsPerSecond(Samples("ClickDown"), 0.008, 0.025);
    const double up = CrossingsPerSecond(Samples("ClickUp"), 0.008, 0.025);
    EXPECT_GT(up, 1.1 * down);
    EXPECT_LT(up, 1.6 * down);
}

TEST(GameSoundsTest, TheBellRingsOnAndFades) {
    const std::vector<float>& bell = Samples("Bell");
    const double strike = Rms(bell, 0.0, 0.2);
    EXPECT_GT(Rms(bell, 1.0, 1.2), strike / 50.0) << "still ringing after a second";
    EXPECT_LT(Rms(bell, 1.0, 1.2), strike / 3.0);
    // Bright: upper partials make it cross zero faster than its lowest tone alone.
    EXPECT_GT(CrossingsPerSecond(bell, 0.0, 0.1), 2.0 * 830.0 * 1.2);
}

TEST(GameSoundsTest, TheJingleClimbsItsOpeningNotesThenHoldsItsChord) {
    const std::vector<float>& jingle = Samples("EndJingle");
    double lastPitch = 0.0;
    // Each window lasts 0.09 s and ends before the next begins, so the first covers 0.02 to 0.11
    // s. The first note passes with any crossing at all, as lastPitch starts at zero.
    for (const double start : {0.02, 0.16, 0.30, 0.45}) {
        const double pitch = CrossingsPerSecond(jingle, start, start + 0.09);
        EXPECT_GT(pitch, 1.1 * lastPitch) << "the note at " << start << " s";
        lastPitch = pitch;
    }
    // Each 0.2 s stretch must be loud enough by itself, so a gap in the chord cannot hide behind a
    // louder part.
    for (double at = 1.0; at < 2.2; at += 0.2) EXPECT_GT(Rms(jingle, at, at + 0.2), 0.1) << "the chord at " << at << " s";
    EXPECT_LT(Rms(jingle, 2.6, 2.8), 0.02) << "and lets it ring out";
}

} // namespace
