// The registry's nearest target, the hero bullet's hits, the target ring's spin, the room bake's
// folders and the return to the campaign, in a real arena scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroBullet.h"
#include "game/Arcade/Shooter/Scripts/Hero/TargetMarkerBeh.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"
#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"
#include "tests/game/arcade/ArenaFixture.h"

namespace {

class ArenaShotsTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        Enter(0);
        EmptyRoom();
    }
    StandingEnemy* Dummy(engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Dummy", TargetController::Instance->transform());
        go->setTag("Enemy");
        go->transform()->setPosition(at);
        auto* body = go->AddComponent<engine::CapsuleCollider>();
        body->setCenter({0, 1, 0});
        body->setHeight(2);
        body->setRadius(0.4f);
        auto* enemy = go->AddComponent<StandingEnemy>();
        enemy->health = 1000;
        return enemy;
    }
    engine::GameObject* Box(engine::Vector3 at, const std::string& tag = "Untagged") {
        engine::GameObject* go = engine::GameObject::Create("Box");
        go->setTag(tag);
        go->transform()->setPosition(at);
        go->AddComponent<engine::BoxCollider>()->setSize({3, 3, 0.3f});
        return go;
    }
    /// A hero bullet at `at` flying along +z with the hero's values.
    HeroBullet* Shoot(engine::Vector3 at, float critRate = 0, float critMultiplier = 1) {
        const engine::Ref<engine::GameObject> prefab =
            engine::Resources::Load<engine::GameObject>("prebaf/Shooter/Hero bullet");
        engine::GameObject* go =
            engine::Object::Instantiate(prefab.get(), at, engine::Quaternion::identity(), Manager()->transform());
        auto* bullet = go->GetComponent<HeroBullet>();
        bullet->SetDamage(17);
        bullet->SetCritRate(critRate);
        bullet->SetCritMultiplier(critMultiplier);
        return bullet;
    }
    int Sparks() const {
        int n = 0;
        for (engine::Transform* t : Manager()->transform()->children())
            if (t->gameObject()->name().starts_with("Bullet_Explosion_Fire") && !t->gameObject()->destroyPending()) ++n;
        return n;
    }
    engine::Vector3 Ahead(float z, float x = 0) const {
        return Hero()->transform()->position() + engine::Vector3{x, 0, z};
    }
};

}  // namespace

TEST_F(ArenaShotsTest, TheNearestListedEnemyWithinReachIsTheTargetTheFirstOfEquals) {
    StandingEnemy* left = Dummy(Ahead(0, -3));
    StandingEnemy* right = Dummy(Ahead(0, 3));
    StandingEnemy* far = Dummy(Ahead(6));
    TargetController::Instance->AddEnemysToList();
    TargetController* targets = TargetController::Instance.get();
    EXPECT_EQ(targets->GetTarget(7, Hero()), left->gameObject());
    EXPECT_EQ(targets->GetTarget(2, Hero()), nullptr);
    engine::Object::DestroyImmediate(left->gameObject());
    engine::Object::DestroyImmediate(right->gameObject());
    EXPECT_EQ(targets->GetTarget(7, Hero()), far->gameObject());
    far->transform()->setPosition(Ahead(1000));
    EXPECT_EQ(targets->GetTarget(5000, Hero()), nullptr);  // 1000 or more away is never the nearest
}

TEST_F(ArenaShotsTest, ABulletStartingInsideAnEnemyHitsItAtOnce) {
    StandingEnemy* enemy = Dummy(Ahead(5));
    Step(1);
    HeroBullet* bullet = Shoot(enemy->transform()->position() + engine::Vector3{0, 1, 0});
    Step(1);
    EXPECT_TRUE(bullet->isHit);
    EXPECT_EQ(enemy->health, 1000 - 17);
    EXPECT_EQ(Sparks(), 1);
}

// The flight passes the hero himself (the ray skips "Hero", the trigger skips his object); anything
// else in the way stops the bullet as a wall hit: the impact effect, no damage. (A collider entering
// the bullet's trigger counts as its hit whatever its tag, so only the ray passes "Bullet" ones.)
TEST_F(ArenaShotsTest, BulletsPassTheHeroAndStopAtWalls) {
    enum class Between { Hero, Wall };
    for (const Between between : {Between::Hero, Between::Wall}) {
        SCOPED_TRACE(static_cast<int>(between));
        StandingEnemy* enemy = Dummy(Ahead(6));
        engine::GameObject* box = nullptr;
        engine::Vector3 from = Ahead(1) + engine::Vector3{0, 1, 0};
        if (between == Between::Hero) {
            from = Ahead(-2) + engine::Vector3{0, 1, 0};  // behind the hero, through him
        } else {
            box = Box(Ahead(3) + engine::Vector3{0, 1, 0});
        }
        Step(1);
        Shoot(from);
        StepSeconds(0.5f);
        EXPECT_EQ(enemy->health < 1000, between != Between::Wall);
        EXPECT_EQ(Sparks(), 1);  // the impact effect, for 1 s
        engine::Object::DestroyImmediate(enemy->gameObject());
        if (box) engine::Object::DestroyImmediate(box);
        StepSeconds(1);
    }
}

