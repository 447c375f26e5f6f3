#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Ref.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

std::unique_ptr<AudioClip> Constant(int frames, float value, int rate) {
    auto clip = AudioClip::Create("dc", frames, 1, rate);
    for (float& s : clip->data()) s = value;
    return clip;
}

// Output frames until the mix is silent on both channels, and the loudest sample.
struct Heard {
    std::size_t frames = 0;
    float peak = 0;
};
Heard Listen(AudioStream& stream, int rate, std::size_t blockFrames = 256) {
    Heard heard;
    std::vector<float> block(blockFrames * 2);
    for (int guard = 0; guard < 1000; ++guard) {
        stream.Pull(block, 2, rate);
        for (std::size_t f = 0; f < blockFrames; ++f) {
            const float l = block[f * 2], r = block[f * 2 + 1];
            heard.peak = std::max({heard.peak, l, r});
            if (l != 0 || r != 0) heard.frames = guard * blockFrames + f + 1;
        }
        if (stream.voiceCount() == 0) break;
    }
    return heard;
}

}  // namespace

// Two 2D sources of a constant clip: 1 s at pitch 1 and volume 0.5, and the same clip at pitch 2
// and volume 0.25 (done after 0.5 s). Both sound together at first, then the slow one alone.
TEST(AudioStreamTest, TwoSourcesMixToTheirSummedPeakAndTheLongerLength) {
    constexpr int kRate = 8000;
    harness::Harness h;
    auto clip = Constant(kRate, 0.8f, kRate);
    auto* slow = h.Create("Slow")->AddComponent<AudioSource>();
    slow->clip = Ref<AudioClip>(clip.get());
    slow->volume = 0.5f;
    auto* fast = h.Create("Fast")->AddComponent<AudioSource>();
    fast->clip = Ref<AudioClip>(clip.get());
    fast->volume = 0.25f;
    fast->pitch = 2;
    slow->Play();
    fast->Play();

    AudioStream stream;
    {
        auto held = stream.HoldClips();
        stream.Submit(AudioOutput::CollectVoices(), held);
    }
    std::vector<float> first(2 * 100);
    stream.Pull(first, 2, kRate);
    EXPECT_NEAR(first[0], 0.8f * 0.5f + 0.8f * 0.25f, 1e-5f) << "both voices at once";
    const Heard rest = Listen(stream, kRate);
    EXPECT_NEAR(rest.peak, 0.8f * 0.75f, 1e-5f);
    EXPECT_EQ(rest.frames + 100, static_cast<std::size_t>(kRate)) << "the pitch-1 voice lasts its clip's length";

    // The listener's volume scales the next snapshot; a paused listener silences it.
    AudioListener::setVolume(0.5f);
    fast->Stop();
    slow->Play();
    {
        auto held = stream.HoldClips();
        stream.Submit(AudioOutput::CollectVoices(), held);
    }
    EXPECT_NEAR(Listen(stream, kRate).peak, 0.8f * 0.5f * 0.5f, 1e-5f);
    AudioListener::setPause(true);
    slow->Play();
    {
        auto held = stream.HoldClips();
        stream.Submit(AudioOutput::CollectVoices(), held);
    }
    EXPECT_EQ(stream.voiceCount(), 0u);
}

// A voice that continues into the next snapshot keeps the device's position (no jump back by the
// device's latency); a restart far from it takes the source's.
TEST(AudioStreamTest, ContinuingVoiceKeepsTheDevicePosition) {
    const std::vector<float> samples(1000, 0.5f);
    AudioOutput::Voice v;
    v.samples = samples.data();
    v.frames = 1000;
    v.frequency = 1000;
    AudioStream stream;
    {
        auto held = stream.HoldClips();
        stream.Submit({v}, held);
    }
    std::vector<float> out(2 * 100);
    stream.Pull(out, 2, 1000);  // the device is 100 frames in
    v.position = 20;            // the source's clock lags behind
    {
        auto held = stream.HoldClips();
        stream.Submit({v}, held);
    }
    EXPECT_EQ(Listen(stream, 1000).frames, 900u);
    v.position = 700;  // a seek: further than the resync window
    {
        auto held = stream.HoldClips();
        stream.Submit({v}, held);
    }
    EXPECT_EQ(Listen(stream, 1000).frames, 300u);
}

// The main thread holding the clips makes the device play silence instead of waiting.
TEST(AudioStreamTest, PullDuringAFrameIsSilentAndDoesNotBlock) {
    const std::vector<float> samples(100, 0.5f);
    AudioOutput::Voice v;
    v.samples = samples.data();
    v.frames = 100;
    AudioStream stream;
    auto held = stream.HoldClips();
    stream.Submit({v}, held);
    std::vector<float> out(8, 1.0f);
    stream.Pull(out, 2, 44100);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));
}
