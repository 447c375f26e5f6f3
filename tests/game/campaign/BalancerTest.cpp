// The enemy-count balancer and the second hit-point kind: the removal limits, the stop on enough
// damage, Importance groups in order of first occurrence, seeds from the level number and the
// scene name, the second-kind counts, and the shared generator left as it was found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/campaign/HpSystemEnemyBalancer.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/LevelHpSystemEnemy.h"
#include "tests/harness/Harness.h"

namespace {

using Kind = EnemyDataLevelHpSystem::EnemyType;
using Role = Human::HumanBanditType;

class Balancer : public ::testing::Test {
protected:
    void SetUp() override {
        Record(Kind::standart_v1, 250);  // three hits of 100
        Record(Kind::standart_v2, 250);
        Record(Kind::pitBoss, 200);  // two hits
        Record(Kind::miniBoss, 1);   // one hit
    }
    void Record(Kind kind, int hp) {
        EnemyDataLevelHpSystem e;
        e.TypeEnemy = kind;
        e.StartHp = hp;
        hp_.AllTypes->push_back(e);
    }
    // A person as the level places it; inactive, so only its fields matter here.
    Human* Person(bool candidate = true, int importance = 10) {
        engine::GameObject* go = engine::GameObject::Create("human_" + std::to_string(people_.size()));
        go->SetActive(false);
        Human* h = go->AddComponent<Human>();
        h->IsRemovingCandidate = candidate;
        h->Importance = importance;
        people_.push_back(h);
        return h;
    }
    // A person whose kind was fixed by hand (it keeps the kind in the estimate).
    Human* Fixed(Kind kind, bool candidate, int importance = 10) {
        Human* h = Person(candidate, importance);
        h->_randomizerHPSystem = Human::RandomizerHPSystemEnum::byHand;
        h->_typeLevelHpSystem = kind;
        return h;
    }
    std::vector<Human*> Remove(int damage = 100, int level = 1, bool boss = false) {
        return HpSystemEnemyBalancer().GetExcessEnemies(people_, hp_, GameController::GameTypes::Sniper, damage, false,
                                                        boss, level);
    }

