// The hero in a level: what a landed hit costs, when enemy fire can land, the magazine and its
// refill guard, the derived parameters and the health percentage.
#include <gtest/gtest.h>

#include "game/campaign/Shake/CameraShake.h"
#include "game/weapons/FPS/CameraControllFps.h"
#include "tests/game/campaign/HeroRigFixture.h"

using Types = GameController::GameTypes;

namespace {

// Runs on the hero rig of the base fixture. A test builds a level of one type, sets the conditions
// for a hit directly on the hero, the camera rig or the game controller, and reads health or
// ammunition back. Time passes only when h_ is stepped, so calls in a row fall into the same
// moment.
class HeroControllerTest : public herorig::HeroRigTest {
protected:
    // Health is written after Build, so it replaces whatever the set-up gave the hero and the
    // losses can be worked out from maxHP alone.
    void Level(Types type, int maxHP = 100) {
        Build(type);
        hero_->_maxHP = hero_->_currHP = maxHP;
    }
    /// An ordinary enemy bullet.
    void Bullet() { hero_->setDamage(20, {3, 1, 10}, false, false); }
};

// loss is what the first hit takes, killingHit the number of the hit that brings health to 5 or
// less, and left the health after it.
struct HitCase {
    Types type;
    int maxHP, loss, killingHit, left;
};

class HeroHitTest : public HeroControllerTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HeroHitTest, ALandedHitCostsAFixedShareOfTheMaximumAndFiveOrFewerKill) {
    const HitCase c = GetParam();
    Level(c.type, c.maxHP);
    // With 100 points and a loss of 12, seven hits leave 16 and the eighth leaves 4. With a loss
    // of 6, fifteen leave 10 and the sixteenth leaves 4. With 150 the loss is 18: eight hits leave
    // 6, and the ninth would give -12 but is held at 0. The 20 passed as damage does not enter
    // into it.
    for (int hit = 1; hit <= c.killingHit; ++hit) {
        hero_->setDamage(20, {0, 1, 10}, false, true);  // an enemy sniper's shot always lands
        if (hit == 1) {
            EXPECT_EQ(hero_->_currHP, c.maxHP - c.loss);
        }
        if (hit < c.killingHit) {
            ASSERT_GT(hero_->_currHP, 5) << "hit " << hit;
        }
    }
    EXPECT_EQ(hero_->_currHP, c.left);
    EXPECT_EQ(hero_->GetCurrHPprocent(), 0) << "5 hit points or fewer report 0 %";
}

// The generated names, Sniper100, Gun100 and Sniper150, must stay unique and free of punctuation,
// as GoogleTest requires, so a new case needs its own pair of weapon group and health.
INSTANTIATE_TEST_SUITE_P(ByLevelAndHealth, HeroHitTest,
                         ::testing::Values(HitCase{Types::Sniper, 100, 12, 8, 4},
                                           HitCase{Types::Gatling, 100, 6, 16, 4},
                                           HitCase{Types::Sniper, 150, 18, 9, 0}),
                         [](const ::testing::TestParamInfo<HitCase>& info) {
                             return std::string(info.param.type == Types::Sniper ? "Sniper" : "Gun") +
                                    std::to_string(info.param.maxHP);
                         });

TEST_F(HeroControllerTest, BulletsLandOnlyWhileExposedAfterTheDelayAndEachLandingRestartsIt) {
    Level(Types::Sniper);
    ASSERT_EQ(hero_->_timerToDamageHero, 2.5f) << "the level's delay (2.5 s when the scene leaves it at 0)";
    Bullet();
    EXPECT_EQ(hero_->_currHP, 100) << "in cover";

    rig_->_readyToAttack = true;  // exposed
    hero_->startToSniper();
    h_.StepSeconds(1);
    Bullet();
    EXPECT_EQ(hero_->_currHP, 100) << "during the delay";
    EXPECT_FALSE(hero_->CanAddDamage());
    // 1 + 1.6 = 2.6 s since he came out, just past the 2.5 s delay.
    h_.StepSeconds(1.6f);
    EXPECT_TRUE(hero_->CanAddDamage());
    Bullet();
    EXPECT_EQ(hero_->_currHP, 88);
    EXPECT_FLOAT_EQ(hero_->TimerToDamageHeroInner(), 2.5f) << "restarted";
    // No time has passed since the last bullet landed, so the restarted delay stops this one.
    Bullet();
    EXPECT_EQ(hero_->_currHP, 88);
}

