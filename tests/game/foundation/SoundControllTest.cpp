// The sound service on the game's own sound content, driven through time on the harness.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/SoundControll.h"
#include "tests/harness/Harness.h"

using engine::AudioSource;
using engine::GameObject;

namespace {

class SoundControllTest : public ::testing::Test {
protected:
    harness::Harness h_;
    SoundControll* service_ = nullptr;

    void SetUp() override {
        // A value other than 1 is set before the service exists, so the 1.0 expected later can
        // only come from the service's creation.
        engine::AudioListener::setVolume(0.3f);
        service_ = h_.Create("Sound")->AddComponent<SoundControll>();
    }
    // Without an argument this lists the sources on the service's own object, where sounds without
    // a target play. The service removes a source once its sound is over, so the list must be
    // fetched again after stepping time.
    std::vector<AudioSource*> Sources(GameObject* on = nullptr) const {
        return (on ? on : service_->gameObject())->GetComponents<AudioSource>();
    }
};

TEST_F(SoundControllTest, CreationPreloadsEveryLevelEffectAndSetsTheListenerVolume) {
    EXPECT_EQ(SoundControll::sound.get(), service_);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    ASSERT_EQ(SoundControll::PreloadedPaths().size(), 29u);
    for (std::string_view path : SoundControll::PreloadedPaths()) {
        engine::AudioClip* clip = service_->getClip(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->length(), 0.05f) << path;
    }
    // The count is taken before any other path is played, since playing a new path adds an entry.
    // getClip only looks a clip up and does not load it, so the next line gets null.
    EXPECT_EQ(service_->GetAllResourcesSound().size(), 29u);
    EXPECT_EQ(service_->getClip("sound/other/win"), nullptr) << "loaded on first use only";
}

TEST_F(SoundControllTest, ATwoDimensionalSoundPlaysAtOnceAndGoesAfterItsLength) {
    service_->playSound("sound/other/upgradeBtn", 1, 0, nullptr, 1, false);
    auto sources = Sources();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_EQ(sources[0]->spatialBlend, 0.0f);
    EXPECT_EQ(sources[0]->volume, 1.0f);
    EXPECT_FALSE(sources[0]->loop);
    const float length = service_->getClip("sound/other/upgradeBtn")->length();
    // Two extra frames leave room for the removal, which can only happen on a frame step.
    h_.StepSeconds(length + 2 * harness::Harness::kFrame);
    EXPECT_TRUE(Sources().empty());
}

TEST_F(SoundControllTest, ASoundAtHalfPitchLastsTwiceItsClipLength) {
    const std::string path = "sound/Hero_riffle_2/Riffle_Reload";
    const float length = service_->getClip(path)->length();
    service_->playSound(path, 1, 0, nullptr, 0.5f, false);
    // A Ref reads as empty once its source is destroyed, whereas the plain pointer would dangle.
    engine::Ref<AudioSource> source(Sources().at(0));

    // At pitch 0.5 the clip lasts 2 * length, so this stops three frames before the end. The
    // position is counted in clip time and is therefore close to length, not 2 * length. Five more
    // frames go past the end.
    h_.StepSeconds(2 * length - 3 * harness::Harness::kFrame);
    ASSERT_TRUE(source) << "not cut at the clip's length";
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->time(), length * 0.9f);
    h_.StepSeconds(5 * harness::Harness::kFrame);
    EXPECT_FALSE(source) << "gone once played out";

    // Faster than 1: gone as soon as it has played, not silent until the clip's length.
    service_->playSound(path, 1, 0, nullptr, 2.0f, false);
    engine::Ref<AudioSource> fast(Sources().at(0));
    h_.StepSeconds(length / 2 + 2 * harness::Harness::kFrame);
    EXPECT_FALSE(fast);
}

