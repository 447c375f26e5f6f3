// World health bars: Init (colour, label, strips, detaching, slow-bullet levels), placement at a
// steady screen size, the lagging drain on real time, the pops, and the civilians' auto-hide.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/campaign/CameraFacingBarBeh.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HealBarNoLevel.h"
#include "game/campaign/HealthBar2.h"
#include "tests/harness/Harness.h"
#include "tests/harness/MathExpect.h"

namespace {

// Every test gets a game controller, a camera left at the origin and an owner 10 m in front of it.
// Bars are made from the real templates under the owner, set up by Init, and then driven through
// SetHealthAmount and SetActive while the harness steps time.
class HealthBars : public ::testing::Test {
protected:
    void SetUp() override {
        gc_ = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        camera_ = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        owner_ = engine::GameObject::Create("bandit");
        owner_->transform()->setPosition({0, 0, 10});
    }
    // The template's bar placed on the owner, as the soldier's template carries it.
    template <class Bar>
    Bar& Place(const char* path) {
        auto tpl = engine::Resources::Load<engine::GameObject>(path);
        EXPECT_TRUE(tpl);
        return *engine::Object::Instantiate(tpl.get(), owner_->transform())->template GetComponent<Bar>();
    }
    // The returned bar has already been through Init, so whatever Init reads, such as the
    // controller's gameType, must be set before this call.
    HealthBar2& Bar(int level = 3, bool isMax = false, int hits = 3) {
        HealthBar2& bar = Place<HealthBar2>("prebaf/HealthBar/HealthBar2");
        bar.Init(camera_, owner_->transform(), level, isMax, hits);
        return bar;
    }
    // The x scale of a strip is the share of health it shows, 1 for a full bar.
    static float Strip(const engine::Ref<engine::Transform>& strip) { return strip->localScale().x; }

