// Wave managers: set-up with the hide rule, releases one by one and pack by pack, deaths while
// waiting, hand-over along a chain, the alarm, AllDeadInWawe and the duplicate check. The agents
// are a small stand-in with the agent operations, so the manager's own rules are what is tested.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/campaign/GameController.h"
#include "game/campaign/WaveManager.h"
#include "game/campaign/newEnemy/IWaveManagerAgent.h"
#include "tests/harness/Harness.h"

namespace {

// A person as the manager sees it: held, released (with or without alarm), dead.
class WaveAgent : public engine::Component, public IWaveManagerAgent {
public:
    // Managers in the order they took this agent. Die() walks the list, so an agent held by two
    // managers reports its death twice, once to each.
    std::vector<WaveManager*> holders;
    bool waiting = false;
    bool released = false;
    // Sticky: a later release without alarm cannot clear it, so a test can tell whether some
    // release carried the alarm.
    bool alarmed = false;
    bool dead = false;

    bool IsActive() const override { return gameObject()->activeSelf(); }
    bool IsDeadF() const override { return dead; }
    engine::Vector3 GetTargetForShot() override { return {}; }
    // Hiding works by switching the whole object off, and IsActive reads that same flag back, so
    // the visibility checks in the tests need no extra field.
    void SetWaveManager(WaveManager* manager, bool hide) override {
        holders.push_back(manager);
        waiting = true;
        if (hide) gameObject()->SetActive(false);
    }
    // Switches the object on whether or not it was hidden, so a released agent is active even when
    // the manager kept it out of sight.
    void EnableEnemyFromWaveManager(bool alarm) override {
        waiting = false;
        released = true;
        alarmed = alarmed || alarm;
        gameObject()->SetActive(true);
    }
    // Dies and reports to every holder, as a dying person does.
    void Die() {
        // The flag is set before the managers are told, because a manager may ask IsDeadF while it
        // handles the death and must not count this agent as alive.
        dead = true;
        for (WaveManager* m : holders) m->EnemyKilled(this);
    }
    // Dies unseen, while waiting: nobody is told.
    void DieQuietly() { dead = true; }
    static void Bind(engine::ClassInfo<WaveAgent>&) {}
};

}  // namespace

ENGINE_REGISTER_CLASS(WaveAgent)

namespace {

// The tests fill this by position, as in {type, {1}, true, false, false, 0.5f}, so reordering the
// fields would change what the existing cases mean without a compile error where the types still
// fit.
struct WaveSetup {
    WavesTypes type = WavesTypes::Died_go;
    std::vector<int> packs;  // agents per pack; -1 lists an empty reference
    bool hide = false;
    bool showFirst = false;
    bool byEnemy = false;
    float timer = 0;
};

class Waves : public ::testing::Test {
protected:
    // The controller exists before the first manager wakes, which is the order registration needs.
    // The last test destroys it to get the opposite order.
    void SetUp() override { gc_ = engine::GameObject::Create("GameController")->AddComponent<GameController>(); }
    // A manager over new agents, packed as `setup` says; `agents[pack][i]`.
    WaveManager* Make(const WaveSetup& setup, std::vector<std::vector<WaveAgent*>>& agents,
                      WaveManager* next = nullptr) {
        // The counter is raised before use, so a test's managers are named wave1, wave2 and so on
        // in creation order. The log checks depend on these names.
        engine::GameObject* go = engine::GameObject::Create("wave" + std::to_string(++count_));
        go->SetActive(false);  // set up fully before it wakes
        auto* m = go->AddComponent<WaveManager>();
        m->waveType = setup.type;
        m->hideEnemy = setup.hide;
        m->showFirstWave = setup.showFirst;
        m->enableByEnemy = setup.byEnemy;
        m->timer = setup.timer;
        m->nextWaveManager = next;
        agents.clear();
        for (int n : setup.packs) {
            PacksGameObj pack;
            // The row is added before the people are made, so agents.size() in their names is the
            // pack number counted from 1: the first agent of the first pack is person_1_0.
            agents.emplace_back();
            // A pack of -1 holds one null entry while its row in `agents` stays empty; a pack of 0
            // has no entries at all.
            if (n < 0) pack.enemyPack.emplace_back(nullptr);
            for (int i = 0; i < n; ++i) {
                engine::GameObject* person =
                    engine::GameObject::Create("person_" + std::to_string(agents.size()) + "_" + std::to_string(i));
                agents.back().push_back(person->AddComponent<WaveAgent>());
                pack.enemyPack.emplace_back(person);
            }
            m->enemyPacks.push_back(pack);
        }
        // Waking the manager runs its set-up at once, so registration, hiding and an opening
        // release can be checked right after Make returns, without stepping a frame.
        go->SetActive(true);
        return m;
    }
    static int Released(const std::vector<WaveAgent*>& pack) {
        int n = 0;
        for (const WaveAgent* a : pack) n += a->released;
        return n;
    }
    // Sends the first shot to the registered managers, then steps two frames so that a timer of 0
    // seconds has run out and its release is visible to the caller. Longer timers need more
    // stepping afterwards.
    void Alarm() {
        for (const auto& m : gc_->EnemiesPacks()) m->FirstShoot();
        harness_.StepFrames(2);
    }

