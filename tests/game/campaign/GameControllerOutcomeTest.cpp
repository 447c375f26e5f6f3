// The level controller's counting, alarm and outcome: who counts toward the win, one alarm, the
// half-speed second (also when two overlap), the win's effects and saves, the loss results and
// the restart with its marker.
#include <gtest/gtest.h>

#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/physics/Physics.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/setting/StaticSetting.h"
#include "tests/game/campaign/GameControllerFixture.h"
#include "tests/harness/MathExpect.h"

using engine::io::Prefs;

TEST_F(LevelTest, OnlyCountedBanditsAndTheTargetDecideTheWin) {
    TestPerson* target = Person(Role::target);
    Person(Role::civil);
    Person(Role::civil);
    TestPerson* ally = Ally();
    Civil();
    Controller();
    // The list and the count follow different rules: the target and both civil-role people are in
    // AllEnemy, which makes 3, yet none of them raises CountEnemy.
    EXPECT_EQ(gc_->CountEnemy(), 0) << "targets and civil-role people are not counted";
    EXPECT_EQ(gc_->AllEnemyOnStartLevel(), 1);
    EXPECT_EQ(gc_->AllEnemy().size(), 3u) << "civil-role people are listed, allies are not";
    ASSERT_EQ(gc_->AllFriends().size(), 1u);
    EXPECT_EQ(gc_->AllFriends()[0].get(), ally);
    // Only the person made by Civil() is in this list. The two with the civil role were made by
    // Person() and stay among the enemies.
    EXPECT_EQ(gc_->AllCivil().size(), 1u);

    ally->Die();
    // The test reads the outcome after a frame has run, not straight after Die(), because the
    // controller judges deaths as it updates.
    Step(1);
    EXPECT_FALSE(gc_->LevelWIN()) << "an ally's death never wins";
    target->Die();
    Step(1);
    EXPECT_TRUE(gc_->LevelWIN()) << "no counted bandit: the target's death wins";
}

TEST_F(LevelTest, TheLastKillSlowsTimeForOneGameSecondThenWinsOnce) {
    TestPerson* target = Person(Role::target);
    TestPerson* bandit = Person(Role::idleShot);
    Controller();
    target->Die();
    Step(2);
    EXPECT_FALSE(gc_->LevelWIN()) << "one bandit still lives";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    bandit->Die();
    Step(1);
    // The win is set in the frame that sees the last death, while the slow motion is still
    // running.
    EXPECT_TRUE(gc_->LevelWIN());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // The physics step is halved together with the time scale, from 0.02 to 0.01, so physics keeps
    // its pace relative to the frames while time is slow.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    // Time::time() advances with the time scale, so the difference is game time. The limit of 3
    // seconds in the loop ends the test with a failure if the scale never returns to 1.
    const float start = engine::Time::time();
    while (engine::Time::timeScale() < 1 && engine::Time::time() - start < 3) Step(1);
    EXPECT_NEAR(engine::Time::time() - start, 1.0f, 1.5f / 60) << "one second of game time";
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    // Further frames after the slow motion give a repeated win the chance to show up as a second
    // event.
    Step(30);
    EXPECT_EQ(Events("level_finish").size(), 1u) << "one win";
    EXPECT_EQ(Param(Events("level_finish")[0], "result"), "win");
}

TEST_F(LevelTest, OverlappingSlowMotionsEndTogetherAtTheBaseStep) {
    Person(Role::target);
    Controller();
    gc_->slowTime();
    Step(30);  // half a game second at half speed
    gc_->slowTime();
    // If the second call took the current 0.01 as its base, it would halve it to 0.005 and later
    // restore 0.01 as though that were the normal step.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f) << "halved once, not twice";
    // Long enough for both slow motions to run out, so the values below are the final ones.
    Step(600);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f) << "the base step, not the one noted while slowed";
}

TEST_F(LevelTest, TheAlarmGoesUpOnce) {
    TestPerson* bandit = Person(Role::idleShot);
    Person(Role::target);
    Controller();
    int raised = 0;
    gc_->OnAttemptEvent.Add([&raised] { ++raised; });
    gc_->AttamptEnemy();
    gc_->AttamptEnemy();
    EXPECT_TRUE(gc_->IsAttempt());
    EXPECT_EQ(raised, 1);
    // The second call reaches neither the listeners nor the people, so the bandit is alarmed once
    // as well.
    EXPECT_EQ(bandit->alarms, 1);
}

