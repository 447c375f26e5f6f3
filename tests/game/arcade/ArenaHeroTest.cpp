// The arena hero in a real arena scene with standing fixture enemies: his tuning after the first
// set-up, the fire rhythm and facing test, the sight ray, losing a hidden target, health in
// percent, death, and the stick's ignored touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Arcade/Joystick/FloatingJoystick.h"
#include "game/Arcade/Joystick/RaycastUtilities.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"
#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"
#include "tests/game/arcade/ArenaFixture.h"

namespace {

class ArenaHeroTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        Enter(0);
        EmptyRoom();
        hero_ = Hero();
        ASSERT_NE(hero_, nullptr);
        ASSERT_EQ(hero_->CurrentHeroState(), HeroState::idle);
        hero_->firstMove = true;  // as after the player's first stick move
    }

    /// A standing enemy `ahead` units in front of the hero (he faces +z after the intro), with
    /// its collider tagged `tag`.
    StandingEnemy* AddEnemy(float ahead, const std::string& tag = "Enemy", float side = 0) {
        engine::GameObject* go = engine::GameObject::Create("Dummy", TargetController::Instance->transform());
        go->setTag(tag);
        go->transform()->setPosition(hero_->transform()->position() + engine::Vector3{side, 0, ahead});
        auto* body = go->AddComponent<engine::CapsuleCollider>();
        body->setCenter({0, 1, 0});
        body->setHeight(2);
        body->setRadius(0.4f);
        auto* enemy = go->AddComponent<StandingEnemy>();
        enemy->health = 1e6f;
        TargetController::Instance->AddEnemysToList();
        return enemy;
    }
    engine::GameObject* Wall(float ahead) {
        engine::GameObject* go = engine::GameObject::Create("Wall");
        go->transform()->setPosition(hero_->transform()->position() + engine::Vector3{0, 1.5f, ahead});
        go->AddComponent<engine::BoxCollider>()->setSize({4, 3, 0.3f});
        return go;
    }
    /// Frames until the next shot (the firing hand turns over), at most `limit`; -1 if none.
    int FramesToShot(int limit) {
        const std::string hand = hero_->_shootingHandLeftOrRight;
        for (int i = 1; i <= limit; ++i) {
            Step(1);
            if (hero_->_shootingHandLeftOrRight != hand) return i;
        }
        return -1;
    }

    HeroControllerShooter* hero_ = nullptr;
};

}  // namespace

TEST_F(ArenaHeroTest, TheFirstSetUpFixesDamageAndTheFireRhythm) {
    EXPECT_EQ(hero_->damage, 17);  // the template says 10
    EXPECT_EQ(hero_->_shootingTimePaused, 1);
    EXPECT_EQ(hero_->startHealth, 100);
    EXPECT_TRUE(hero_->isInit);
}

// Straight ahead the angle is exactly 0: no shot until the hero has turned his 5 degrees off the
// line; then one shot a second, left first, then right.
TEST_F(ArenaHeroTest, ShotsLeaveOnceFacedThenOneASecondLeftThenRight) {
    AddEnemy(5);
    Step(1);  // the search takes the target and raises the revolvers
    ASSERT_EQ(hero_->CurrentHeroState(), HeroState::shoot);
    Step(1);  // facing exactly: no shot, the turn begins
    EXPECT_EQ(hero_->_shootingHandLeftOrRight, "left");
    EXPECT_EQ(FramesToShot(5), 1);
    EXPECT_EQ(hero_->_shootingHandLeftOrRight, "right");
    for (const char* next : {"left", "right", "left"}) {
        const int frames = FramesToShot(90);
        EXPECT_GE(frames, 59);
        EXPECT_LE(frames, 62);
        EXPECT_EQ(hero_->_shootingHandLeftOrRight, next);
    }
}

// The sight ray (from 1.2 up, 10 long) passes only when its first hit is tagged "Enemy" or "Bullet".
TEST_F(ArenaHeroTest, ATargetIsTakenOnlyInClearSight) {
    struct Case {
        const char* tag;
        float ahead;
        bool wall;
        bool taken;
    };
    for (const Case c :
         {Case{"Enemy", 5, false, true}, Case{"Bullet", 5, false, true}, Case{"Untagged", 5, false, false},
          Case{"Enemy", 5, true, false}, Case{"Enemy", 8, false, false} /* beyond the search radius 7 */}) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.ahead) + (c.wall ? " behind a wall" : ""));
        StandingEnemy* enemy = AddEnemy(c.ahead, c.tag);
        engine::GameObject* wall = c.wall ? Wall(2) : nullptr;
        Step(2);
        EXPECT_EQ(hero_->_targetShooting.get() == enemy->gameObject(), c.taken);
        TargetController::Instance->ClearEnemy();
        engine::Object::DestroyImmediate(enemy->gameObject());
        if (wall) engine::Object::DestroyImmediate(wall);
        hero_->_targetShooting = nullptr;
        hero_->SetStateAndAnim(HeroState::idle);
        Step(1);
    }
}

