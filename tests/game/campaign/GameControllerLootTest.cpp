// The level controller's loot set-up: gold and cards from level 3, the gold spread over the
// carriers, the card reward the same on every replay, the last-enemy test and the cinema counter.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "game/campaign/LootSystemUI.h"
#include "game/progression/dailyReward/BackPackUI.h"
#include "game/campaign/LootSystemController.h"
#include "tests/game/campaign/GameControllerFixture.h"

namespace {

// The three kill-reward bursts a level scene binds.
struct Bursts {
    // The controller gets these same references, and a reference tests false once its component is
    // gone, so a test can tell from here which bursts the controller removed at its start.
    engine::Ref<LootSystemController> money, gold, card;
};

}  // namespace

// People must be created before LevelWithBursts is called: the loot is shared out over the people
// present when the controller starts.
class LevelLoot : public LevelTest {
protected:
    // The controller with its three bursts bound before its scene starts.
    GameController* LevelWithBursts(int level, Bursts& bursts) {
        // The false holds back the controller's start, so the bursts can be bound first; the
        // Step(1) below then runs the start that reads them.
        Controller(Types::Sniper, level, false);
        for (auto* slot : {&bursts.money, &bursts.gold, &bursts.card})
            *slot = engine::GameObject::Create("loot")->AddComponent<LootSystemController>();
        gc_->_lootSystemMoney = bursts.money;
        gc_->_lootSystemGold = bursts.gold;
        gc_->_lootSystemCard = bursts.card;
        Step(1);
        return gc_;
    }
};

TEST_F(LevelLoot, GoldAndCardsDropFromLevelThree) {
    for (int level : {1, 2, 3}) {
        Fresh();
        Person(Role::target);
        Person(Role::idleShot);
        Bursts bursts;
        LevelWithBursts(level, bursts);
        // One more frame after the one inside LevelWithBursts, so the references are read once the
        // removals of the start have taken effect.
        Step(1);
        const bool drops = level >= 3;
        EXPECT_EQ(bool(bursts.gold), drops) << level;
        EXPECT_EQ(bool(bursts.card), drops) << level;
        EXPECT_EQ(gc_->LootSystemGold() != nullptr, drops) << level;
        EXPECT_TRUE(bursts.money) << "money drops on every level";
        // From level 3 the gold equals the number of listed enemies, here the target and one
        // bandit, which makes 2. Below that level it is 0.
        EXPECT_EQ(gc_->MoneyGoldForLevel(), drops ? 2 : 0) << level;
    }
}

TEST_F(LevelLoot, TheCarrierTakesThreeGoldAndTheRestAtMostTwoEach) {
    struct Case {
        int bandits;
        int carrierGold;
    };
    // The three cases give 3, 6 and 10 people. The carrier takes 3 gold each time, which leaves 0,
    // 3 and 7 for the others.
    for (auto [bandits, carrierGold] : {Case{2, 3}, Case{5, 3}, Case{9, 3}}) {
        Fresh();
        TestPerson* target = Person(Role::target);
        std::vector<TestPerson*> rest;
        rest.reserve(static_cast<std::size_t>(bandits));
        for (int i = 0; i < bandits; ++i) rest.push_back(Person(Role::idleShot));
        Bursts bursts;
        LevelWithBursts(5, bursts);
        const int all = bandits + 1;
        EXPECT_EQ(target->GoldPart(), carrierGold) << all;
        int spread = 0;
        for (TestPerson* p : rest) {
            // How the rest falls on single bandits is not pinned, only the limit of two each and
            // the sum checked after the loop. With nine bandits, 7 gold has to be spread over at
            // least four of them.
            EXPECT_LE(p->GoldPart(), 2);
            spread += p->GoldPart();
        }
        EXPECT_EQ(spread, all < 4 ? 0 : all - 3) << all;
        EXPECT_EQ(gc_->MoneyGoldForLevel(), all) << "one gold per listed enemy";
    }
}

TEST_F(LevelLoot, ABossCarriesTheGoldAndTheTargetTheCards) {
    TestPerson* target = Person(Role::target);
    TestPerson* boss = Person(Role::boss);
    Person(Role::idleShot);
    Bursts bursts;
    LevelWithBursts(15, bursts);
    // Three people make three gold, and the carrier's share of three uses it all up. With a boss
    // present the boss is the carrier, so the target is left with none.
    EXPECT_EQ(boss->GoldPart(), 3);
    EXPECT_EQ(target->GoldPart(), 0);
    EXPECT_EQ(target->_cardDrop.Summ(), gc_->CardToRewardLevelCount());
    EXPECT_EQ(boss->_cardDrop.Summ(), 0);
}