    harness::Harness harness_;
    GameController* gc_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::GameObject* owner_ = nullptr;
};

TEST_F(HealthBars, InitColoursAndLabelsByHitsAndLevel) {
    struct Case {
        int level;
        bool isMax;
        int hits;
        int colour;
        const char* text;
        bool strips;
    };
    // The hits choose the colour, held to the indices 0 to 2: -2 gives 0 and 9 gives 2. Strips
    // show from the start only in the cases with 2 hits or more. Level 0 is written as "1", and a
    // maximum-level bar also holds "1", though its level label is hidden in favour of the other
    // one.
    for (const Case& c :
         {Case{0, false, -2, 0, "1", false}, Case{0, false, 0, 0, "1", false}, Case{7, false, 1, 1, "7", false},
          Case{12, false, 2, 2, "12", true}, Case{12, true, 9, 2, "1", true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.isMax ? " max" : "") << ", hits " << c.hits);
        HealthBar2& bar = Bar(c.level, c.isMax, c.hits);
        EXPECT_EQ(bar.levelLabelText->color, bar.levelLabelColors[static_cast<std::size_t>(c.colour)]);
        EXPECT_EQ(bar.levelLabelText->text, c.text);
        EXPECT_EQ(bar.levelLabel->activeSelf(), !c.isMax);
        EXPECT_EQ(bar.maxLvlLabel->activeSelf(), c.isMax);
        EXPECT_EQ(bar.progressBarBody->activeSelf(), c.strips);
        EXPECT_EQ(bar.transform()->parent(), nullptr) << "detached";
        harness::ExpectNear(bar.rootOffset, {0, 2.3f, 0});
        bar.SetHealthAmount(0.5f, false);
        EXPECT_TRUE(bar.progressBarBody->activeSelf()) << "every change shows the strips";
        // Each case builds its own bar; since Init detached it from the owner, it has to be
        // destroyed by itself.
        engine::Object::Destroy(bar.gameObject());
    }
}

TEST_F(HealthBars, ASlowBulletLevelSwitchesItsBarsOff) {
    gc_->gameType = GameController::GameTypes::SlowBullet;
    EXPECT_FALSE(Bar().gameObject()->activeSelf());
}

TEST_F(HealthBars, TheBarFollowsItsRootFacingTheCameraAtASteadyScreenSize) {
    // The turned camera shows that the bar copies the camera's rotation and does not aim at its
    // position.
    camera_->transform()->setRotation(engine::Quaternion::Euler(0, 20, 0));
    HealthBar2& bar = Bar();
    const engine::Vector3 scale = bar.defaultScale;
    // The root offset of 2.3 m cancels the owner's -2.3, which puts the bar at height 0. The scale
    // factor expected below is 12.9 / 1.29 = 10, taken on the straight distance even though the
    // camera is turned by 20 degrees.
    owner_->transform()->setPosition({0, -2.3f, 12.9f});  // the bar 12.9 m before the camera
    harness_.StepFrames(1);
    harness::ExpectNear(bar.transform()->position(), {0, 0, 12.9f}, 1e-4f);
    harness::ExpectSameRotation(bar.transform()->rotation(), camera_->transform()->rotation());
    harness::ExpectNear(bar.transform()->localScale(), scale * 10, 1e-4f);  // the size it has at 1.29 m

    // Bounds this wide leave the size unclamped, so the factor drops from 10 back to 1.
    bar.minScreenSize = 0.01f;  // within the bounds the natural perspective size is kept
    bar.maxScreenSize = 10;
    harness_.StepFrames(1);
    harness::ExpectNear(bar.transform()->localScale(), scale, 1e-5f);
}

TEST_F(HealthBars, TheShadowDrainsOnRealTimeAfterTheDelayAndAHitDuringItRestartsAtOnce) {
    HealthBar2& bar = Bar();
    // At half speed a drain on game time would lag visibly: 0.1 real seconds would take off only
    // 0.05, outside the tolerance used below.
    engine::Time::setTimeScale(0.5f);
    bar.SetHealthAmount(0.5f, true);
    EXPECT_FLOAT_EQ(bar.healthAmount, 0.5f);
    EXPECT_FLOAT_EQ(Strip(bar.barMain), 0.5f);
    EXPECT_FLOAT_EQ(bar.barMain->localPosition().x, 0.3f) << "strip at 0.6 × v";
    harness_.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(bar.shadowHealthAmount, 1) << "the 0.2 s delay";
    bar.SetHealthAmount(0.2f, true);  // 0.1 s later: no second delay
    // The second hit skips the delay, so these 0.1 s drain 0.1 and leave 0.9. Had the first delay
    // simply run on, the shadow would still be at about 1. The tolerance, 1.5 / 60 = 0.025, is one
    // and a half frames of draining.
    harness_.StepSeconds(0.1f);
    EXPECT_NEAR(bar.shadowHealthAmount, 0.9f, 1.5f / 60) << "1 per real second under time scale 0.5";
    harness_.StepSeconds(0.3f);
    EXPECT_NEAR(bar.shadowHealthAmount, 0.6f, 1.5f / 60);
    EXPECT_NEAR(Strip(bar.barShadow), bar.shadowHealthAmount, 1e-6f);
    // Half a second from 0.6 would reach 0.1; the drain stops at the current health, 0.2, and its
    // animation ends.
    harness_.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar.shadowHealthAmount, 0.2f);
    EXPECT_FALSE(bar.startedAnim.running());

    // A heal ends the drain at its first step, the shadow strip left where it was.
    const float drawn = Strip(bar.barShadow);
    bar.SetHealthAmount(0.8f, true);
    // Long enough for the 0.2 s delay and the first step after it. Growing from 0.2 to 0.8 at the
    // drain's rate would take 0.6 s, so the value must have jumped.
    harness_.StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(bar.shadowHealthAmount, 0.8f);
    EXPECT_FLOAT_EQ(Strip(bar.barShadow), drawn);
}