TEST_F(HeroControllerTest, AGrenadeInCoverOnlyShakesAndAnEnemySniperAlwaysLands) {
    Level(Types::Sniper);
    auto* jitter = eye_->GetComponent<CameraShake>();
    hero_->GrenadeBoom(pivot_->transform());
    EXPECT_EQ(hero_->_currHP, 100);
    EXPECT_TRUE(jitter->shaking);

    hero_->setDamage(20, {0, 1, 30}, false, true);
    EXPECT_EQ(hero_->_currHP, 88) << "in cover, during the delay";

    rig_->_readyToAttack = true;
    // No frame has been stepped since the level was built, so the delay is still running and
    // exposure alone lets the grenade land. Each landing costs 12: 100, 88, 76.
    hero_->GrenadeBoom(pivot_->transform());
    EXPECT_EQ(hero_->_currHP, 76) << "a grenade lands whenever he is exposed";
}

TEST_F(HeroControllerTest, NothingHurtsAfterAWinOrDuringASlowBulletFlight) {
    Level(Types::Sniper);
    gc_->LevelWIN() = true;
    // A sniper's shot lands even in cover, so the unchanged health can only come from the win.
    hero_->setDamage(20, {0, 1, 30}, false, true);
    EXPECT_EQ(hero_->_currHP, 100);
    // Cleared so that the slow-bullet flight alone has to block the next shot.
    gc_->LevelWIN() = false;
    gc_->SlowBulletStart = true;
    hero_->setDamage(20, {0, 1, 30}, true, true);
    EXPECT_EQ(hero_->_currHP, 100);
}

TEST_F(HeroControllerTest, TwoRefillsWithinOneAndAHalfSecondsRefillOnce) {
    Level(Types::Sniper);
    h_.StepSeconds(1.6f);  // past the set-up's own refill
    gc_->CountAmo() = 7;
    hero_->_countAmo = 0;
    hero_->reloadAmo();
    EXPECT_EQ(hero_->_countAmo, 7);
    // A value other than 7, so that a refill would show.
    hero_->_countAmo = 2;
    h_.StepSeconds(1.4f);
    hero_->reloadAmo();
    EXPECT_EQ(hero_->_countAmo, 2) << "guarded";
    // 1.6 s after the refill that worked but only 0.2 s after the refused one: a refused call must
    // not restart the guard, or this one would be refused too.
    h_.StepSeconds(0.2f);
    hero_->reloadAmo();
    EXPECT_EQ(hero_->_countAmo, 7);
}

TEST_F(HeroControllerTest, TheMagazineStaysWithinZeroAndTwelveWhateverTheUpgrades) {
    Level(Types::Sniper);
    for (auto [bullets, gun] :
         {std::pair{100, Types::Sniper}, {-100, Types::Sniper}, {100, Types::Gatling}, {-3, Types::Cannon}}) {
        gc_->gameType = gun;
        // 100 and -100 push the sum far past both ends, so the limits 0 and 12 have to hold
        // whatever the base magazine is.
        gc_->BulletRifl() = bullets;
        const int size = hero_->GetHeroAmmoAmount();
        EXPECT_GE(size, 0) << bullets;
        EXPECT_LE(size, 12) << bullets;
    }
    gc_->gameType = Types::Gatling;
    gc_->BulletRifl() = 5;
    EXPECT_EQ(hero_->GetHeroAmmoAmount(), 5) << "gun levels take the saved magazine";
}

TEST_F(HeroControllerTest, ReloadAndZoomValuesAreClampedInSniperLevelsAndPlainElsewhere) {
    Level(Types::Sniper);
    // In sniper levels the reload speed stays between 1 and 2.6: 9 comes down to 2.6 and 0 comes
    // up to 1.
    gc_->ReloadSpeed() = 9;
    EXPECT_FLOAT_EQ(hero_->GetReloadSpeed(), 2.6f);
    gc_->ReloadSpeed() = 0;
    EXPECT_FLOAT_EQ(hero_->GetReloadSpeed(), 1);
    gc_->AimSpeed() = 30;
    EXPECT_FLOAT_EQ(hero_->GetFovChangeSpeed(), 30) << "rifle 30 − (30 − 30)";
    // 30 - (30 - 5) = 5 falls below the lower limit and is raised to 10.
    gc_->AimSpeed() = 5;
    EXPECT_FLOAT_EQ(hero_->GetFovChangeSpeed(), 10);
    // The saved values are still 5 and 0; outside sniper levels they come back unclamped.
    gc_->gameType = Types::Pistol;
    EXPECT_FLOAT_EQ(hero_->GetFovChangeSpeed(), 5);
    EXPECT_FLOAT_EQ(hero_->GetReloadSpeed(), 0);
}