    harness::Harness harness_;
    GameController* gc_ = nullptr;
    int count_ = 0;
};

TEST_F(Waves, SetUpRegistersHidesAndQueuesEveryPackEvenEmptyOnes) {
    std::vector<std::vector<WaveAgent*>> a;
    // The rows of `a` have sizes 2, 0, 0 and 1, yet the queue gets four entries: packs without a
    // usable agent keep their place, so pack numbers and queue positions agree after set-up.
    WaveManager* m = Make({WavesTypes::Died_go, {2, 0, -1, 1}, true}, a);
    ASSERT_EQ(gc_->EnemiesPacks().size(), 1u);
    EXPECT_EQ(gc_->EnemiesPacks()[0].get(), m);
    EXPECT_EQ(m->wavesQueue.size(), 4u);
    EXPECT_EQ(m->wavesQueue[2].size(), 0u) << "an empty reference is skipped";
    for (const auto& pack : a)
        for (const WaveAgent* agent : pack) {
            EXPECT_TRUE(agent->waiting);
            EXPECT_FALSE(agent->IsActive());
            ASSERT_EQ(agent->holders.size(), 1u);
        }
}

// With both flags set, Died_go leaves its whole first pack visible, while Died_to_died shows just
// the first agent. Later packs stay hidden in both modes.
TEST_F(Waves, EnableByEnemyWithHideKeepsTheOpeningInSight) {
    struct Case {
        WavesTypes type;
        std::vector<std::vector<bool>> visible;
    };
    for (const Case& c : {Case{WavesTypes::Died_go, {{true, true}, {false}}},
                          Case{WavesTypes::Died_to_died, {{true, false}, {false}}}}) {
        SCOPED_TRACE(c.type == WavesTypes::Died_go ? "Died_go" : "Died_to_died");
        std::vector<std::vector<WaveAgent*>> a;
        WaveManager* m = Make({c.type, {2, 1}, true, false, true}, a);
        for (std::size_t p = 0; p < a.size(); ++p)
            for (std::size_t i = 0; i < a[p].size(); ++i)
                EXPECT_EQ(a[p][i]->IsActive(), c.visible[p][i]) << p << "," << i;
        EXPECT_EQ(Released(a[0]), 0) << "taken out but not enabled";
        // Such a manager is not started by the alarm: no timer begins and the second pack stays
        // where it is.
        Alarm();
        EXPECT_EQ(Released(a[1]), 0) << "the alarm does not move it";
        EXPECT_FALSE(m->isTimerOn);
    }
}

TEST_F(Waves, DiedToDiedReleasesOneAtATimeAndSkipsOneThatDiedWaiting) {
    std::vector<std::vector<WaveAgent*>> a;
    WaveManager* m = Make({WavesTypes::Died_to_died, {3}, true, false, false, 1.5f}, a);
    Alarm();
    EXPECT_EQ(Released(a[0]), 0) << "timer 1.5 s";
    // Alarm() has already stepped two frames, so another 1.5 seconds surely carries the clock past
    // the timer.
    harness_.StepSeconds(1.5f);
    EXPECT_TRUE(a[0][0]->released && a[0][0]->alarmed);
    a[0][2]->Die();  // a waiting one that is not out: nothing changes until its turn
    EXPECT_FALSE(a[0][1]->released);
    a[0][1]->DieQuietly();
    // The death of the agent that is out triggers the next release. Both remaining agents are dead
    // by now, one reported and one not, so the search finds nobody and lastSendEnemy ends up null.
    a[0][0]->Die();
    EXPECT_FALSE(a[0][1]->released) << "died waiting: skipped";
    EXPECT_FALSE(a[0][2]->released);
    EXPECT_EQ(m->lastSendEnemy, nullptr);
}

TEST_F(Waves, DiedToDiedSkipsToTheNextLivingAgentWithAlarm) {
    std::vector<std::vector<WaveAgent*>> a;
    // No Alarm() call follows: the first agent comes out during Make, and the release caused by
    // its death carries the alarm by itself.
    Make({WavesTypes::Died_to_died, {3}, true, true}, a);  // the first out at set-up, without alarm
    EXPECT_TRUE(a[0][0]->released);
    EXPECT_FALSE(a[0][0]->alarmed);
    a[0][1]->DieQuietly();
    a[0][0]->Die();
    EXPECT_FALSE(a[0][1]->released);
    EXPECT_TRUE(a[0][2]->released && a[0][2]->alarmed);
}

TEST_F(Waves, DiedGoReleasesAPackWhenTheLastOneOfThePreviousDies) {
    std::vector<std::vector<WaveAgent*>> a;
    Make({WavesTypes::Died_go, {2, 2}, true}, a);
    Alarm();
    EXPECT_EQ(Released(a[0]), 2);
    // One of the two is still alive, so the second pack must hold. The release then happens inside
    // the second Die() call, with no frame stepped in between.
    a[0][0]->Die();
    EXPECT_EQ(Released(a[1]), 0);
    a[0][1]->Die();
    EXPECT_EQ(Released(a[1]), 2);
    EXPECT_TRUE(a[1][0]->alarmed);
}

TEST_F(Waves, ADiedGoPackWipedOutWhileWaitingHandsOverOrWaitsForADeathOfItsOwn) {
    // With a next manager: nobody of the dead pack comes out and the next one starts.
    std::vector<std::vector<WaveAgent*>> a, b;
    // The follower is built first because its pointer is handed to the manager before it. Being
    // named as a next manager is what sets waitStartFromWaveManager on it.
    WaveManager* next = Make({WavesTypes::Died_go, {1}, true}, b);
    Make({WavesTypes::Died_go, {2}, true}, a, next);
    EXPECT_TRUE(next->waitStartFromWaveManager);
    for (WaveAgent* agent : a[0]) agent->DieQuietly();
    Alarm();
    EXPECT_EQ(Released(a[0]), 0);
    EXPECT_FALSE(next->waitStartFromWaveManager);
    EXPECT_TRUE(b[0][0]->released) << "the next manager's timer (0 s) has run";

    // Without one: the following pack waits for one of its own agents to die.
    std::vector<std::vector<WaveAgent*>> c;
    Make({WavesTypes::Died_go, {1, 2}, true}, c);
    // A quiet death sends no report, so after the alarm nothing prompts the manager to move on to
    // the second pack.
    c[0][0]->DieQuietly();
    Alarm();
    EXPECT_EQ(Released(c[1]), 0);
    c[1][0]->Die();  // a waiting agent of the following pack dies: the release finds the list empty
    EXPECT_FALSE(c[1][0]->released);
    EXPECT_TRUE(c[1][1]->released && c[1][1]->alarmed);
}

TEST_F(Waves, ADiedGoDeathBeforeTheStartReleasesTheFirstPackAtOnce) {
    std::vector<std::vector<WaveAgent*>> a;
    // The 5 second timer makes clear that the release below comes from the death and not from the
    // timer, as no time passes before the check.
    WaveManager* m = Make({WavesTypes::Died_go, {2, 1}, false, false, false, 5}, a);
    a[0][0]->Die();  // visible, waiting
    EXPECT_FALSE(a[0][0]->released);
    EXPECT_TRUE(a[0][1]->released && a[0][1]->alarmed);
    Alarm();
    // Runs past the 5 second timer. The second agent of the first pack is still alive, so the
    // second pack has no reason to come out.
    harness_.StepSeconds(5.1f);
    EXPECT_TRUE(m->isPackOn);
    EXPECT_EQ(Released(a[1]), 0) << "TurnOnPack finds a pack out and releases nothing more";
}

TEST_F(Waves, AChainedManagerIgnoresTheAlarmUntilTheHandOver) {
    std::vector<std::vector<WaveAgent*>> a, b;
    WaveManager* second = Make({WavesTypes::Died_go, {1}, true}, b);
    Make({WavesTypes::Died_to_died, {1}, true}, a, second);
    // The alarm reaches both managers, but the second is still waiting for its hand-over and does
    // not even start its timer.
    Alarm();
    EXPECT_TRUE(a[0][0]->released);
    EXPECT_FALSE(b[0][0]->released);
    EXPECT_FALSE(second->isTimerOn);
    a[0][0]->Die();  // the first manager is empty: hand-over
    // The hand-over starts the second manager's timer, so even at 0 seconds its release needs a
    // frame to run.
    harness_.StepFrames(1);
    EXPECT_TRUE(b[0][0]->released && b[0][0]->alarmed);

    // TurnOnPackFromAnotherManager does what a hand-over does.
    std::vector<std::vector<WaveAgent*>> c, d;
    WaveManager* blocked = Make({WavesTypes::Died_go, {1}, true}, d);
    // enableByEnemy keeps this first manager from reacting to the alarm, so the direct call below
    // is the one thing that can start the blocked manager.
    Make({WavesTypes::Died_go, {1}, true, false, true}, c, blocked);
    Alarm();
    EXPECT_FALSE(d[0][0]->released);
    blocked->TurnOnPackFromAnotherManager();
    harness_.StepFrames(1);
    EXPECT_TRUE(d[0][0]->released);
}

TEST_F(Waves, AManagerOfEmptyPacksThatShowsItsFirstWaveHandsOverDuringSetUp) {
    std::vector<std::vector<WaveAgent*>> a, b;
    WaveManager* next = Make({WavesTypes::Died_go, {1}, true, false, false, 0.5f}, b);
    // Showing the first wave makes set-up look for someone to release. Both packs have nobody, so
    // they are dropped, the queue runs empty and the next manager's timer starts, all inside Make
    // and without an alarm.
    WaveManager* empty = Make({WavesTypes::Died_to_died, {0, -1}, false, true}, a, next);
    EXPECT_TRUE(empty->wavesQueue.empty());
    EXPECT_TRUE(next->isTimerOn) << "started by the hand-over";
    harness_.StepSeconds(0.6f);
    EXPECT_TRUE(b[0][0]->released);
}

TEST_F(Waves, EachWaveStartRaisesOneNextWaveEventAFrameLater) {
    int events = 0;
    gc_->onNextWaveStartEvent.Add([&events] { ++events; });
    std::vector<std::vector<WaveAgent*>> a;
    Make({WavesTypes::Died_go, {0, 0, 1, 1}, true}, a);
    // The two frames inside Alarm() also cover the delay of the events, which is why both are
    // already counted on the next line.
    Alarm();  // two empty packs dropped at the first release
    EXPECT_EQ(events, 2);
    a[2][0]->Die();  // the pack is wiped out: one event, and the next pack comes out
    EXPECT_EQ(events, 2) << "not in the same frame";
    harness_.StepFrames(1);
    EXPECT_EQ(events, 3);
    a[3][0]->Die();  // after the last pack too
    harness_.StepFrames(1);
    EXPECT_EQ(events, 4);

    std::vector<std::vector<WaveAgent*>> b;
    // The listener from the first half is still attached, so the counter is reset before the
    // second manager is built.
    events = 0;
    Make({WavesTypes::Died_to_died, {2, 0, 1}, true}, b);
    Alarm();
    EXPECT_EQ(events, 0);
    b[0][0]->Die();
    // Dropping the pack of two and the empty pack gives two events, and the same release goes on
    // to the agent in the third pack.
    b[0][1]->Die();  // the exhausted pack and the empty one are dropped at this release
    harness_.StepFrames(1);
    EXPECT_EQ(events, 2);
    EXPECT_TRUE(b[2][0]->released);
}

TEST_F(Waves, AllDeadInWawe) {
    std::vector<std::vector<WaveAgent*>> a;
    // Nobody is released in this test: agents that are hidden and still waiting count as living.
    WaveManager* m = Make({WavesTypes::Died_go, {2, -1}, true}, a);
    EXPECT_FALSE(m->AllDeadInWawe(0));
    a[0][0]->DieQuietly();
    EXPECT_FALSE(m->AllDeadInWawe(0));
    a[0][1]->DieQuietly();
    EXPECT_TRUE(m->AllDeadInWawe(0));
    // A valid pack with nobody in it counts as all dead, whereas an index outside the list gives
    // false.
    EXPECT_TRUE(m->AllDeadInWawe(1)) << "only empty entries";
    EXPECT_FALSE(m->AllDeadInWawe(2)) << "past the last pack";
    EXPECT_FALSE(m->AllDeadInWawe(-1));
}

TEST_F(Waves, AnObjectListedTwiceRegistersWithBothAndTheCheckReportsIt) {
    std::vector<std::vector<WaveAgent*>> a, b;
    WaveManager* first = Make({WavesTypes::Died_go, {1}}, a);
    WaveManager* second = Make({WavesTypes::Died_go, {1}}, b);
    // The second manager is already awake, so adding to its list does not register the agent. The
    // next line does that by hand.
    second->enemyPacks[0].enemyPack.emplace_back(a[0][0]->gameObject());
    a[0][0]->holders.push_back(second);
    engine::LogCapture log;
    first->DuplicateCheck();
    // The later manager is named first in the message, and the pair is reported once even though
    // both list the object.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Duplicate in wave2 and wave1, duplicate:person_1_0"), 1);
    EXPECT_TRUE(log.Contains("Duplicates found 1"));
    second->enemyPacks[0].enemyPack.pop_back();
    engine::LogCapture clean;
    first->DuplicateCheck();
    EXPECT_TRUE(clean.Contains("No duplicates"));
}

TEST_F(Waves, AManagerCreatedBeforeTheControllerSaysSoAndStillBuildsItsQueue) {
    // From here gc_ points to a destroyed object, so this test calls FirstShoot on the manager
    // directly and must not use Alarm(), which goes through gc_.
    engine::Object::DestroyImmediate(gc_->gameObject());
    engine::LogCapture log;
    std::vector<std::vector<WaveAgent*>> a;
    WaveManager* m = Make({WavesTypes::Died_go, {2, 1}, true}, a);
    EXPECT_EQ(log.Count(engine::LogType::Error, "WaveManager 'wave1' in scene"), 1);
    EXPECT_TRUE(log.Contains("before the level controller"));
    EXPECT_EQ(m->wavesQueue.size(), 2u);
    m->FirstShoot();
    harness_.StepFrames(1);
    EXPECT_EQ(Released(a[0]), 2) << "it still works when started";
}

}  // namespace