TEST_F(LevelTest, CreationTakesTheExposureDelayAndStartTakesTheGravityTheLevelLeavesBehind) {
    Person(Role::target);
    engine::GameObject* go = engine::GameObject::Create("GameController");
    // The object stays inactive while phiziks is set, so the controller's creation and start both
    // run with the level's value already in place.
    go->SetActive(false);
    GameController* gc = go->AddComponent<GameController>();
    gc->phiziks = {0, -20, 0};
    go->SetActive(true);
    // This is read before any frame has run, so the default delay comes from creation and not from
    // the start.
    EXPECT_FLOAT_EQ(gc->TimeToDamageHero(), 2.5f) << "0 means 2.5 s";
    Step(1);
    harness::ExpectNear(engine::Physics::gravity(), engine::Vector3(0, -20, 0));
    engine::Object::Destroy(go);
    // The destruction needs a frame to take effect, and with it the gravity of the level gives way
    // to the usual -9.8.
    Step(1);
    harness::ExpectNear(engine::Physics::gravity(), engine::Vector3(0, -9.8f, 0));
}

TEST_F(LevelTest, AWinLowersTheWeaponBoost) {
    struct Case {
        int before, after;
    };
    // The amount taken depends on the boost: 150 loses 50 and 30 loses 20. A boost of 15 stops at
    // 0 instead of turning negative, and 0 stays 0.
    for (auto [before, after] : {Case{150, 100}, Case{30, 10}, Case{15, 0}, Case{0, 0}}) {
        Fresh();
        Person(Role::target);
        Controller();
        Prefs::SetInt("weaponBoost", before);
        gc_->win();
        // The fallback of -1 tells a stored 0 from a key that is missing.
        EXPECT_EQ(Prefs::GetInt("weaponBoost", -1), after) << before;
    }
}

TEST_F(LevelTest, AWinAdvancesAndSavesTheLevelAndReckonsTheReward) {
    Person(Role::target);
    Controller(Types::Sniper, 4);
    gc_->win();
    EXPECT_EQ(gc_->CurrLevel(), 5);
    EXPECT_FLOAT_EQ(gc_->MultiMoney(), 5.5f);
    // The reward is kept in two parts, and their sum is compared. It is reckoned for level 5, the
    // level after the one just won, because the win advances the level first.
    EXPECT_EQ(gc_->_moneyForLevel + gc_->TempMoney(), StaticSetting::getMoneyForLevel(100, 5))
        << "without rifle records the rifle adds nothing";
    // Reading the file back shows that the win itself saved, since nothing else in the test calls
    // for a save after it.
    const Save saved = SaveFile::Load();
    EXPECT_EQ(saved.currLevel, 5) << "saved at the end of the win, before the claim";
    EXPECT_EQ(saved.money, 0) << "the money comes with the claim";
    EXPECT_TRUE(saved.LevelHpSystem && saved.LevelHpSystem->Init);
    EXPECT_EQ(Prefs::GetString("levelStart", ""), "false");
    gc_->win();
    EXPECT_EQ(Events("level_finish").size(), 1u) << "a second win does nothing";
}

TEST_F(LevelTest, AMilestoneRecordMadeLateStillSendsTheNextMilestone) {
    // The record is prepared before Controller() is called, so the controller loads it as the save
    // of an earlier session.
    file_ = Save{};
    file_->AppFlyerSendEventLevelArchive.reset();  // an older save without the record
    Person(Role::target);
    Controller(Types::Sniper, 7);
    gc_->win();  // level 7 won: 2 was passed before the record existed
    // A single event means that the milestone of level 2, already passed, is not sent afterwards
    // and that the missing record does not hold back level 7.
    ASSERT_EQ(attribution_->Events().size(), 1u);
    EXPECT_EQ(attribution_->Events()[0].name, "level_7_achieved");
}

TEST_F(LevelTest, TheRestartResultNamesTheWorstLoss) {
    struct Case {
        bool escape, heroDead, friends;
        const char* result;
    };
    // The cases fix the order of precedence: lost friends come before an escape, an escape before
    // a dead hero, and the text passed to restart is used only when none of the three is set.
    for (auto [escape, heroDead, friends, result] :
         {Case{false, false, false, "restart"}, Case{false, true, false, "lose_kill"},
          Case{true, true, false, "lose_escape"}, Case{true, true, true, "lose_civil"},
          Case{false, false, true, "lose_civil"}}) {
        // Each case needs an empty event list, because exactly one level_finish is expected below.
        Fresh();
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        heroObject->SetActive(false);  // only its dead flag is read
        HeroController* hero = heroObject->AddComponent<HeroController>();
        // The controller finds the hero through the locator, so the hero is entered there before
        // the controller is made.
        EntitiesLocator::Instance()->heroController = hero;
        Person(Role::target);
        Person(Role::idleShot);
        Controller();
        gc_->LoseEscape() = escape;
        hero->HeroDead() = heroDead;
        gc_->LoseFriends = friends;
        gc_->restart(false, false, "restart");
        ASSERT_EQ(Events("level_finish").size(), 1u);
        EXPECT_EQ(Param(Events("level_finish")[0], "result"), result) << escape << heroDead << friends;
        // Nobody has been killed in these levels, so the progress is 0 whatever the reason for the
        // loss.
        EXPECT_EQ(Param(Events("level_finish")[0], "progress"), "0");
    }
}