TEST_F(HeroControllerTest, HealthPercentRoundsHalfToEvenAndCountsFiveOrFewerAsZero) {
    Level(Types::Sniper, 200);
    // With a maximum of 200, 7 is 3.5 % and rounds to 4, 9 is 4.5 % and also rounds to 4, and 101
    // is 50.5 % and gives 50. 5 points would be 2.5 %, but the rule for 5 or fewer makes it 0.
    for (auto [hp, percent] : {std::pair{200, 100}, {5, 0}, {6, 3}, {7, 4}, {9, 4}, {101, 50}}) {
        hero_->_currHP = hp;
        EXPECT_EQ(hero_->GetCurrHPprocent(), percent) << hp;
    }
}

TEST_F(HeroControllerTest, TheRifleRecordsComeFromTheTemplatesAndAMissingRecoilKindLeavesNone) {
    Level(Types::Sniper);
    ASSERT_TRUE(hero_->RifleTemplate());
    EXPECT_TRUE(hero_->RecoilTemplate());
    // Changes the record of the rifle now equipped; the hero picks it up only when
    // UpdateHeroParams looks the templates up again.
    rifles_->heroRifles[static_cast<std::size_t>(gc_->CurrSkinRiffle())].recoilType = RecoilType::Second;
    hero_->UpdateHeroParams();
    EXPECT_FALSE(hero_->RecoilTemplate()) << "no record named \"Second\"";
    // Recomputing the parameters also leaves the magazine at the full count held by the
    // controller.
    EXPECT_EQ(gc_->CountAmo(), hero_->_countAmo);
}

TEST_F(HeroControllerTest, TheRevivalRefillsHealthAndMagazineAndRestartsTheDelay) {
    Level(Types::Sniper);
    hero_->_currHP = 3;
    hero_->HeroDead() = true;
    // A delay long expired; without the restart, an exposed hero could be hit in the moment of his
    // revival.
    hero_->_timerToDamageHeroInner = -4;
    gc_->CountAmo() = 6;
    hero_->heroResuraction();
    EXPECT_EQ(hero_->_currHP, 100);
    EXPECT_EQ(hero_->_countAmo, 6);
    EXPECT_FALSE(hero_->HeroDead());
    EXPECT_FLOAT_EQ(hero_->TimerToDamageHeroInner(), 2.5f);

    hero_->SetHeroMeshState(false);
    EXPECT_FALSE(hero_->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(hero_->transform()->GetChild(1)->gameObject()->activeSelf());
}

TEST_F(HeroControllerTest, InTheFirstPersonLevelOnlySnipersAndGrenadesLandUnlessTheDelayIsZero) {
    Level(Types::Bonus);
    engine::GameObject* eyes = h_.Create("FPS_camera");
    eyes->SetActive(false);  // a stand-in: the hero only asks whether it exists
    hero_->_camFPS = eyes->AddComponent<CameraControllFps>();

    h_.StepSeconds(3);  // past the 2.5 s delay
    EXPECT_FLOAT_EQ(hero_->TimerToDamageHeroInner(), 2.5f) << "the countdown never starts";
    Bullet();
    EXPECT_EQ(hero_->_currHP, 100);
    EXPECT_FALSE(hero_->CanAddDamage());
    // He was never marked as exposed, yet the grenade lands in this level. Each landing takes 12,
    // so health goes 100, 88, 76 and, with the delay at 0, 64.
    hero_->GrenadeBoom(pivot_->transform());
    EXPECT_EQ(hero_->_currHP, 88);
    hero_->setDamage(20, {0, 1, 30}, false, true);
    EXPECT_EQ(hero_->_currHP, 76);

    // The first field is the length a restart puts back, the second the time still left; both are
    // set so that no delay remains from either.
    hero_->_timerToDamageHero = hero_->_timerToDamageHeroInner = 0;
    Bullet();
    EXPECT_EQ(hero_->_currHP, 64) << "a delay of 0 lets every bullet land";
}

TEST_F(HeroControllerTest, InGunLevelsTheCountdownRunsInCover) {
    Level(Types::Cannon);
    EXPECT_EQ(hero_->_heroABConfigDamage, 16);
    // Neither exposure nor startToSniper is set here, unlike in the sniper test, and still 2.5 - 1
    // = 1.5 s are left. The tolerance is a little more than one frame.
    h_.StepSeconds(1);
    EXPECT_NEAR(hero_->TimerToDamageHeroInner(), 1.5f, 0.02f);
}

}  // namespace