TEST_F(ArenaHeroTest, ATargetSeenThenHiddenIsDroppedTwoSecondsLater) {
    StandingEnemy* enemy = AddEnemy(5);
    StepSeconds(0.5f);
    ASSERT_TRUE(hero_->aimRotation);
    Wall(2.5f);
    StepSeconds(1.8f);
    EXPECT_EQ(hero_->_targetShooting.get(), enemy->gameObject());
    StepSeconds(0.4f);
    EXPECT_FALSE(hero_->_targetShooting);
    EXPECT_EQ(hero_->CurrentHeroState(), HeroState::idle);
}

TEST_F(ArenaHeroTest, HealthInPercentRoundsHalfToEven) {
    struct Case {
        float health;
        int percent;
    };
    for (const Case c :
         {Case{50.5f, 50}, Case{51.5f, 52}, Case{0, 0}, Case{100, 100}, Case{130, 100}, Case{33.4f, 33}}) {
        hero_->heroHealth = c.health;
        EXPECT_EQ(hero_->GetCurrHp(), c.percent) << c.health;
    }
}

TEST_F(ArenaHeroTest, DeathSwapsInTheRagdollAndOpensTheLoseLayerASecondLater) {
    hero_->SetDamage(60, hero_->transform()->position() + engine::Vector3{0, 0, 3});
    EXPECT_EQ(hero_->heroHealth, 40);
    EXPECT_FALSE(ShooterUI::Instance->lastHpLayer->gameObject()->activeSelf());
    hero_->SetDamage(30, hero_->transform()->position());
    EXPECT_TRUE(ShooterUI::Instance->lastHpLayer->gameObject()->activeSelf());  // below a quarter
    hero_->SetDamage(30, hero_->transform()->position());
    EXPECT_EQ(hero_->CurrentHeroState(), HeroState::dead);
    EXPECT_EQ(hero_->heroHealth, 0);
    EXPECT_TRUE(hero_->ragDoll);
    EXPECT_FALSE(hero_->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(ShooterUI::Instance->lastHpLayer->gameObject()->activeSelf());
    StepSeconds(0.9f);
    EXPECT_FALSE(ShooterUI::Instance->loseLayer->gameObject()->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(ShooterUI::Instance->loseLayer->gameObject()->activeSelf());
    hero_->Revive();
    EXPECT_EQ(hero_->CurrentHeroState(), HeroState::idle);
    EXPECT_EQ(hero_->GetCurrHp(), 100);
    Step(1);
    EXPECT_FALSE(hero_->ragDoll);
    EXPECT_TRUE(hero_->transform()->GetChild(0)->gameObject()->activeSelf());
}

// The stick shows under a finger only while the hero can walk; a touch on a button of layer 17
// presses that button instead.
TEST_F(ArenaHeroTest, TheStickIgnoresTouchesInTheIntroAndBetweenRoomsAndLeavesButtonsTheirTouch) {
    FloatingJoystick* stick = FloatingJoystick::joystikController.get();
    ASSERT_NE(stick, nullptr);
    engine::GameObject* background = stick->background->gameObject();
    engine::PointerEventData touch;
    touch.position = {270, 250};
    struct Case {
        HeroState state;
        bool shown;
    };
    for (const Case c : {Case{HeroState::intro, false}, Case{HeroState::waitInit, false}, Case{HeroState::idle, true},
                         Case{HeroState::dead, true}}) {
        hero_->_heroState = c.state;
        stick->OnPointerDown(touch);
        EXPECT_EQ(background->activeSelf(), c.shown) << static_cast<int>(c.state);
        EXPECT_EQ(stick->_lastEvent.has_value(), c.shown) << static_cast<int>(c.state);
        stick->OnPointerUp(touch);
        EXPECT_FALSE(background->activeSelf());
    }
    hero_->_heroState = HeroState::idle;
    engine::GameObject* button = engine::GameObject::Create("WorldButton", ShooterUI::Instance->transform());
    button->setLayer(RaycastUtilities::_uiBtnLayer);
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 0.5f});
    button->AddComponent<engine::Image>();
    int presses = 0;
    button->AddComponent<engine::Button>()->onClick.AddListener([&presses] { ++presses; });
    Step(1);
    stick->OnPointerDown(touch);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(background->activeSelf());
    EXPECT_TRUE(stick->_lastEvent.has_value());  // kept for a retry when a lock lifts
}