TEST_F(LevelTest, EveryAllyDeadLosesWithHalfSpeedAndALevelWithoutFriendsNeverLosesThatWay) {
    Person(Role::target);
    TestPerson* ally = Ally();
    Controller();
    ally->Die();
    Step(1);
    EXPECT_TRUE(gc_->LoseFriends);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(gc_->LevelWIN());
    EXPECT_FLOAT_EQ(gc_->_timeToDamageHeroHelp, 0.6f) << "lost";

    // The second half covers an empty friends list: "all friends are dead" is trivially true of no
    // friends, so it must not count as a loss.
    Fresh();
    Person(Role::target);
    Person(Role::idleShot);
    Controller();
    Step(5);
    EXPECT_FALSE(gc_->LoseFriends);
}

TEST_F(LevelTest, TheLastBanditAndTheLastCivilianInOneFrameWin) {
    TestPerson* target = Person(Role::target);
    TestPerson* bandit = Person(Role::idleShot);
    TestCivil* civil = Civil();
    Controller();
    target->Die();
    bandit->Die();
    civil->_isDead = true;
    // All three deaths are seen by the same update. The win is decided in this frame, and the next
    // one is needed to see the civil test run after it.
    Step(1);
    EXPECT_TRUE(gc_->LevelWIN()) << "the win comes first";
    Step(1);
    EXPECT_TRUE(gc_->LoseFriends) << "the civil test still runs";
    EXPECT_FLOAT_EQ(gc_->_timeToDamageHeroHelp, 0) << "but its loss does nothing after a win";
}

TEST_F(LevelTest, ARestartLeavesOneMarkerThatSurvivesTheLoad) {
    Person(Role::target);
    Controller();
    // Taken before the restart, because the restart moves the position on by one and saves it.
    const int critBefore = gc_->GetSave().CritBonusUpgradeLogic->_currPositon;
    gc_->restart(false, true, "restart");  // level 1: no interstitial, the scene changes at once
    ASSERT_EQ(Events("level_finish").size(), 1u);
    EXPECT_EQ(Param(Events("level_finish")[0], "result"), "restart");
    EXPECT_EQ(SaveFile::Load().CritBonusUpgradeLogic->_currPositon, critBefore + 1) << "the crit cycle steps on";
    EXPECT_EQ(Prefs::GetString("levelStart", ""), "false");
    gc_->restart(false, false, "lose_level");
    ASSERT_TRUE(harness_->LoadSceneText(R"({"objects": []})"));
    // All transforms are walked because Find returns a single object and could not reveal a second
    // marker.
    int markers = 0;
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>())
        markers += t->name() == "loseThisLevel";
    EXPECT_EQ(markers, 1) << "kept across the load, and a second restart keeps the one that exists";
    GameController::deleteLoseThisLevel();
    // The marker is removed by a deferred destruction, so a frame has to pass before Find can miss
    // it.
    Step(1);
    EXPECT_EQ(engine::GameObject::Find("loseThisLevel"), nullptr);
}

TEST_F(LevelTest, ACurveBulletRestartNeitherStepsTheCritCycleNorWrites) {
    Person(Role::target);
    Controller(Types::SlowBullet);
    // The whole record is compared, so a change to any of its values would show, not only one to
    // the crit position.
    const Save before = SaveFile::Load();
    gc_->restart(false, false, "restart");
    EXPECT_EQ(SaveFile::Load(), before);
    EXPECT_NE(engine::GameObject::Find("loseThisLevel"), nullptr);
    // This level type reports its end under its own event name, while the marker is still left
    // behind as in a sniper level.
    ASSERT_EQ(Events("curve_bullet_finish").size(), 1u);
    EXPECT_EQ(Param(Events("curve_bullet_finish")[0], "result"), "restart");
}
