// Level loot: bursts (counts, shares, spawn point, direction, lifetimes, once per source), expiry
// into icons, the icons' flight to the "+N" label, the last enemy's collection, the super-critical
// trail, and a level without enemies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/campaign/LootSystemController.h"
#include "game/campaign/LootSystemUI.h"
#include "tests/harness/Harness.h"
#include "tests/harness/MathExpect.h"

namespace {

// SetUp builds the camera, the canvas with its counter and the loot controller; a test then calls
// Init() to set the share per enemy before it reports a death. Pickups first live in the
// controller's list, then move to the UI's list as icons, and the label grows as these arrive.
class Loot : public ::testing::Test {
protected:
    void SetUp() override {
        // The camera stays at the origin, and the spawn point expected after a headshot is worked
        // out from there.
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->gameObject()->setTag("MainCamera");
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        ui_ = Place("prebaf/Level/LootMoneyUI", canvas->transform())->GetComponent<LootSystemUI>();
        loot_ = Place("prebaf/Level/LootSystemMoney", nullptr)->GetComponent<LootSystemController>();
        loot_->ui = ui_;
        enemy_ = engine::GameObject::Create("bandit");
        enemy_->transform()->setPosition({0, 0, 20});
        harness_.StepFrames(1);
    }
    static engine::GameObject* Place(const char* path, engine::Transform* parent) {
        auto tpl = engine::Resources::Load<engine::GameObject>(path);
        EXPECT_TRUE(tpl) << path;
        return engine::Object::Instantiate(tpl.get(), parent);
    }
    void Init(int reward, int enemies, float lifeTimeMult = 1) {
        // The callback reads last_ whenever it is called, so a test can announce the last enemy
        // after Init() by changing the field.
        loot_->Init(
            nullptr, reward, enemies, [this] { return last_; }, lifeTimeMult);
    }
    static engine::RaycastHit HitAt(engine::Vector3 point) {
        engine::RaycastHit hit;
        hit.point = point;
        return hit;
    }
    std::string Label() const { return ui_->moneyCounterLabel->text; }
    // Runs until every icon has arrived; the label after each arrival.
    std::vector<std::string> Arrivals(float seconds = 6) {
        std::vector<std::string> labels;
        // The label is read inside the arrival event, so its text must already include the icon
        // that has just landed.
        const auto token = ui_->OnDestination.Add([this, &labels] { labels.push_back(Label()); });
        harness_.StepSeconds(seconds);
        // The listener holds a reference to the local list, so it has to go before this method
        // returns.
        ui_->OnDestination.Remove(token);
        return labels;
    }

    harness::Harness harness_;
    LootSystemUI* ui_ = nullptr;
    LootSystemController* loot_ = nullptr;
    engine::GameObject* enemy_ = nullptr;
    bool last_ = false;
};

TEST_F(Loot, AHeadshotSplitsTheShareInThreeAndTheLabelCountsThemIn) {
    // 90 over 3 enemies is 30 each, and a headshot splits that into three pickups of 10.
    Init(90, 3);
    EXPECT_FLOAT_EQ(loot_->rewardPerEnemy, 30);
    EXPECT_EQ(Label(), "+0");
    // The hit lies sqrt(1.7² + 20²) = 20.07 m from the camera. Going 0.6 m further along that line
    // and 0.2 m down gives a spawn point of about (0, 1.55, 20.60).
    loot_->OnHeadshotDeath(enemy_, HitAt({0, 1.7f, 20}));
    ASSERT_EQ(loot_->spawnedParticles.size(), 3u);
    for (const WorldParticle& p : loot_->spawnedParticles) {
        EXPECT_FLOAT_EQ(p.RewardValue, 10);
        // The bounds are 2.2 s less and plus ten percent.
        EXPECT_GE(p.Lifetime, 1.98f);
        EXPECT_LE(p.Lifetime, 2.42f);
    }
    EXPECT_TRUE(ui_->gameObject()->activeSelf()) << "the canvas part wakes with the first burst";
    // Spawned 0.6 m behind the hit as seen from the camera and 0.2 m lower.
    harness::ExpectNear(loot_->spawnedParticles[0].rigidbody->transform()->position(),
                        {0, 1.7f - 0.2f + 0.6f * 1.7f / 20.07f, 20 + 0.6f * 20 / 20.07f}, 2e-3f);
    EXPECT_EQ(Arrivals(), (std::vector<std::string>{"+10", "+20", "+30"}));
    EXPECT_TRUE(loot_->spawnedParticles.empty());
    EXPECT_TRUE(ui_->spawnedParticles.empty());
    EXPECT_TRUE(ui_->moneyCounterLabel->transform()->parent()->gameObject()->activeSelf()) << "the counter panel";
}

TEST_F(Loot, TheLabelRoundsTheRunningSumHalfToEven) {
    Init(0, 1);
    loot_->OnDeathCustom(enemy_, 1, nullptr, std::nullopt, 2.5f);
    EXPECT_EQ(Arrivals(), (std::vector<std::string>{"+2"}));
    // A new source is needed because one that has already burst gives nothing more.
    engine::GameObject* other = engine::GameObject::Create("other");
    other->transform()->setPosition({1, 0, 15});
    // The sum is kept unrounded: 2.5 + 1 = 3.5 shows as 4, while adding to the rounded 2 would
    // show 3.
    loot_->OnDeathCustom(other, 1, nullptr, std::nullopt, 1.0f);
    EXPECT_EQ(Arrivals(), (std::vector<std::string>{"+4"})) << "3.5 rounds to 4";
}

TEST_F(Loot, AnArrivalPopsTheCounterPanelWhichSettlesAtOnePerSecond) {
    Init(10, 1);
    loot_->OnBodyDeath(enemy_, HitAt({0, 1, 20}));
    engine::Transform* panel = ui_->moneyCounterLabel->transform()->parent();
    float popped = 0;
    // The scale is caught during the arrival itself, since the panel starts to shrink right after.
    // From 1.2 back to 1 at one per second takes 0.2 s, well within the time stepped.
    ui_->AddOnDestinationListener([&] { popped = panel->localScale().x; });
    harness_.StepSeconds(4);
    EXPECT_FLOAT_EQ(popped, 1.2f);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1);
}