TEST_F(HealthBars, PopsInAndOut) {
    HealthBar2& bar = Bar();
    engine::GameObject& body = *bar.body;
    // An animated hide keeps the body active while it shrinks and switches it off only at the end.
    bar.SetActive(false, true);
    harness_.StepSeconds(0.1f);
    EXPECT_TRUE(body.activeSelf());
    EXPECT_LT(body.transform()->localScale().x, 1);
    bar.SetActive(true, true);  // cancels the hide and grows back from where it was
    // Longer than a whole hide, which is over within the 0.3 s stepped further down; a hide that
    // had not been cancelled would have switched the body off by now.
    harness_.StepSeconds(0.35f);
    EXPECT_TRUE(body.activeSelf());
    EXPECT_FLOAT_EQ(body.transform()->localScale().x, 1);
    bar.SetActive(false, true);
    harness_.StepSeconds(0.3f);
    EXPECT_FALSE(body.activeSelf());
    EXPECT_FALSE(bar.deactivAnimStarted);

    // Without animation both calls take effect at once, with no frame stepped between them.
    bar.SetActive(true, false);
    bar.SetActive(false, false);
    EXPECT_FALSE(body.activeSelf());
    EXPECT_FLOAT_EQ(body.transform()->localScale().x, 0.1f) << "the next show grows from 0.1";
    bar.SetActive(true, true);
    // One frame is enough to tell growth from a jump: the scale has left 0.1 but is not yet 1.
    harness_.StepFrames(1);
    EXPECT_GT(body.transform()->localScale().x, 0.1f);
    EXPECT_LT(body.transform()->localScale().x, 1);

    // While forceActive is set, even an immediate hide is ignored.
    bar.forceActive = true;
    bar.SetActive(false, false);
    EXPECT_TRUE(body.activeSelf());
}

TEST_F(HealthBars, ACiviliansStripsHideThreeRealSecondsAfterTheLastChange) {
    engine::Time::setTimeScale(0.5f);
    HealBarNoLevel& bar = Place<HealBarNoLevel>("prebaf/HealthBar/HealBarNoLevel");
    // The last argument turns on the auto-hide; the shelter below passes false and keeps its
    // strips.
    bar.Init(camera_, owner_->transform(), 2, true);
    EXPECT_FALSE(bar.progressBarBody->activeSelf());
    bar.SetHealthAmount(0.5f, true);
    EXPECT_TRUE(bar.progressBarBody->activeSelf());
    harness_.StepSeconds(2);
    bar.SetHealthAmount(0.25f, true);  // restarts the wait
    // 4.9 s after the first change but only 2.9 s after the second, so the strips are still up
    // only because the wait was restarted. The next 0.2 s make it 3.1 s, which is 1.55 s of game
    // time, too little for a wait on the scaled clock.
    harness_.StepSeconds(2.9f);
    EXPECT_TRUE(bar.progressBarBody->activeSelf());
    harness_.StepSeconds(0.2f);
    EXPECT_FALSE(bar.progressBarBody->activeSelf());

    HealBarNoLevel& shelter = Place<HealBarNoLevel>("prebaf/HealthBar/HealBarNoLevel");
    shelter.Init(camera_, owner_->transform(), 5, false);
    shelter.SetHealthAmount(0.5f, true);
    harness_.StepSeconds(4);
    EXPECT_TRUE(shelter.progressBarBody->activeSelf()) << "a shelter's strips stay";
}

TEST_F(HealthBars, CameraFacingCopiesTheMainCamerasRotation) {
    // The sign is handed no camera, so the tag is what marks this one as the camera to copy.
    camera_->gameObject()->setTag("MainCamera");
    camera_->transform()->setRotation(engine::Quaternion::Euler(10, 30, 0));
    auto* facing = engine::GameObject::Create("sign")->AddComponent<CameraFacingBarBeh>();
    harness_.StepFrames(1);
    harness::ExpectSameRotation(facing->transform()->rotation(), camera_->transform()->rotation());
}

}  // namespace
