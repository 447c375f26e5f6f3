// The escape zone and the shootable collectibles on a level with the real controller: the loss
// 2 s after the target's arrival (none when it or the hero dies first), the camera's flight after
// it; the golden chicken's pay-out once, the birds' cries, the silent medal, and the chicken's walk.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/campaign/LootSystemController.h"
#include "game/foundation/SoundControll.h"
#include "game/weapons/collectebles/ChickenNPSLogicV2.h"
#include "game/weapons/collectebles/CollectebleObject.h"
#include "game/weapons/traps/Barrel_explosiv.h"
#include "game/weapons/traps/EscapeZone.h"
#include "tests/game/weapons/PropsFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class Escape : public PropsLevel {
protected:
    void SetUp() override {
        PropsLevel::SetUp();
        GameObject* rig = harness_.Create("Rig");
        rig->transform()->setPosition({0, 3, -30});
        // The level's main camera (the hero's, when the fixture has one) goes under the rig.
        engine::Camera* eye = engine::Camera::main();
        if (eye == nullptr) {
            GameObject* made = harness_.Create("Eye");
            made->setTag("MainCamera");
            eye = made->AddComponent<engine::Camera>();
        }
        eye->transform()->SetParent(rig->transform(), false);
        rig_ = rig->transform();

        GameObject* zoneObject = harness_.Create("Escape_Zone");
        zoneObject->transform()->setPosition({0, 1, 10});
        auto* box = zoneObject->AddComponent<engine::BoxCollider>();
        box->setIsTrigger(true);
        box->setSize({4, 2, 4});
        harness_.Create("pointToGo", zoneObject)->transform()->setLocalPosition({0, 0, 5});
        zone_ = zoneObject->AddComponent<EscapeZone>();
    }

    // The target walks into the zone.
    Human* Arrive() {
        Human* target = Spawn("prebaf/Human/Target", {0, 0, 0},
                              [](Human& h) { h.humanBanditType = Human::HumanBanditType::target; });
        Seconds(0.2f);
        target->transform()->setPosition({0, 0, 10});
        harness_.StepFrames(2);
        return target;
    }

    engine::Transform* rig_ = nullptr;
    EscapeZone* zone_ = nullptr;
};

TEST_F(Escape, TheTargetInTheZoneLosesTheLevelTwoSecondsLaterAndTheCameraFollows) {
    EXPECT_TRUE(gc_->isEscapeLevel) << "the zone marks the level at its creation";
    Human* target = Arrive();
    EXPECT_TRUE(zone_->_end);
    EXPECT_TRUE(target->TargetInEscape());
    Seconds(1.8f);
    EXPECT_FALSE(gc_->LoseEscape());
    Seconds(0.3f);
    EXPECT_TRUE(gc_->LoseEscape()) << "lost by escape after the 2 s wait";
    // Each frame the rig covers 4 % of what is left, until it is within 2 m of "pointToGo".
    const Vector3 goal = harness_.Find("Escape_Zone/pointToGo")->transform()->position();
    const float before = Vector3::Distance(rig_->position(), goal);
    harness_.StepFrames(1);
    EXPECT_NEAR(Vector3::Distance(rig_->position(), goal), before * 0.96f, 0.05f);
    Seconds(4);
    EXPECT_LE(Vector3::Distance(rig_->position(), goal), 2.0f);
    EXPECT_GT(Vector3::Distance(rig_->position(), goal), 1.9f) << "it stops within 2 m";
}

TEST_F(Escape, NothingIsLostWhenTheTargetOrTheHeroDiesInTheTwoSeconds) {
    for (bool heroDies : {false, true}) {
        Human* target = Arrive();
        Seconds(1);
        if (heroDies)
            hero_->HeroDead() = true;
        else
            target->addDamageExplosuv(true, std::nullopt);
        Seconds(1.5f);
        EXPECT_FALSE(gc_->LoseEscape()) << (heroDies ? "hero dead" : "target dead");
        if (heroDies) break;
        target = nullptr;
        zone_->_end = false;  // the same zone again for the second case
        gc_->TargetDead() = false;
    }
}