TEST_F(Loot, HeavyGravityQuartersTheLifetimeAndALifetimeGivenIsKept) {
    // The share is 60 / 2 = 30, or 10 for each of three pickups, and the multiplier brings their
    // lifetimes down to between 0.495 and 0.605 s.
    Init(60, 2, 0.25f);
    loot_->OnExplosiveDeath(enemy_, std::nullopt);
    ASSERT_EQ(loot_->spawnedParticles.size(), 3u);
    for (const WorldParticle& p : loot_->spawnedParticles) {
        EXPECT_GE(p.Lifetime, 1.98f * 0.25f);
        EXPECT_LE(p.Lifetime, 2.42f * 0.25f);
        EXPECT_FLOAT_EQ(p.RewardValue, 10);
    }
    // With no blast position given, the pickups appear half a metre above the enemy's own
    // position.
    harness::ExpectNear(loot_->spawnedParticles[0].rigidbody->transform()->position(), {0, 0.5f, 20}, 1e-3f);
    engine::GameObject* gold = engine::GameObject::Create("gold carrier");
    // The amount is per pickup and is not divided: two pickups at 1 carry 1 each. The 4 s given
    // also escapes the 0.25 multiplier, which would have made it 1 s.
    loot_->OnDeathCustom(gold, 2, nullptr, std::nullopt, 1, 4.0f);
    EXPECT_FLOAT_EQ(loot_->spawnedParticles.back().Lifetime, 4);
    EXPECT_FLOAT_EQ(loot_->spawnedParticles.back().RewardValue, 1);
    // Longer than the blast pickups' 0.605 s limit and far shorter than 4 s, so only the two gold
    // pickups remain.
    harness_.StepSeconds(0.7f);
    EXPECT_EQ(loot_->spawnedParticles.size(), 2u) << "the blast's pickups have turned into icons";
}

TEST_F(Loot, OneBurstPerSourceAndNoneOfZeroPickups) {
    Init(90, 3);
    loot_->OnBodyDeath(enemy_, HitAt({0, 1, 20}));
    // The first death reported for a source wins, whatever kind follows: the single body pickup
    // keeps the whole share of 30.
    loot_->OnHeadshotDeath(enemy_, HitAt({0, 1.7f, 20}));
    loot_->OnExplosiveDeath(enemy_, engine::Vector3{0, 0, 19});
    EXPECT_EQ(loot_->spawnedParticles.size(), 1u);
    EXPECT_FLOAT_EQ(loot_->spawnedParticles[0].RewardValue, 30);
    engine::GameObject* other = engine::GameObject::Create("other");
    loot_->OnDeathCustom(other, 0, nullptr, std::nullopt, 1);
    EXPECT_EQ(loot_->alreadyEmited.size(), 1u) << "a burst of none does not use up the source";
}