TEST_F(ArenaShotsTest, ACriticalHitMultipliesTheDamageAndShowsItsText) {
    for (const auto& [rate, multiplier, damage, texts] :
         {std::tuple{1.0f, 2.0f, 34.0f, 1u}, std::tuple{0.0f, 2.0f, 17.0f, 0u}, std::tuple{1.0f, 1.0f, 17.0f, 1u}}) {
        SCOPED_TRACE(rate);
        StandingEnemy* enemy = Dummy(Ahead(4));
        Step(1);
        Shoot(Ahead(2) + engine::Vector3{0, 1, 0}, rate, multiplier);
        StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(1000 - enemy->health, damage);
        std::size_t shown = 0;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->roots())
            if (root && root->name().starts_with("CritText") && !root->destroyPending()) ++shown;
        EXPECT_EQ(shown, texts);
        StepSeconds(2);  // the text goes after 2 s
        engine::Object::DestroyImmediate(enemy->gameObject());
    }
}

// A new target spins the ring at 90 + 225 degrees a second, decaying to 90 after 0.625 s.
TEST_F(ArenaShotsTest, TheRingSpinsFasterOnANewTargetAndSettles) {
    TargetMarkerBeh* ring = Hero()->targetCircle.get();
    ASSERT_NE(ring, nullptr);
    ring->gameObject()->SetActive(true);  // OnEnable: a new selection
    EXPECT_EQ(ring->additionalSpeed, 225);
    auto turned = [&] {
        const engine::Quaternion before = ring->transform()->rotation();
        Step(1);
        return engine::Quaternion::Angle(before, ring->transform()->rotation()) * 60;
    };
    EXPECT_NEAR(turned(), 315, 1);
    StepSeconds(0.7f);
    EXPECT_EQ(ring->additionalSpeed, 0);
    EXPECT_NEAR(turned(), 90, 1);
}

// The room bakes with the scene's entrance, which goes back to the root; the room's folders stay.
TEST_F(ArenaShotsTest, TheRoomBakeTakesTheScenesFoldersAndGivesThemBack) {
    engine::GameObject* entrance = engine::GameObject::Find("Entrance");
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->transform()->parent(), nullptr);
    engine::NavMeshHit hit;
    EXPECT_TRUE(engine::NavMesh::SamplePosition({0, 0, -4}, hit, 0.5f));  // the entrance floor
    EXPECT_TRUE(engine::NavMesh::SamplePosition({0, 0, 20}, hit, 0.5f));  // the room floor
    engine::Transform* floor = Manager()->level->transform()->Find("Ground/Floor");
    ASSERT_NE(floor, nullptr);
}

// The leave shows its interstitial first; the return loads the campaign scene of the saved level.
TEST_F(ArenaShotsTest, LeavingShowsTheInterstitialThenLoadsTheCampaignLevel) {
    Manager()->saveMainGame.currLevel = 78;  // scene 33
    StepSeconds(6);                          // the ad has loaded
    ShooterUI::Instance->LoadMainGame();
    EXPECT_EQ(Param(Events("shooter_finish").back(), "result"), "leave");
    EXPECT_EQ(Events("video_ads_started").size(), 1u);
    StepSeconds(10);
    const auto watch = Events("video_ads_watch");
    ASSERT_EQ(watch.size(), 1u);
    EXPECT_EQ(Param(watch[0], "placement"), "leave");
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "level_33");
}

// The lose window's quit sends no finish event: the report stays for the campaign to send.
TEST_F(ArenaShotsTest, TheDefeatQuitLeavesTheCloseReportPending) {
    ShooterUI::Instance->DefeatQuit();
    StepSeconds(3);
    EXPECT_TRUE(Events("shooter_finish").empty());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "level_1");
    // The campaign's fade stores "levelStart" = "false" before its load: the report is cleared.
    EXPECT_EQ(engine::io::Prefs::GetString("levelStart"), "false");
}
