// Barrels, bottles, traps and the volumes under them, on a level with real bandits: chains go
// barrel by barrel, each blast kills each person once, traps act once, armed kill boxes kill on
// the next physics step, a falling killer stops below its height, a bottle hurts no one.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/weapons/traps/Barrel_explosiv.h"
#include "game/weapons/traps/BottleTrap.h"
#include "game/weapons/traps/KillBoxCollider.h"
#include "game/weapons/traps/KillEnemy.h"
#include "game/weapons/traps/SaveArea.h"
#include "game/weapons/traps/TrapsActivation.h"
#include "game/weapons/traps/TwistObject.h"
#include "tests/game/weapons/PropsFixture.h"

using engine::GameObject;
using engine::Vector3;
using Label = KillAchiveDate::TypeEventEnum;

namespace {

// Fixture that adds barrels, bandits and a whole trap to PropsLevel. The trap is built by hand, so
// the child names it gives (trigger, visualObject, killBox, saveArea) are the ones the tests look
// up again with Find.
class Traps : public PropsLevel {
protected:
    Barrel_explosiv* Barrel(Vector3 at) { return Breakable("barrel", "explosiv", at)->AddComponent<Barrel_explosiv>(); }
    Human* Bandit(Vector3 at) { return Spawn("prebaf/Human/Bandit", at); }