TEST_F(LevelLoot, TheCardRewardOfALevelNumberIsTheSameOnEveryReplay) {
    std::vector<std::pair<int, CardsData::CardTypeEnum>> draws;
    for (int replay = 0; replay < 3; ++replay) {
        Fresh();
        Person(Role::target);
        // Each replay starts from another seed, 1000, 1001 and 1002, so equal draws can only come
        // from the level number and not from the shared generator.
        engine::Random::InitState(1000 + replay);  // whatever the generator held before
        Bursts bursts;
        LevelWithBursts(23, bursts);
        draws.emplace_back(gc_->CardToRewardLevelCount(), gc_->CardToRewardLevelType());
        // A second distribution within the same level must also give the count and type just
        // recorded.
        gc_->DistributionCard();
        EXPECT_EQ(draws.back(), std::make_pair(gc_->CardToRewardLevelCount(), gc_->CardToRewardLevelType()));
    }
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_EQ(draws[1], draws[2]);
    // Three empty rewards would be equal as well, so the count has to be above zero for the
    // comparison to mean anything.
    EXPECT_GT(draws[0].first, 0);

    // The seeded draw leaves the shared generator as it found it.
    engine::Random::InitState(77);
    // This is the first number the generator gives after seed 77. The seed is set again below, and
    // if DistributionCard used up even one shared draw, the next Range would return a later
    // number.
    const int expected = [] {
        engine::Random::InitState(77);
        return engine::Random::Range(0, 1 << 30);
    }();
    engine::Random::InitState(77);
    gc_->DistributionCard();
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), expected);
}

TEST_F(LevelLoot, TheNextHitOnTheLastBossDecidesTheLastEnemy) {
    TestPerson* boss = Person(Role::boss);
    TestPerson* bandit = Person(Role::idleShot);
    Controller();
    EXPECT_FALSE(gc_->IslastEnemy()) << "two alive";
    bandit->Die();
    // With the bandit dead only the boss is left, and the answer depends on whether the next hit
    // would kill it. Of 50 points, damage 60 and 50 are enough, while 40 leaves 10 and gives
    // false.
    boss->_currHP = 50;
    struct Case {
        int damage;
        bool last;
    };
    for (auto [damage, last] : {Case{60, true}, Case{50, true}, Case{40, false}}) {
        gc_->damageHero = damage;  // no hero rig: the controller's damage stands in for the hero's
        EXPECT_EQ(gc_->IslastEnemy(), last) << damage;
    }
}

TEST_F(LevelLoot, TheCinemaCounterStartsOnceAndEveryWonSniperLevelLowersIt) {
    Person(Role::target);
    Controller();
    gc_->CheckSlowCinemaStart(-1);
    EXPECT_EQ(gc_->GetSlowBulletCinemaCountLevelShot(), -1) << "the camera's −1 leaves it";
    gc_->CheckSlowCinemaStart(4);
    // Starting the counter already uses one up, so 4 becomes 3. The later 9 is ignored because a
    // count is running, and the win then lowers 3 to 2.
    EXPECT_EQ(gc_->GetSlowBulletCinemaCountLevelShot(), 3);
    gc_->CheckSlowCinemaStart(9);
    EXPECT_EQ(gc_->GetSlowBulletCinemaCountLevelShot(), 3) << "running: unchanged";
    gc_->win();
    EXPECT_EQ(gc_->GetSlowBulletCinemaCountLevelShot(), 2);
}

TEST_F(LevelLoot, EachArrivingCardPlaysTheCardDropPanelsClaimTheFirstShowingIt) {
    Person(Role::target);
    Person(Role::idleShot);
    // The level canvas's panel: it hides itself when created.
    engine::GameObject* panelObject = engine::GameObject::Create("BACKPACK_window");
    auto* animator = panelObject->AddComponent<engine::Animator>();
    // The local clip owns the animation controller and the animator is given a reference made from
    // its pointer, so clip has to stay in scope until the test ends.
    auto clip = std::move(*engine::AnimatorController::FromText(
        R"({"parameters": [], "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "length": 1, "loop": true}, {"name": "BackPack_claim", "length": 0.5}]}]})",
        "panel.controller"));
    animator->controller = engine::Ref<engine::AnimatorController>(clip.get());
    auto* panel = panelObject->AddComponent<BackPackUI>();
    panel->Anim = animator;
    panel->Awake();
    ASSERT_EQ(BackPackUI::Instance(), panel);
    ASSERT_FALSE(panelObject->activeSelf());
    Bursts bursts;
    // The steps of LevelWithBursts are written out here because the card burst also needs its ui
    // before the first frame starts the controller.
    Controller(Types::Sniper, 5, false);
    for (auto* slot : {&bursts.money, &bursts.gold, &bursts.card})
        *slot = engine::GameObject::Create("loot")->AddComponent<LootSystemController>();
    bursts.card->ui = engine::GameObject::Create("cardUI")->AddComponent<LootSystemUI>();
    gc_->_lootSystemMoney = bursts.money;
    gc_->_lootSystemGold = bursts.gold;
    gc_->_lootSystemCard = bursts.card;
    Step(1);
    ASSERT_TRUE(bursts.card);
    EXPECT_FALSE(panelObject->activeSelf()) << "hidden until the first card lands";
    // Invoking the event by hand stands for a card reaching its destination, so no burst has to be
    // played.
    bursts.card->UI()->OnDestination.Invoke();
    EXPECT_TRUE(panelObject->activeSelf());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("BackPack_claim"));
    Step(12);
    // The clip must have moved well past its start here; otherwise the low time checked after the
    // second card would not prove that it was restarted.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
    bursts.card->UI()->OnDestination.Invoke();  // the next card: the clip from its start
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("BackPack_claim"));
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);
}
