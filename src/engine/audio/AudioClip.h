// AudioClip: a sound held in memory as mono float samples (-1..1).
// The game makes its clips with its own synthesiser; tests may use a silent
// clip of a given length.
//
// A clip may also be pending: its name and rate are known at once while its
// samples are still being made, typically on a worker thread, so that
// making them keeps off the start's critical path:
//
//   std::shared_future<AudioClip::SharedSamples> made = ...;
//   auto bell = AudioClip::Pending("Bell", 48000, made);
//   bell->length();   // waits for the samples the first time, if need be
//
// A pending clip reads exactly as the ready clip of the same samples. The
// first call that needs the samples or the length waits for them; the
// mixers' Play does so on the game's thread, so a sound device's thread
// never waits. A result that never came (a broken promise, an exception, no
// samples) reads as an empty clip. Destroying a pending clip before its
// samples are ready is safe: the maker only ever touches the shared result.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    using SharedSamples = std::shared_ptr<const std::vector<float>>;

    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    static std::shared_ptr<AudioClip> Silence(std::string name, double seconds, int sampleRate = 48000);
    static std::shared_ptr<AudioClip> Pending(std::string name, int sampleRate,
                                              std::shared_future<SharedSamples> samples);

    const std::string& name() const { return m_name; }
    int sampleRate() const { return m_sampleRate; }
    // Both wait for a pending clip's samples until they are made.
    const std::vector<float>& samples() const;
    double length() const;

private:
    AudioClip(std::string name, int sampleRate, std::shared_future<SharedSamples> pending);

    std::string m_name;
    int m_sampleRate;
    std::vector<float> m_samples; // a ready clip's; empty while pending
    std::shared_future<SharedSamples> m_pending;
};

} // namespace engine