    harness::Harness harness_;
    LevelHpSystemEnemy hp_;
    std::vector<Human*> people_;
};

TEST_F(Balancer, AtMostAllButThreeAreRemovedAndOnlyCandidates) {
    struct Case {
        int people;
        int candidates;
        std::size_t removed;
    };
    // Three hits each: the total fits within the count only once two thirds have gone.
    for (const Case c : {Case{3, 3, 0}, Case{4, 4, 1}, Case{6, 6, 3}, Case{10, 10, 7}, Case{10, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << c.people << " people, " << c.candidates << " candidates");
        people_.clear();
        for (int i = 0; i < c.people; ++i) Person(i < c.candidates);
        const std::vector<Human*> removed = Remove();
        EXPECT_EQ(removed.size(), c.removed);
        for (const Human* h : removed) EXPECT_TRUE(h->IsRemovingCandidate);
    }
}

TEST_F(Balancer, EnoughDamageRemovesNothingAndNoCandidatesLeaveTheGeneratorAsItWas) {
    for (int i = 0; i < 6; ++i) Person();
    engine::Random::InitState(99);
    engine::Random::Range(0, 10);
    const engine::Random::State before = engine::Random::state();
    EXPECT_TRUE(Remove(250).empty()) << "one hit each: the hits equal the count";
    EXPECT_EQ(engine::Random::state(), before);
    for (Human* h : people_) h->IsRemovingCandidate = false;
    EXPECT_TRUE(Remove().empty());
    EXPECT_EQ(engine::Random::state(), before);
    for (Human* h : people_) h->IsRemovingCandidate = true;
    EXPECT_FALSE(Remove().empty());
    EXPECT_EQ(engine::Random::state(), before);
}

TEST_F(Balancer, TheFirstImportanceInListOrderIsUsedUpFirst) {
    // 8 people: four two-hit candidates (5, 1, 5, 1) and four one-hit others. Hits 12; two removals fit.
    for (int importance : {5, 1, 5, 1}) Fixed(Kind::pitBoss, true, importance);
    for (int i = 0; i < 4; ++i) Fixed(Kind::miniBoss, false);
    for (int level : {1, 2, 3, 76}) {
        const std::vector<Human*> removed = Remove(100, level);
        ASSERT_EQ(removed.size(), 2u) << "level " << level;
        for (const Human* h : removed) EXPECT_EQ(h->Importance, 5) << "level " << level;
    }
}

TEST_F(Balancer, TheLevelNumberSeedsTheOrderWhateverTheGeneratorHeld) {
    for (int i = 0; i < 12; ++i) Person();
    // The order a level's seed gives: one group, shuffled; eight removals bring 36 hits to 12.
    auto expected = [this](int seed) {
        engine::Random::InitState(seed);
        std::vector<Human*> order = people_;
        HpSystemEnemyBalancer::ShuffleList(order);
        order.resize(8);
        return order;
    };
    for (auto [level, seed] : {std::pair{76, 18088}, std::pair{31, 7378}}) {
        engine::Random::InitState(12345 + level);
        const std::vector<Human*> first = Remove(100, level);
        engine::Random::InitState(7);
        EXPECT_EQ(Remove(100, level), first) << "level " << level;
        EXPECT_EQ(first, expected(seed)) << "level " << level;
    }
    EXPECT_NE(Remove(100, 76), Remove(100, 31)) << "one scene, two level numbers, two orders";
}

TEST_F(Balancer, ShuffleListIsAForwardFisherYates) {
    engine::Random::InitState(5);
    std::vector<int> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(engine::Random::Range(i, 5));
    std::vector<int> manual{0, 1, 2, 3, 4};
    for (int i = 0; i < 4; ++i)
        std::swap(manual[static_cast<std::size_t>(i)],
                  manual[static_cast<std::size_t>(drawn[static_cast<std::size_t>(i)])]);
    engine::Random::InitState(5);
    std::vector<int> list{0, 1, 2, 3, 4};
    HpSystemEnemyBalancer::ShuffleList(list);
    EXPECT_EQ(list, manual);
    std::vector<int> one{7};
    const engine::Random::State before = engine::Random::state();
    HpSystemEnemyBalancer::ShuffleList(one);
    EXPECT_EQ(engine::Random::state(), before) << "one element: no draw";
}

TEST_F(Balancer, SecondKindSeedsAndCounts) {
    struct Seed {
        const char* scene;
        bool parses;
        int seed;
    };
    for (const Seed s :
         {Seed{"level_12(boss)", true, 148608}, Seed{"level_7", true, 86688}, Seed{"level_31(b)", true, 31 * 12384},
          Seed{"level_5", true, 5 * 12384}, Seed{"levelAB", false, 0}, Seed{"level_", false, 0}, Seed{"", false, 0}}) {
        int seed = 0;
        EXPECT_EQ(HpSystemEnemyBalancer::SecondKindSeed(s.scene, seed), s.parses) << s.scene;
        if (s.parses) {
            EXPECT_EQ(seed, s.seed) << s.scene;
        }
    }
    for (auto [ordinary, converted] :
         {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 1}, std::pair{5, 1}, std::pair{7, 2}, std::pair{10, 3}}) {
        EXPECT_EQ(HpSystemEnemyBalancer::SecondKindCount(ordinary), converted) << ordinary;
    }
}

TEST_F(Balancer, TheSecondKindGoesToOrdinaryEnemiesOnlyAndRepeatsForOneSceneName) {
    for (int ordinary : {1, 2, 5, 7, 10}) {
        SCOPED_TRACE(testing::Message() << ordinary << " ordinary");
        people_.clear();
        Person()->humanBanditType = Role::target;
        Person()->humanBanditType = Role::boss;
        Fixed(Kind::standart_v1, false);
        for (int i = 0; i < ordinary; ++i) Person();
        auto choose = [this](int priorSeed) {
            for (Human* h : people_) h->_typeLevelHpSystem = Kind::standart_v1;
            engine::Random::InitState(priorSeed);
            const engine::Random::State before = engine::Random::state();
            HpSystemEnemyBalancer::ChooseSecondKind(people_, "level_44");
            EXPECT_EQ(engine::Random::state(), before);
            std::vector<bool> second;
            for (const Human* h : people_) second.push_back(h->_typeLevelHpSystem == Kind::standart_v2);
            return second;
        };
        const std::vector<bool> chosen = choose(1);
        EXPECT_EQ(choose(999), chosen);
        EXPECT_FALSE(chosen[0] || chosen[1] || chosen[2]) << "target, boss and the fixed kind keep theirs";
        EXPECT_EQ(std::count(chosen.begin(), chosen.end(), true), HpSystemEnemyBalancer::SecondKindCount(ordinary));
    }
}

TEST_F(Balancer, ABossLevelsEstimateUsesNoSecondKind) {
    // Second-kind enemies take one hit here, ordinary ones three: the estimate decides the total.
    hp_.AllTypes->clear();
    Record(Kind::standart_v1, 250);
    Record(Kind::standart_v2, 1);
    for (int i = 0; i < 10; ++i) Person();  // estimate: 3 of 10 as the second kind
    // Sniper level: hits 3×1 + 7×3 = 24; boss level: 30. Both end at ≤ 10 or at 7 removed.
    EXPECT_EQ(Remove(100, 4, false).size(), 6u);
    EXPECT_EQ(Remove(100, 4, true).size(), 7u);
}

}  // namespace