class Collectibles : public PropsLevel {
protected:
    // A collectible made in code: a trigger sphere tagged "collectebles", a visible child, an effect.
    CollectebleObject* Make(CollectebleObject::CollectebleTypeEnum type, int gold, Vector3 at, bool chicken = false) {
        GameObject* root = harness_.Create("collectible");
        root->SetActive(false);  // its fields are set before it wakes, as content's are
        root->setTag("collectebles");
        root->transform()->setPosition(at);
        root->AddComponent<engine::SphereCollider>();
        GameObject* visual = harness_.Create("model", root);
        GameObject* effect = harness_.Create("feathers");
        auto* c = root->AddComponent<CollectebleObject>();
        c->Type = type;
        c->GoldCount = gold;
        c->VisualObjetct = visual;
        c->EffectShot = effect->AddComponent<engine::ParticleSystem>();
        if (chicken) root->AddComponent<ChickenNPSLogicV2>();
        root->SetActive(true);
        return c;
    }

    // Counts the sounds started on the service's object and on `at`, by clip path.
    static int Sounds(engine::GameObject* at) {
        int n = 0;
        for (auto* s : at->GetComponentsInChildren<engine::AudioSource>(true)) n += s->isPlaying();
        return n;
    }
};

TEST_F(Collectibles, TheGoldenChickenPaysOnceHidesAtOnceAndIsGoneAtThreeSeconds) {
    GameObject* soundObject = harness_.Create("SoundControll");
    soundObject->AddComponent<SoundControll>();
    auto loot = engine::Resources::Load<GameObject>("prebaf/Level/LootSystemGold");
    ASSERT_TRUE(loot);
    gc_->_lootSystemGold = engine::Object::Instantiate(loot.get())->GetComponent<LootSystemController>();
    CollectebleObject* chicken = Make(CollectebleObject::CollectebleTypeEnum::chickenGold, 5, {0, 1, 5});
    harness_.StepFrames(1);
    const int goldBefore = gc_->MoneyGoldForLevel();
    const int soundsBefore = Sounds(soundObject);

    engine::RaycastHit hit;
    hit.point = {0, 1, 4.5f};
    engine::RaycastHit none;
    EXPECT_FALSE(CollectebleObject::HitByShot(none));
    ASSERT_TRUE(engine::Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 20));
    EXPECT_TRUE(CollectebleObject::HitByShot(hit)) << "the shot's way in: by the tag on the hit object";
    EXPECT_EQ(gc_->MoneyGoldForLevel() - goldBefore, 5);
    EXPECT_EQ(gc_->LootSystemGold()->spawnedParticles.size(), 5u);
    float worth = 0;
    for (const WorldParticle& p : gc_->LootSystemGold()->spawnedParticles) worth += p.RewardValue;
    EXPECT_FLOAT_EQ(worth, 5) << "5 pickups of 1";
    EXPECT_EQ(Sounds(soundObject) - soundsBefore, 3) << "flesh twice and the magic hit";
    EXPECT_NE(harness_.Find("collectible/Bullet_Explosion_Fire(Clone)"), nullptr);
    EXPECT_FALSE(chicken->VisualObjetct->activeSelf());

    chicken->HitShot(hit, true, true);  // a second shot in the 3 s
    chicken->HitExplosive();
    EXPECT_EQ(gc_->MoneyGoldForLevel() - goldBefore, 5) << "the first hit alone pays";
    Seconds(2.9f);
    EXPECT_NE(harness_.Find("collectible"), nullptr);
    Seconds(0.2f);
    EXPECT_EQ(harness_.Find("collectible"), nullptr);
}

