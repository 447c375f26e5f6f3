// The sniper shot reaching the props through the hero rig's camera: a golden chicken on the aim
// line pays once and stops the bullet (once hidden, no more), a barrel goes off and a bottle
// breaks, a cross marker goes only while shown, the moving mark's own kind is the counter a super
// hit raises, and at a level's start no mark goes to an enemy a cross marker keeps.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/io/Prefs.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/SuperHeadShot/SuperHeadShotLogic.h"
#include "game/weapons/collectebles/CollectebleObject.h"
#include "game/weapons/traps/Barrel_explosiv.h"
#include "game/weapons/traps/BottleTrap.h"
#include "game/weapons/traps/KrestikTraps.h"
#include "tests/game/campaign/HeroRigFixture.h"

using engine::GameObject;
using engine::io::Prefs;
using herorig::FakeBandit;
using Kind = SuperHeadShotLogic::LogicTypeEnum;

namespace {

class PropsShot : public herorig::HeroRigTest {
protected:
    void SetUp() override { Build(GameController::GameTypes::Sniper); }

    /// A template placed on the aim line at distance `z`.
    GameObject* Place(const std::string& path, float z) {
        auto prefab = engine::Resources::Load<GameObject>(path);
        EXPECT_TRUE(prefab) << path;
        GameObject* made = engine::Object::Instantiate(prefab.get());
        made->transform()->setPosition({0, 1, z});
        return made;
    }