    // A hanging-crate trap: "trigger" (the shootable rope), three kinematic crates, and the two volumes.
    TrapsActivation* Trap(Vector3 at) {
        GameObject* root = harness_.Create("trap");
        root->transform()->setPosition(at);
        auto* trap = root->AddComponent<TrapsActivation>();
        GameObject* rope = harness_.Create("trigger", root);
        rope->setTag("traps");
        rope->transform()->setLocalPosition({0, 5, 0});
        rope->AddComponent<engine::BoxCollider>()->setSize({0.1f, 1, 0.1f});
        GameObject* visual = harness_.Create("visualObject", root);
        for (int i = 0; i < 3; ++i) {
            GameObject* crate = harness_.Create("crate", visual);
            // The crates sit at local heights 1.5, 2.1 and 2.7. Each box is 0.5 high, so a gap of
            // 0.1 keeps them from touching while they hang.
            crate->transform()->setLocalPosition({0.0f, 1.5f + 0.6f * i, 0});
            crate->AddComponent<engine::BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
            crate->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
        }
        GameObject* box = harness_.Create("killBox", root);
        // Centred at local height 1 with edges of 2, the box spans 0 to 2 above the root, so a
        // bandit spawned at the trap's own position stands inside it.
        box->transform()->setLocalPosition({0, 1, 0});
        auto* boxCollider = box->AddComponent<engine::BoxCollider>();
        boxCollider->setIsTrigger(true);
        boxCollider->setSize({2, 2, 2});
        box->AddComponent<KillBoxCollider>();
        GameObject* area = harness_.Create("saveArea", root);
        area->AddComponent<engine::BoxCollider>()->setIsTrigger(true);
        area->AddComponent<SaveArea>();
        return trap;
    }
};

TEST_F(Traps, AChainGoesBarrelByBarrelHalfASecondApartEachOnce) {
    Barrel_explosiv* a = Barrel({0, 0.5f, 0});
    Barrel_explosiv* b = Barrel({2, 0.5f, 0});
    Barrel_explosiv* c = Barrel({4, 0.5f, 0});
    harness_.StepFrames(1);
    // The clock starts here at 0. The checks fall at 0.45 and 0.55 s, either side of b's half
    // second, and at 1.05 s, just after c's turn at about 1.0 s. That c still waits at 0.55 s
    // shows that a's blast did not set it off together with b.
    a->startExolosiv();
    EXPECT_TRUE(a->_start);
    EXPECT_FALSE(b->_start) << "a neighbour waits its half second";
    Seconds(0.45f);
    EXPECT_FALSE(b->_start);
    Seconds(0.1f);
    EXPECT_TRUE(b->_start);
    EXPECT_FALSE(c->_start);
    Seconds(0.5f);
    EXPECT_TRUE(c->_start) << "the chain goes on from the second barrel";
    a->startExolosiv();  // gone off already: nothing
    // Runs to about 4.15 s, past the end of c, the last to go: its blast at about 1.0 s plus 3 s.
    Seconds(3.1f);
    EXPECT_EQ(harness_.Find("barrel"), nullptr) << "every barrel gone 3 s after its own blast";
    EXPECT_TRUE(Labels().empty()) << "nobody was near";
}

TEST_F(Traps, ABlastKillsEachPersonOnceAndPushesEveryPart) {
    struct Case {
        int bandits;
        std::vector<int> labels;
    };
    // Label order counts, because the vectors are compared whole: three kills give megaKill first
    // and then blownUp, two give blownUp alone.
    for (const Case& k : {Case{2, {int(Label::blownUp)}}, Case{3, {int(Label::megaKill), int(Label::blownUp)}}}) {
        // Both cases run on the same level, so labels left by the first must go before the second
        // is checked.
        labels_->_queue.clear();
        std::vector<Human*> near;
        for (int i = 0; i < k.bandits; ++i) near.push_back(Bandit({1.2f * static_cast<float>(i) - 1, 0, 1.5f}));
        Human* far = Bandit({10, 0, 10});
        Seconds(0.2f);
        const int killedBefore = gc_->CountKillEnemy();
        // No frame runs between this call and the checks below, so deaths, labels and released
        // bodies must all be done before it returns.
        Barrel({0, 0.5f, 0})->startExolosiv();
        EXPECT_EQ(Labels(), k.labels) << k.bandits;
        for (Human* h : near) {
            EXPECT_TRUE(h->_isDead) << k.bandits;
            for (auto* part : h->GetComponentsInChildren<engine::Rigidbody>(true)) EXPECT_FALSE(part->isKinematic());
        }
        EXPECT_FALSE(far->_isDead);
        EXPECT_EQ(gc_->CountKillEnemy() - killedBefore, k.bandits) << "several colliders, one death each";
        harness_.StepFrames(2);
        for (Human* h : near) {
            // Magnitudes are summed, so parts flying in opposite directions cannot cancel out to
            // zero.
            float moved = 0;
            for (auto* part : h->GetComponentsInChildren<engine::Rigidbody>(true))
                moved += part->velocity().magnitude();
            EXPECT_GT(moved, 0) << "the blast pushed the body";
        }
        // Outlasts the 3 s a spent barrel stays, so the next case starts without it.
        Seconds(3.5f);
    }
}

TEST_F(Traps, ATrapActsOnceAndItsPiecesHeldStayKinematicInABlast) {
    TrapsActivation* trap = Trap({0, 0, 5});
    harness_.StepFrames(1);
    // Collected before the blast, so the same three bodies are compared afterwards; the size check
    // keeps the loop below from passing over an empty list.
    auto crates = trap->transform()->Find("visualObject")->gameObject()->GetComponentsInChildren<engine::Rigidbody>();
    ASSERT_EQ(crates.size(), 3u);

    // A blast next to the trap: the rope is hit (the trap goes), the crates get the push but
    // only the trap itself lets them fall.
    Barrel({0, 3, 4})->startExolosiv();
    EXPECT_EQ(trap->transform()->Find("trigger"), nullptr) << "the blast's sphere reached the rope";
    for (auto* crate : crates) EXPECT_FALSE(crate->isKinematic()) << "the trap let them fall";
    EXPECT_TRUE(trap->transform()->Find("killBox")->gameObject()->GetComponent<KillBoxCollider>()->_start);
    EXPECT_TRUE(trap->transform()->Find("saveArea")->gameObject()->GetComponent<SaveArea>()->start);

    // A second trap in reach of a blast but not of its rope: its crates are pushed, not dropped.
    TrapsActivation* held = Trap({20, 0, 20});
    harness_.StepFrames(1);
    // The rope hangs from 4.5 to 5.5 and the barrel is at 0.5, so the rope is at least 4 away,
    // while the lowest crate's centre is only about 2.2 away.
    Barrel({20, 0.5f, 22})->startExolosiv();
    ASSERT_NE(held->transform()->Find("trigger"), nullptr);
    for (auto* crate :
         held->transform()->Find("visualObject")->gameObject()->GetComponentsInChildren<engine::Rigidbody>())
        EXPECT_TRUE(crate->isKinematic()) << "a piece a trap holds stays kinematic";
    held->ActivateTrap(TrapsActivation::TrapsActivationTypeEnum::bullet);
    held->ActivateTrap(TrapsActivation::TrapsActivationTypeEnum::bullet);  // no trigger left: nothing more
    EXPECT_EQ(held->transform()->Find("trigger"), nullptr);
}

TEST_F(Traps, AnArmedKillBoxKillsWhoStandsInItAndGoesFiveSecondsAfterItsFirstContact) {
    TrapsActivation* trap = Trap({0, 0, 5});
    Human* under = Bandit({0, 0, 5});
    Seconds(0.5f);
    EXPECT_FALSE(under->_isDead) << "unarmed, the box kills nobody";
    auto* box = trap->transform()->Find("killBox")->gameObject()->GetComponent<KillBoxCollider>();
    // Armed directly and not through ActivateTrap, so the crates stay held and play no part in the
    // death.
    box->activation();
    harness_.StepFrames(1);
    EXPECT_TRUE(under->_isDead) << "a contact that stays counts on the next physics step";
    // The two waits bracket the five seconds: about 4.8 s after the first contact the box is still
    // there, at about 5.1 s it is gone.
    Seconds(4.8f);
    EXPECT_NE(harness_.Find("trap/killBox"), nullptr);
    Seconds(0.3f);
    EXPECT_EQ(harness_.Find("trap/killBox"), nullptr);
}

TEST_F(Traps, AFallingKillerKillsUntilItIsBelowItsHeight) {
    GameObject* beam = harness_.Create("beam");
    beam->transform()->setPosition({0, 4, 0});
    auto* body = beam->AddComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    auto* trigger = beam->AddComponent<engine::BoxCollider>();
    trigger->setIsTrigger(true);
    // Centred on the beam at height 4, the trigger spans 3.5 to 4.5, so whoever stands at 2.6
    // reaches into it from a body height of 0.9 up.
    trigger->setSize({3, 1, 3});
    auto* killer = beam->AddComponent<KillEnemy>();
    killer->colliderTrigger = trigger;
    Human* tall = Bandit({0, 2.6f, 0});  // standing on a ledge under the beam
    harness_.StepFrames(3);
    EXPECT_TRUE(tall->_isDead);
    EXPECT_FALSE(body->isKinematic()) << "its first kill drops it";
    // The beam has 2.5 to fall from 4 to 1.5, which takes about 0.7 s at 9.81, so two seconds
    // leave a wide margin.
    Seconds(2);
    EXPECT_TRUE(killer->_start) << "it fell below 1.5";
    EXPECT_FALSE(killer->colliderTrigger);
    Human* later = Bandit({0, 0, 0});
    Seconds(0.5f);
    EXPECT_FALSE(later->_isDead);
}

TEST_F(Traps, ABottleBreaksOnceAndHurtsNoOne) {
    Human* beside = Bandit({0.5f, 0, 0});
    GameObject* bottleObject = Breakable("bottle_1", "Untagged", {0, 0.5f, 0});
    auto* bottle = bottleObject->AddComponent<BottleTrap>();
    Seconds(0.2f);
    bottle->startEffect();
    // The second call comes before any frame has run, so the bottle must already count as broken
    // when the first one returns.
    bottle->startEffect();
    harness_.StepFrames(2);
    EXPECT_FALSE(beside->_isDead);
    EXPECT_EQ(bottleObject->transform()->Find("visualObject"), nullptr);
    EXPECT_TRUE(Labels().empty());
    Seconds(3.1f);
    EXPECT_EQ(harness_.Find("bottle_1"), nullptr);
}

TEST_F(Traps, AnAlarmedBanditInAnArmedSafeAreaStopsAndTheFanTurnsPerFrame) {
    GameObject* fan = harness_.Create("fan");
    fan->AddComponent<TwistObject>();
    harness_.StepFrames(3);
    // Three steps of -20 give -60, which localEulerAngles reports as 300.
    EXPECT_NEAR(fan->transform()->localEulerAngles().y, 360 - 60, 1e-3f) << "-20 degrees a frame";

    GameObject* area = harness_.Create("saveArea");
    area->transform()->setPosition({0, 1, 0});
    auto* box = area->AddComponent<engine::BoxCollider>();
    box->setIsTrigger(true);
    box->setSize({4, 2, 4});
    auto* safe = area->AddComponent<SaveArea>();
    Human* bandit = Bandit({0, 0, 0});
    Seconds(0.3f);
    bandit->_isAttempt = true;
    Seconds(0.3f);
    EXPECT_FALSE(bandit->_isShotting) << "unarmed";
    // The bandit is already inside and alarmed when the area is armed, so arming must take effect
    // without a new entry.
    safe->activation();
    Seconds(0.1f);
    EXPECT_TRUE(bandit->_isShotting);
}

}  // namespace