TEST_F(SoundControllTest, ADelayedSoundWaitsOnGameTime) {
    service_->playSound("sound/other/upgradeBtn", 0.5f, 0.25f, nullptr, 1, false);
    ASSERT_EQ(Sources().size(), 1u) << "the source waits, silent";
    EXPECT_FALSE(Sources()[0]->isPlaying());
    h_.StepSeconds(0.2f);
    EXPECT_FALSE(Sources()[0]->isPlaying());
    // 0.2 s was still short of the 0.25 s delay; the total of 0.3 s is beyond it.
    h_.StepSeconds(0.1f);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_TRUE(Sources()[0]->isPlaying());
    EXPECT_EQ(Sources()[0]->volume, 0.5f);

    // Lets the first sound finish and go, so the single source counted below is the new one.
    h_.StepSeconds(1);
    engine::Time::setTimeScale(0);
    service_->playSound("sound/other/upgradeBtn", 1, 0.25f, nullptr, 1, false);
    h_.StepSeconds(1);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_FALSE(Sources()[0]->isPlaying()) << "a stopped clock holds it";
}

TEST_F(SoundControllTest, ASoundOnATargetIsThreeDimensionalAndDiesWithIt) {
    GameObject* enemy = h_.Create("enemy");
    service_->playSound("sound/Enemy_riffle/Enemy_rifle_1", 1, 0, enemy, 1, false);
    auto onTarget = Sources(enemy);
    ASSERT_EQ(onTarget.size(), 1u);
    EXPECT_TRUE(Sources().empty());
    EXPECT_EQ(onTarget[0]->spatialBlend, 1.0f);
    EXPECT_EQ(onTarget[0]->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_EQ(onTarget[0]->minDistance, 1.0f);
    EXPECT_EQ(onTarget[0]->maxDistance, 100.0f);
    // Linear falloff from 1 to 100: (100 - 50.5) / (100 - 1) = 0.5.
    EXPECT_NEAR(onTarget[0]->DistanceGain(50.5f), 0.5f, 1e-4f);

    GameObject* other = h_.Create("other");
    service_->playSound("sound/Enemy_riffle/Enemy_rifle_2", 1, 0.5f, other, 1, false);
    // The target goes while the 0.5 s delay is still running, so the pending start has to cope
    // with a source that no longer exists.
    engine::Object::Destroy(other);
    h_.StepSeconds(1);  // the delayed start finds nothing to play
    EXPECT_TRUE(Sources().empty());
}

TEST_F(SoundControllTest, MissingPathsPlayNothingAndPathsAreExactCacheKeys) {
    engine::LogCapture log;
    service_->playSound("sound/nothing/here", 1, 0, nullptr, 1, false);
    EXPECT_TRUE(Sources().empty());
    // A failed load is stored as well, as an entry with a null clip.
    EXPECT_TRUE(service_->GetAllResourcesSound().contains("sound/nothing/here"));
    EXPECT_EQ(service_->getClip("sound/nothing/here"), nullptr);

    service_->playSound("sound/Hero_riffle/Riffle_Shoot", 1, 0, nullptr, 1, false);
    EXPECT_NE(service_->getClip("sound/Hero_riffle/Riffle_Shoot"), nullptr);
    // 29 preloaded entries, plus the missing path, plus the differently cased one, make 31.
    EXPECT_EQ(service_->GetAllResourcesSound().size(), 31u) << "Riffle_Shoot and Riffle_shoot are two entries";
}

TEST_F(SoundControllTest, RandomisedVolumeAndPitchStayWithinFifteenPercent) {
    float lowV = 10, highV = 0, lowP = 10, highP = 0;
    // No frame is stepped inside the loop, so all 200 sources still exist when they are measured.
    for (int i = 0; i < 200; ++i)
        service_->playSound("sound/other/SFX_FastUiClick_03_wav", 0.8f, 0, nullptr, 1.2f, true);
    for (AudioSource* s : Sources()) {
        lowV = std::min(lowV, s->volume), highV = std::max(highV, s->volume);
        lowP = std::min(lowP, s->pitch), highP = std::max(highP, s->pitch);
    }
    EXPECT_GE(lowV, 0.8f * 0.85f - 1e-5f);
    EXPECT_LE(highV, 0.8f * 1.15f + 1e-5f);
    EXPECT_GE(lowP, 1.2f * 0.85f - 1e-5f);
    EXPECT_LE(highP, 1.2f * 1.15f + 1e-5f);
    // The allowed ranges are 0.68 to 0.92 for volume and 1.02 to 1.38 for pitch. These limits lie
    // well inside them, so values stuck at the base of 0.8 or 1.2 would fail.
    EXPECT_LT(lowV, 0.75f);  // both draws spread, apart from each other
    EXPECT_GT(highP, 1.3f);
}

}  // namespace