    void Fire() {
        Aiming();
        rig_->_busy = false;
        rig_->shot();
    }
};

TEST_F(PropsShot, TheGoldenChickenOnTheAimLinePaysOnceAndStopsTheBullet) {
    GameObject* chicken = Place("prebaf/props/collectables/Chicken_gold", 8);
    FakeBandit* behind = Bandit("bandit", 12);
    h_.StepFrames(1);
    const int gold = gc_->MoneyGoldForLevel();

    Fire();
    auto* collectible = chicken->GetComponent<CollectebleObject>();
    EXPECT_TRUE(collectible->_isHit);
    EXPECT_EQ(gc_->MoneyGoldForLevel(), gold + 5);
    EXPECT_FALSE(collectible->VisualObjetct->activeSelf());
    EXPECT_EQ(Playing("sound/Hero_riffle/Magic_hit"), 1) << "the chicken's magic sound";
    EXPECT_TRUE(behind->hits.empty()) << "a collectible stops the bullet";

    h_.StepSeconds(1);
    Fire();  // through the hidden chicken within its 3 s
    EXPECT_EQ(gc_->MoneyGoldForLevel(), gold + 5);
    EXPECT_EQ(behind->hits.size(), 1u) << "a hidden collectible lets the bullet by";
    h_.StepSeconds(2.1f);
    EXPECT_EQ(GameObject::Find("Chicken_gold(Clone)"), nullptr);
}

TEST_F(PropsShot, ABarrelGoesOffAndLetsTheBulletByABottleBreaksAndStopsIt) {
    GameObject* barrel = Place("prebaf/props/Barrel", 8);
    FakeBandit* behindBarrel = Bandit("bandit_1", 12);
    Fire();
    EXPECT_TRUE(barrel->GetComponent<Barrel_explosiv>()->_start);
    EXPECT_EQ(behindBarrel->hits.size(), 1u);
    engine::Object::DestroyImmediate(behindBarrel->gameObject());
    h_.StepSeconds(3.5f);  // the barrel's blast and removal

    GameObject* bottle = Place("prebaf/props/Bottle", 8);
    FakeBandit* behindBottle = Bandit("bandit_2", 12);
    Fire();
    EXPECT_TRUE(bottle->GetComponent<BottleTrap>()->_start);
    EXPECT_TRUE(behindBottle->hits.empty());
}

TEST_F(PropsShot, ACrossMarkerShotShownGoesTwoSecondsLaterAndShrunkStays) {
    struct Case {
        float enemyX;  // the listed enemy's distance from the marker
        bool shown;
    };
    for (const Case& c : {Case{20, false}, Case{2, true}}) {
        SCOPED_TRACE(c.enemyX);
        // Placed as a level places it: its enemies listed before it wakes.
        GameObject* props = h_.Create("props");
        props->SetActive(false);
        GameObject* root = engine::Object::Instantiate(
            engine::Resources::Load<GameObject>("prebaf/props/Krestik").get(), props->transform(), false);
        root->transform()->setPosition({0, 1, 8});
        auto* marker = root->GetComponent<KrestikTraps>();
        FakeBandit* enemy = Bandit("enemy", 8);
        enemy->transform()->setPosition({c.enemyX, 1, 8});
        marker->HumansLookDistance.emplace_back(enemy);
        props->SetActive(true);
        h_.StepFrames(30);
        ASSERT_EQ(marker->_isHide, !c.shown);
        // The sight on the moving cross itself.
        eye_->transform()->LookAt(marker->_visualObj->transform()->position());
        Fire();
        EXPECT_EQ(Count("superPricelVFX(Clone)") > 0, c.shown);
        h_.StepSeconds(2.1f);
        EXPECT_EQ(GameObject::Find("Krestik(Clone)") == nullptr, c.shown);
        engine::Object::DestroyImmediate(props);
        engine::Object::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(PropsShot, ASuperHitRaisesTheCounterOfTheMarksOwnKind) {
    for (std::string_view key :
         {StaticSetting::SUPER_HEADSHOT_LOGIC_IDLE_KEY, StaticSetting::SUPER_HEADSHOT_LOGIC_REFLECTION_KEY,
          StaticSetting::SUPER_HEADSHOT_LOGIC_CIRCLE_KEY})
        Prefs::SetInt(key, 0);
    struct Case {
        Kind kind;
        std::string_view key;
    };
    float z = 6;
    for (const Case& c : {Case{Kind::Reflection, StaticSetting::SUPER_HEADSHOT_LOGIC_REFLECTION_KEY},
                          Case{Kind::Circle, StaticSetting::SUPER_HEADSHOT_LOGIC_CIRCLE_KEY}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        GameObject* root = Place("prebaf/props/collectables/Super_headshot", z);
        auto* mark = root->GetComponent<SuperHeadShotLogic>();
        mark->Init(c.kind);
        mark->_moveObject->setLocalPosition({0, 0, 0});  // on the aim line for this one shot
        FakeBandit* bandit = Bandit("bandit", z + 2);
        Fire();
        ASSERT_EQ(bandit->hits.size(), 1u);
        EXPECT_TRUE(bandit->hits[0].superCrit);
        EXPECT_EQ(Prefs::GetInt(c.key, 0), 1);
        EXPECT_EQ(Prefs::GetInt(StaticSetting::SUPER_HEADSHOT_LOGIC_IDLE_KEY, 0), 0) << "not the Idle counter";
        engine::Object::DestroyImmediate(root);
        engine::Object::DestroyImmediate(bandit->gameObject());
        z += 4;
    }
}

TEST(PropsLevelStart, NoMarkGoesToAnEnemyThatACrossMarkerKeeps) {
    harness::TempFolder folder;
    harness::Harness h(folder.path());
    ASSERT_TRUE(
        h.LoadSceneFile(engine::Resources::contentRoot().parent_path() / "tests/data/props/props_test.scene.json"));
    h.StepFrames(2);
    GameController* gc = GameController::gameController.get();
    ASSERT_NE(gc, nullptr);
    gc->_currLevel = 5;
    // One Idle mark to a random candidate per call: the kept bandit would be drawn within a few.
    for (int i = 0; i < 40; ++i) gc->SuperPricelLogicCheck();
    int marked = 0;
    for (const char* name : {"target", "bandit_barrel_1", "bandit_barrel_2", "bandit_barrel_3"})
        marked += h.Find(std::string("Level_stuff/human/") + name)->GetComponent<Human>()->_superPricel ? 1 : 0;
    EXPECT_EQ(marked, 4) << "the others all got one in 40 draws";
    EXPECT_FALSE(h.Find("Level_stuff/human/bandit_trap")->GetComponent<Human>()->_superPricel);
}

}  // namespace
