/*
 * Checks playback timing, gain, mixing and WAV loading by arithmetic on short clips of known
 * samples. The source tests step a harness scene and read the clock and state of an AudioSource,
 * while the mixer and output tests call their classes directly without a scene. Clips are either
 * built in memory, where the test's unique_ptr owns them while the source holds a Ref, or encoded
 * to WAV bytes and read back through FromWav or Resources. Listener volume and content root are
 * static settings, not part of one source or harness.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/Transform.h"
#include "tests/engine/content/TempContent.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

constexpr float kFrame = harness::Harness::kFrame;

// Makes a mono clip with the same value in each sample. Rounding keeps a product just below a
// whole number from losing a sample; 0.2 s at the default rate gives 200.
std::unique_ptr<AudioClip> Tone(float seconds, float value = 0.5f, int rate = 1000) {
    auto clip = AudioClip::Create("tone", static_cast<int>(std::lround(seconds * rate)), 1, rate);
    for (float& s : clip->data()) s = value;
    return clip;
}

TEST(AudioSourceTest, NullDeviceStopsAfterLengthOverPitch) {
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        harness::Harness h;
        auto clip = Tone(1.0f);
        auto* src = h.Create("Sfx")->AddComponent<AudioSource>();
        src->clip = Ref<AudioClip>(clip.get());
        src->pitch = pitch;
        src->Play();
        // Steps needed to play 1 s of clip: at 60 steps a second, pitch 2 gives 30 and pitch 0.5
        // gives 120. The checks fall two steps before the end and one step after it, so rounding
        // at the boundary doesn't matter.
        const int frames = static_cast<int>(std::lround(1.0f / pitch / kFrame));
        h.StepFrames(frames - 2);
        EXPECT_TRUE(src->isPlaying()) << "pitch " << pitch;
        // The clock counts clip seconds, not scene seconds, so it runs faster by the pitch.
        EXPECT_NEAR(src->time(), (frames - 2) * kFrame * pitch, 1e-3f) << "pitch " << pitch;
        h.StepFrames(3);
        EXPECT_FALSE(src->isPlaying()) << "pitch " << pitch;
    }
}

TEST(AudioSourceTest, LoopPauseAndOneShots) {
    harness::Harness h;
    auto clip = Tone(0.5f);
    auto shot = Tone(0.2f);
    auto* src = h.Create("Music")->AddComponent<AudioSource>();
    src->clip = Ref<AudioClip>(clip.get());
    src->loop = true;
    src->Play();
    // 1.25 s over a 0.5 s clip is two full loops plus 0.25 s.
    h.StepSeconds(1.25f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.25f, 0.02f) << "wrapped twice";
    src->Pause();
    const float held = src->time();
    h.StepSeconds(1.0f);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), held);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());

    // One-shots play beside the looping clip and have their own count, so the same clip can be
    // started twice.
    src->PlayOneShot(Ref<AudioClip>(shot.get()));
    src->PlayOneShot(Ref<AudioClip>(shot.get()), 0.5f);
    EXPECT_EQ(src->oneShotCount(), 2) << "one-shots overlap";
    // Just longer than the 0.2 s shot, so both have ended while the loop goes on.
    h.StepSeconds(0.25f);
    EXPECT_EQ(src->oneShotCount(), 0);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    // Stop rewinds to the start, unlike Pause, which kept the time above.
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
}

TEST(AudioSourceTest, LinearRollOffBetweenMinAndMaxDistance) {
    harness::Harness h;
    auto* src = h.Create("Gun")->AddComponent<AudioSource>();
    src->rolloffMode = AudioRolloffMode::Linear;
    src->minDistance = 1;
    src->maxDistance = 100;
    struct Case {
        float distance, gain;
    };
    // The gain falls in a straight line over the 99 units between the limits and is held at 1 and
    // 0 outside them: at 50.5 it is (100 - 50.5) / 99 = 0.5.
    for (auto [d, g] : {Case{0.5f, 1}, Case{1, 1}, Case{50.5f, 0.5f}, Case{100, 0}, Case{150, 0}})
        EXPECT_NEAR(src->DistanceGain(d), g, 1e-5f) << d;

    // 3D: the listener hears it faded and to its right; 2D: full volume, centred.
    src->spatialBlend = 1;
    // 24.75 units past the minimum distance, so the expected gain is 1 - 24.75 / 99 = 0.75.
    src->transform()->setPosition({25.75f, 0, 0});
    float left = 0, right = 0;
    src->StereoGains({0, 0, 0}, {1, 0, 0}, left, right);
    // Panning shifts level between the channels, so the test measures their combined power.
    // Dividing by the square root of 2 makes a centred pair of 1 and 1 count as 1.
    EXPECT_NEAR(std::hypot(left, right) / std::sqrt(2.0f), 0.75f, 1e-4f);
    EXPECT_GT(right, left);
    src->spatialBlend = 0;
    src->StereoGains({0, 0, 0}, {1, 0, 0}, left, right);
    EXPECT_NEAR(left, 1.0f, 1e-5f);
    EXPECT_NEAR(right, 1.0f, 1e-5f);
    AudioListener::setVolume(0);
    src->StereoGains({0, 0, 0}, {1, 0, 0}, left, right);
    EXPECT_EQ(left + right, 0.0f) << "the global listener volume";
}

TEST(AudioMixerTest, VolumeMasterInDecibels) {
    AudioMixer mixer;
    mixer.exposedParameters.push_back({"volumeMaster", 0});
    EXPECT_FLOAT_EQ(mixer.masterGain(), 1.0f);
    // -80 dB must give exactly 0, although the plain formula 10^(dB / 20) would leave 0.0001. By
    // the same formula -6.0206 dB is one half.
    ASSERT_TRUE(mixer.SetFloat("volumeMaster", -80));
    EXPECT_FLOAT_EQ(mixer.masterGain(), 0.0f);
    ASSERT_TRUE(mixer.SetFloat("volumeMaster", -6.0206f));
    EXPECT_NEAR(mixer.masterGain(), 0.5f, 1e-4f);
    // Only names listed in exposedParameters can be set or read; others return false.
    EXPECT_FALSE(mixer.SetFloat("volumeMusic", 0));
    float db = 1;
    EXPECT_FALSE(mixer.GetFloat("volumeMusic", db));
}

TEST(AudioOutputTest, MixSumsVoicesAndStopsFinishedOnes) {
    const std::vector<float> a(4, 0.25f), b(2, 0.5f);
    std::vector<AudioOutput::Voice> voices(2);
    voices[0].samples = a.data();
    voices[0].frames = 4;
    voices[0].frequency = 100;
    voices[1].samples = b.data();
    voices[1].frames = 2;
    voices[1].frequency = 100;
    // Only the left gain changes, so this voice adds 0.5 * 2 = 1 on the left and 0.5 on the right.
    voices[1].gainLeft = 2;
    // The 9s show that Mix overwrites the buffer instead of adding to what it held.
    std::vector<float> out(8, 9.0f);  // 4 stereo frames
    AudioOutput::Mix(voices, out, 2, 100);
    EXPECT_FLOAT_EQ(out[0], 0.25f + 1.0f);
    EXPECT_FLOAT_EQ(out[1], 0.25f + 0.5f);
    EXPECT_FLOAT_EQ(out[6], 0.25f) << "the short voice ended";
    EXPECT_TRUE(voices[1].finished);
    // Its four frames fill the block exactly, and that alone does not mark a voice finished.
    EXPECT_FALSE(voices[0].finished);
}

TEST(AudioClipTest, WavRoundTripAndDamage) {
    const std::vector<float> samples = {0, 0.5f, -0.5f, 1, 0.25f, -1};
    std::vector<std::uint8_t> wav = AudioClip::EncodeWav16(samples, 2, 8000);
    auto clip = AudioClip::FromWav(wav, "x");
    ASSERT_TRUE(clip) << clip.message();
    EXPECT_EQ((*clip)->channels(), 2);
    // samples() counts per channel: six interleaved values in stereo are three.
    EXPECT_EQ((*clip)->samples(), 3);
    EXPECT_FLOAT_EQ((*clip)->length(), 3.0f / 8000.0f);
    // The tolerance leaves room for rounding to 16 bits, where one step is about 0.00003.
    for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR((*clip)->data()[i], samples[i], 1e-4f) << i;

    // Three bytes cut off the last 16-bit sample and half of the one before it, so the data no
    // longer matches its stated size.
    std::vector<std::uint8_t> cut(wav.begin(), wav.end() - 3);
    auto damaged = AudioClip::FromWav(cut, "x");
    ASSERT_FALSE(damaged);
    EXPECT_NE(damaged.message().find("cut short"), std::string::npos) << damaged.message();
    EXPECT_FALSE(AudioClip::FromWav(std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}, "x"));
}

TEST(AudioClipTest, ClipsLoadByResourcePathWithTheirLength) {
    TempContent dir;
    dir.Write("content/build.json", R"({"scenes": []})");
    const std::vector<float> second(22050, 0.1f);
    const auto wav = AudioClip::EncodeWav16(second, 1, 22050);
    dir.Write("content/resources/sound/Hero_riffle/Riffle_shoot.wav", std::string(wav.begin(), wav.end()));
    dir.Write("content/resources/sound/broken.wav", "RIFF....WAVE");
    harness::Harness h;
    Resources::SetContentRoot(dir.root() / "content");
    // The path is given in lower case and without an extension, yet finds the mixed-case file; the
    // clip's name keeps the spelling on disk.
    Ref<AudioClip> clip = Resources::Load<AudioClip>("sound/hero_riffle/riffle_shoot");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(clip->name(), "Riffle_shoot");
    EXPECT_FALSE(Resources::Load<AudioClip>("sound/broken"));
    // The content root outlives this test, so it is pointed away from the temporary directory
    // again.
    Resources::SetContentRoot(std::filesystem::path(SNIPER_SOURCE_DIR) / "content");
}

}  // namespace