TEST_F(Loot, TheLastEnemysBurstCollectsEveryPickupAtOnce) {
    Init(90, 2);
    loot_->OnHeadshotDeath(enemy_, HitAt({0, 1.7f, 20}));
    // Must be set before the last death is reported, because the burst collects everything within
    // that same call.
    last_ = true;
    engine::GameObject* lastOne = engine::GameObject::Create("last");
    loot_->OnBodyDeath(lastOne, HitAt({2, 1, 20}));
    EXPECT_TRUE(loot_->spawnedParticles.empty());
    // Three pickups from the headshot and one from the body. They carry 3 × 15 and 45, which adds
    // up to the +90 below.
    EXPECT_EQ(ui_->spawnedParticles.size(), 4u) << "its own pickup included";
    EXPECT_EQ(Arrivals().back(), "+90");
}

TEST_F(Loot, BurstDirectionsAndTheirSpread) {
    const engine::Vector3 spawn{0, 1, 0};
    // The results with a source fit one rule: the unit vector from the source to the spawn point,
    // plus up, normalised. A source below gives up; one level with the spawn point gives a 45
    // degree slope.
    harness::ExpectNear(LootSystemController::BurstDirection(spawn, std::nullopt), engine::Vector3::up());
    harness::ExpectNear(LootSystemController::BurstDirection(spawn, engine::Vector3{0, -3, 0}), engine::Vector3::up());
    // From straight above, the push down and the added up cancel out, and the zero vector must
    // come back as zero, not as a failed division.
    harness::ExpectNear(LootSystemController::BurstDirection(spawn, engine::Vector3{0, 4, 0}), engine::Vector3::zero());
    harness::ExpectNear(LootSystemController::BurstDirection(spawn, engine::Vector3{-1, 1, 0}),
                        engine::Vector3{1, 1, 0}.normalized());

    Init(90, 3);
    // The direction is zero here, so whatever speed the pickups have comes from the random spread
    // alone.
    loot_->OnExplosiveDeath(enemy_, engine::Vector3{0, 5, 20});  // straight above the spawn point
    for (const WorldParticle& p : loot_->spawnedParticles) {
        const engine::Vector3 v = p.rigidbody->velocity();
        EXPECT_FLOAT_EQ(v.y, 0) << "only the horizontal spread";
        EXPECT_LE(std::hypot(v.x, v.z), 1.5f + 1e-4f);
    }
    engine::GameObject* up = engine::GameObject::Create("up");
    loot_->OnHeadshotDeath(up, HitAt({0, 1, 20}));
    // The first three entries belong to the blast, so the headshot's begin at index 3, with upward
    // speeds of 5, 6 and 7 m/s.
    for (int i = 0; i < 3; ++i)  // later pickups fly faster: (i + 5) m/s upward
        EXPECT_FLOAT_EQ(loot_->spawnedParticles[static_cast<std::size_t>(3 + i)].rigidbody->velocity().y, 5.0f + i);
}

TEST_F(Loot, ASuperCriticalKillColoursThatBurstsTrailsOnly) {
    Init(90, 3);
    loot_->SetTrailSuperPricel(true);
    loot_->OnBodyDeath(enemy_, HitAt({0, 1, 20}));
    // The burst itself clears the flag, so the next kill is plain unless the flag is set again.
    EXPECT_FALSE(loot_->_isSuperPricel);
    engine::GameObject* other = engine::GameObject::Create("other");
    loot_->OnBodyDeath(other, HitAt({1, 1, 20}));
    // A body kill makes one pickup, so index 0 is the super-critical kill's and index 1 the
    // ordinary one's.
    auto* special = loot_->spawnedParticles[0].rigidbody->GetComponent<engine::TrailRenderer>();
    auto* plain = loot_->spawnedParticles[1].rigidbody->GetComponent<engine::TrailRenderer>();
    EXPECT_EQ(special->colorGradient.Evaluate(1), loot_->_colorForPricel.Evaluate(1));
    EXPECT_EQ(special->sharedMaterial(), loot_->_materialForPricel.get());
    EXPECT_NE(plain->sharedMaterial(), loot_->_materialForPricel.get());
}

TEST_F(Loot, ALevelWithoutEnemiesSharesNothing) {
    Init(500, 0);
    // With zero enemies the share is 0, not the infinity that 500 / 0 would give in floats. The
    // burst still happens, and its pickup is worth nothing.
    EXPECT_FLOAT_EQ(loot_->rewardPerEnemy, 0);
    loot_->OnBodyDeath(enemy_, HitAt({0, 1, 20}));
    EXPECT_FLOAT_EQ(loot_->spawnedParticles[0].RewardValue, 0);
}

}  // namespace
