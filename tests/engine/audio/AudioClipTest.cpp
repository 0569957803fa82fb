#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/HeadlessMixer.h"
#include "engine/backend/sdl/SdlMixer.h"

namespace {

using engine::AudioClip;
using SharedSamples = AudioClip::SharedSamples;

constexpr int kRate = 48000;

std::vector<float> Ramp(std::size_t count) {
    std::vector<float> ramp(count);
    for (std::size_t i = 0; i < count; ++i) ramp[i] = static_cast<float>(i) / static_cast<float>(count);
    return ramp;
}

SharedSamples Shared(std::vector<float> samples) { return std::make_shared<const std::vector<float>>(std::move(samples)); }

// Made on demand, by the first call that waits: until then the result is
// not there, so whoever reads it without waiting finds nothing.
std::shared_ptr<AudioClip> MadeOnDemand(const char* name, std::vector<float> samples) {
    return AudioClip::Pending(name, kRate, std::async(std::launch::deferred, [samples] { return Shared(samples); }).share());
}

TEST(PendingClipTest, KnowsItsNameAndRateAtOnceAndReadsAsTheReadyClipOnceMade) {
    std::promise<SharedSamples> made;
    const auto clip = AudioClip::Pending("Bell", 44100, made.get_future().share());
    // Neither waits: the samples are not made yet.
    EXPECT_EQ(clip->name(), "Bell");
    EXPECT_EQ(clip->sampleRate(), 44100);

    const AudioClip ready("Bell", 44100, Ramp(4410));
    std::thread maker([&made] { made.set_value(Shared(Ramp(4410))); });
    EXPECT_EQ(clip->samples(), ready.samples()) << "waits for the maker's thread";
    EXPECT_DOUBLE_EQ(clip->length(), 0.1);
    maker.join();
    EXPECT_EQ(&clip->samples(), &clip->samples()) << "the same samples every time, not a copy";
}

TEST(PendingClipTest, AResultThatNeverCameReadsAsAnEmptyClip) {
    struct Case {
        const char* what;
        std::function<std::shared_future<SharedSamples>()> result;
    };
    const std::vector<Case> cases{
        {"a broken promise", [] { return std::promise<SharedSamples>().get_future().share(); }},
        {"an exception",
         [] {
             std::promise<SharedSamples> made;
             made.set_exception(std::make_exception_ptr(std::runtime_error("out of memory")));
             return made.get_future().share();
         }},
        {"no samples",
         [] {
             std::promise<SharedSamples> made;
             made.set_value(nullptr);
             return made.get_future().share();
         }},
        {"no result at all", [] { return std::shared_future<SharedSamples>(); }},
    };
    for (const Case& c : cases) {
        const auto clip = AudioClip::Pending("Broken", kRate, c.result());
        EXPECT_TRUE(clip->samples().empty()) << c.what;
        EXPECT_EQ(clip->length(), 0.0) << c.what;
        EXPECT_EQ(engine::HeadlessMixer().Play(clip, 0.0, 1.0f), 0u) << c.what << " plays nothing";
    }
}

// The maker writes only into the shared result, never into the clip.
TEST(PendingClipTest, MayBeDestroyedBeforeItsSamplesAreMade) {
    std::promise<SharedSamples> made;
    auto clip = AudioClip::Pending("Dropped", kRate, made.get_future().share());
    std::thread maker([&made, samples = Ramp(480)] { made.set_value(Shared(samples)); });
    clip.reset();
    maker.join();
}

// Play waits for the samples on the caller's thread: a mixer that peeked at
// the length without waiting would find no samples and play nothing, and
// the SDL mixer's device thread would read samples that are not there.
TEST(PendingClipTest, BothMixersWaitForItsSamplesInPlay) {
    const std::vector<float> ramp = Ramp(480);
    const double start = 240.0 / kRate;
    {
        engine::HeadlessMixer mixer;
        const auto voice = mixer.Play(MadeOnDemand("ramp", ramp), start, 1.0f);
        EXPECT_TRUE(mixer.IsPlaying(voice));
        ASSERT_EQ(mixer.starts().size(), 1u);
        EXPECT_EQ(mixer.starts()[0].clip, "ramp");
        EXPECT_DOUBLE_EQ(mixer.starts()[0].position, start);
        mixer.Advance(239.0 / kRate);
        EXPECT_TRUE(mixer.IsPlaying(voice));
        mixer.Advance(1.0 / kRate);
        EXPECT_FALSE(mixer.IsPlaying(voice)) << "ends with the clip's samples";
    }
    {
        engine::SdlMixer mixer(false);
        const auto voice = mixer.Play(MadeOnDemand("ramp", ramp), start, 1.0f);
        EXPECT_TRUE(mixer.IsPlaying(voice));
        float first = 0.0f;
        mixer.Mix(&first, 1);
        EXPECT_FLOAT_EQ(first, ramp[240]);
    }
}

} // namespace