TEST_F(Collectibles, ABirdCriesEverySixAndAHalfToTenAndAHalfSecondsAMedalNever) {
    harness_.Create("SoundControll")->AddComponent<SoundControll>();
    CollectebleObject* bird = Make(CollectebleObject::CollectebleTypeEnum::bird, 0, {0, 5, 5});
    CollectebleObject* medal = Make(CollectebleObject::CollectebleTypeEnum::Medal, 0, {5, 1, 5});
    std::vector<float> cries;
    int playing = 0;
    for (int f = 0; f < 60 * 60; ++f) {
        harness_.StepFrames(1);
        const int now = Sounds(bird->gameObject());
        if (now > playing) cries.push_back(engine::Time::time());
        playing = now;
        EXPECT_EQ(Sounds(medal->gameObject()), 0);
    }
    ASSERT_GE(cries.size(), 5u);
    EXPECT_GE(cries.front(), 2.5f);
    EXPECT_LE(cries.front(), 4.6f);
    for (std::size_t i = 1; i < cries.size(); ++i) {
        EXPECT_GE(cries[i] - cries[i - 1], 6.5f - 0.05f);
        EXPECT_LE(cries[i] - cries[i - 1], 10.5f + 0.05f);
    }
}

TEST_F(Collectibles, TheChickenDiesBeyondFifteenBouncesOffHighContactsAndWalksAfterThreeStops) {
    CollectebleObject* c = Make(CollectebleObject::CollectebleTypeEnum::chickenNps, 2, {0, 0.3f, 0}, true);
    auto* chicken = c->GetComponent<ChickenNPSLogicV2>();
    harness_.StepFrames(1);

    // Looks and pecks: never more than three in a row.
    int most = 0;
    for (int step = 0; step < 60 * 120; ++step) {
        chicken->FixedUpdate();
        if (chicken->_actionType == ChickenNPSLogicV2::ActionTypeEnum::walk) {
            chicken->SetActionType(ChickenNPSLogicV2::ActionTypeEnum::idle);  // arrive at once
        }
        most = std::max(most, chicken->_lookingOrPeckLoopCount);
    }
    EXPECT_EQ(most, 3);

    // Contacts: only one higher than 0.5 above it turns it; near the edge the target lands on the circle.
    chicken->SetActionType(ChickenNPSLogicV2::ActionTypeEnum::walk);
    const Vector3 target = chicken->moveDirection;
    const auto contact = [](Vector3 point, Vector3 normal) {
        engine::ContactPoint c;
        c.point = point;
        c.normal = normal;
        return c;
    };
    engine::Collision ground;
    ground.contacts.push_back(contact(chicken->transform()->position() + Vector3(0, -0.3f, 0), Vector3::up()));
    chicken->OnCollisionEnter(ground);
    EXPECT_EQ(chicken->moveDirection, target) << "the ground is no obstacle";
    chicken->transform()->setPosition({4.5f, 0.3f, 0});
    engine::Collision wall;
    wall.contacts.push_back(contact({4.3f, 1.2f, 0}, {1, 0, 0}));  // a prop on its home side
    chicken->OnCollisionEnter(wall);
    const Vector3 home = chicken->startPosition;
    EXPECT_NEAR(Vector3::Distance({chicken->moveDirection.x, home.y, chicken->moveDirection.z}, home), 5, 0.1f);

    // Pushed beyond 15 m it dies at its next move, with its gold.
    const int goldBefore = gc_->MoneyGoldForLevel();
    chicken->transform()->setPosition({16, 0.3f, 0});
    chicken->SetActionType(ChickenNPSLogicV2::ActionTypeEnum::walk);
    chicken->FixedUpdate();
    EXPECT_TRUE(chicken->_isDead);
    EXPECT_EQ(gc_->MoneyGoldForLevel() - goldBefore, 2);
    gc_->OnAttemptEvent.Invoke();
    EXPECT_FALSE(chicken->IsAlarmed()) << "a dead chicken ignores the alarm";
}

}  // namespace
