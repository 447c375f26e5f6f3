// The shared shot helpers on a scene built in code: traps up the hierarchy, shots at civilians,
// the scope warning's ray every 0.1 s, the moving target's counters and schemes, the popup queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/io/Reachability.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/UI/MainUI.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/foundation/setting/StaticSetting.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletLevelSetting.h"
#include "game/weapons/traps/ITraps.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

using engine::GameObject;
using engine::Vector3;
using engine::io::Prefs;
using Cause = TrapsActivation::TrapsActivationTypeEnum;

namespace {

// A trap kind that only notes its activations.
class CountingTrap : public TrapsActivation {
public:
    int activations = 0;
    Cause lastCause = Cause::none;
    // Keeps the last cause next to the count. It starts as none, so a test can tell a cause that
    // was passed in from one that never arrived.
    void ActivateTrap(Cause cause) override {
        ++activations;
        lastCause = cause;
    }
    // Registers TrapsActivation as the base type, so a component search for TrapsActivation can
    // match this subclass.
    static void Bind(engine::ClassInfo<CountingTrap>& c) { c.Base<TrapsActivation>(); }
};

// Implements ITraps without deriving from TrapsActivation, so it stands for the second kind of
// trap that the helper has to find.
class OtherTrap : public engine::Component, public ITraps {
public:
    int hits = 0;
    void ActivateTrap(Cause) override { ++hits; }
    static void Bind(engine::ClassInfo<OtherTrap>&) {}
};

class ShotHelpersTest : public ::testing::Test {
protected:
    harness::TempFolder folder_;
    // Declared after folder_ because members are built in declaration order and destroyed in
    // reverse: the folder exists before its path is handed over, and it outlives the harness.
    harness::Harness h_{folder_.path()};

    GameObject* Box(const std::string& name, Vector3 at, GameObject* parent = nullptr) {
        GameObject* go = h_.Create(name, parent);
        go->transform()->setPosition(at);
        go->setTag("human");
        go->AddComponent<engine::BoxCollider>();
        return go;
    }
};

TEST_F(ShotHelpersTest, TrapActivationTakesTheNearestTrapsActivationAboveBeforeAnyITraps) {
    GameObject* barrel = h_.Create("barrel");
    auto* trap = barrel->AddComponent<CountingTrap>();
    GameObject* part = h_.Create("part", barrel);
    auto* other = part->AddComponent<OtherTrap>();
    GameObject* hit = h_.Create("hit", part);

    // The chain is hit, part with OtherTrap, barrel with CountingTrap. OtherTrap is closer, yet
    // the barrel's trap fires: all ancestors are searched for a TrapsActivation before an ITraps
    // counts. The argument 1 arrives at the trap as Cause::bullet.
    StaticSetting::ActivationTraps(hit, 1);
    EXPECT_EQ(trap->activations, 1);
    EXPECT_EQ(trap->lastCause, Cause::bullet);
    EXPECT_EQ(other->hits, 0);

    GameObject* lone = h_.Create("lone");
    auto* loneTrap = lone->AddComponent<OtherTrap>();
    // With no TrapsActivation anywhere above, the search falls back to the ITraps on the parent.
    StaticSetting::ActivationTraps(h_.Create("child", lone), 2);
    EXPECT_EQ(loneTrap->hits, 1);
    StaticSetting::ActivationTraps(h_.Create("nothing"), 2);  // no trap: nothing happens
    // A null object is accepted as well; the check is simply that the call returns.
    StaticSetting::ActivationTraps(nullptr, 2);
}

TEST_F(ShotHelpersTest, ShotToCivilDamagesACivilianOnlyAndTheBloodBurstFollowsTheHead) {
    GameObject* civil = Box("civil", {0, 0, 5});
    auto* person = civil->AddComponent<CivilHumans>();
    GameObject* head = Box("head", {0, 1, 5}, civil);
    GameObject* enemy = Box("enemy", {3, 0, 5});
    enemy->AddComponent<Human>();
    h_.StepFrames(1);

    engine::RaycastHit hit;
    // The ray runs along x = 3, past the civilian at x = 0, so it can only meet the enemy. The
    // civilian's health therefore has to stay at its starting 2.
    ASSERT_TRUE(engine::Physics::Raycast({3, 0, 0}, {0, 0, 1}, hit, 20));
    StaticSetting::ShotToCivil(hit, {3, 0, 0}, false);
    EXPECT_EQ(person->_currHP, 2) << "a shot at an enemy does nothing";

    // At y = 1 the ray meets the head, a child object without a CivilHumans of its own. The damage
    // below still reaches the component on its parent.
    ASSERT_TRUE(engine::Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 20));
    EXPECT_TRUE(CivilHumans::IsHeadShotHit(hit));
    StaticSetting::ShotToCivil(hit, {0, 1, 0}, false);
    EXPECT_EQ(person->_currHP, 1);
    // No frame has passed since the previous shot, so this one is ignored. Health goes 2, 1, 1
    // and, once 0.25 s have passed, the third accepted call kills: a head shot costs one point
    // here, not the whole life.
    StaticSetting::ShotToCivil(hit, {0, 1, 0}, false);
    EXPECT_EQ(person->_currHP, 1) << "re-hit guard";
    h_.StepSeconds(0.25f);
    StaticSetting::ShotToCivil(hit, {0, 1, 0}, false);
    EXPECT_TRUE(person->_isDead);
    (void)head;

    // The burst: one at time 0, 15 particles on a head shot, 5 otherwise; "Blood" shown.
    GameObject* effect = h_.Create("effect");
    GameObject* blood = h_.Create("Blood", effect);
    blood->SetActive(false);
    auto* particles = blood->AddComponent<engine::ParticleSystem>();
    // Two bursts of 30 are set up first, so a count of 1 with 15 particles proves that the helper
    // replaces the list instead of adding to it.
    particles->emission.SetBursts({{0.5f, 30}, {1.0f, 30}});
    StaticSetting::BulletEffectNew(effect, true);
    EXPECT_TRUE(blood->activeSelf());
    ASSERT_EQ(particles->emission.burstCount(), 1);
    EXPECT_EQ(particles->emission.GetBurst(0).count, 15);
    EXPECT_EQ(particles->emission.GetBurst(0).time, 0.0f);
    // A second call on the same effect overwrites the 15 with 5; nothing adds up when an effect is
    // reused.
    StaticSetting::BulletEffectNew(effect, false);
    EXPECT_EQ(particles->emission.GetBurst(0).count, 5);
}

TEST_F(ShotHelpersTest, ScopeWarningFindsACivilianBehindAnEnemyWithinATenthOfASecondAndNotBefore) {
    GameObject* canvas = h_.Create("Canvas");
    auto* ui = canvas->AddComponent<MainUI>();
    GameObject* marker = h_.Create("crossCivilOrAssistent", canvas);
    marker->SetActive(false);
    ui->crossCivilOrAssistent = marker;

    GameObject* cam = h_.Create("Main Camera");
    cam->setTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    // Both boxes lie on the camera's forward axis with the enemy in front, so a check that stopped
    // at the first hit would see only the enemy and never warn.
    Box("enemy", {0, 0, 10})->AddComponent<Human>();
    Box("civil", {0, 0, 20})->AddComponent<CivilHumans>();
    // The sniper camera calls the check every frame.
    struct Checker : engine::Component {
        void Update() override { StaticSetting::CheckCivilOrAssistand(); }
        static void Bind(engine::ClassInfo<Checker>&) {}
    };
    cam->AddComponent<Checker>();

    h_.StepFrames(5);  // 5/60 s: not yet
    EXPECT_FALSE(marker->activeSelf());
    h_.StepFrames(1);  // 0.1 s
    EXPECT_TRUE(marker->activeSelf());

    // Turned away: the next check (0.1 s later) hides it, not the frame before.
    cam->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
    // Facing along x, the ray meets neither box. The marker keeps its last state between checks,
    // so it stays visible for five frames and changes on the sixth.
    h_.StepFrames(5);
    EXPECT_TRUE(marker->activeSelf());
    h_.StepFrames(1);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(ShotHelpersTest, ScopeWarningCountsAlliesNotEnemiesAndRunsOnGameTime) {
    GameObject* canvas = h_.Create("Canvas");
    auto* ui = canvas->AddComponent<MainUI>();
    GameObject* marker = h_.Create("cross", canvas);
    marker->SetActive(false);
    ui->crossCivilOrAssistent = marker;
    GameObject* cam = h_.Create("cam");
    cam->setTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    auto* soldier = Box("soldier", {0, 0, 10})->AddComponent<Human_v2>();
    h_.StepFrames(1);

    auto checkFor = [&](int frames) {
        // The frame is stepped before the check is called, so each call sees the delta time of the
        // frame just run and n calls add up to n frames of game time.
        for (int i = 0; i < frames; ++i) {
            h_.StepFrames(1);
            StaticSetting::CheckCivilOrAssistand();
        }
    };
    // The timer is static, so it is set to 0 here to make the frame counts below start from a
    // known point.
    StaticSetting::_timerCheckAssistent = 0;
    // Six frames at normal speed make 0.1 s, so a check did take place; the marker stays hidden
    // because of who was hit, not because the timer was still running.
    checkFor(6);
    EXPECT_FALSE(marker->activeSelf()) << "an enemy soldier is no reason to warn";

    soldier->_typeTargetAttack = Human_v2::TypeTargetAttackEnum::enemy;
    soldier->_typePiuPiu = Human_v2::TypePiuPiuEnum::good;
    // Confirms the two fields really make him an ally, so a failure further down points to the
    // warning and not to this setup.
    ASSERT_TRUE(soldier->ItIsGoodMan());
    engine::Time::setTimeScale(0.5f);  // slow motion: 0.1 s of game time is 12 frames
    // At half speed a frame adds 1/120 s, so 11 frames give about 0.092 s, just short of the
    // interval, and the twelfth completes it.
    checkFor(11);
    EXPECT_FALSE(marker->activeSelf());
    checkFor(1);
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(ShotHelpersTest, MovingTargetSpeedsFollowTheKillCounters) {
    // The rows fit a speed of 0.5 plus 0.2 for each full five kills, up to 3.1: 4 kills still give
    // 0.5, and 65 give 0.5 + 13 * 0.2 = 3.1. The jump duration starts at 1.1 and loses 0.2 for
    // each full ten kills, down to 0.3: 20 kills give 1.1 - 2 * 0.2 = 0.7.
    struct Case {
        int kills;
        float speed;
        float jump;
    };
    for (auto [kills, speed, jump] :
         {Case{0, 0.5f, 1.1f}, Case{4, 0.5f, 1.1f}, Case{5, 0.7f, 1.1f}, Case{10, 0.9f, 0.9f}, Case{20, 1.3f, 0.7f},
          Case{40, 2.1f, 0.3f}, Case{65, 3.1f, 0.3f}, Case{500, 3.1f, 0.3f}}) {
        Prefs::SetInt("SuperHeadshotReflection", kills);
        Prefs::SetInt("SuperHeadshotCircle", kills);
        Prefs::SetInt("SuperHeadshotTweenjump", kills);
        EXPECT_NEAR(StaticSetting::SuperHeadShotGetMoveSpeedForReflaction(), speed, 1e-5f) << kills;
        EXPECT_NEAR(StaticSetting::SuperHeadShotGetMoveSpeedForCircle(), speed, 1e-5f) << kills;
        EXPECT_NEAR(StaticSetting::SuperHeadShotGetDurationForTween(), jump, 1e-5f) << kills;
    }

    // The loop above leaves 500 in the counters; without this the sums below would start from
    // there.
    Prefs::DeleteAll();
    // Kills are added to the stored value, not written over it: kind 1 gets 3 and then 2, which
    // gives the 5 expected below. Kind 3 goes to the jump counter.
    StaticSetting::SuperHeadShotSetKillOne(1, 3);
    StaticSetting::SuperHeadShotSetKillOne(1, 2);
    StaticSetting::SuperHeadShotSetKillOne(3, 1);
    StaticSetting::SuperHeadShotSetKillOne(7, 9);  // not a mover kind: only flushed
    EXPECT_EQ(Prefs::GetInt("SuperHeadshotReflection"), 5);
    EXPECT_EQ(Prefs::GetInt("SuperHeadshotTweenjump"), 1);
    EXPECT_FALSE(Prefs::HasKey("SuperHeadshotIdle"));
    Prefs::Reload();  // flushed to the file
    EXPECT_EQ(Prefs::GetInt("SuperHeadshotReflection"), 5);
}

TEST_F(ShotHelpersTest, SchemeRotationsWrapAndSurviveARestart) {
    const auto& first = StaticSetting::SuperHeadSchemesFirst();
    // Each call returns the current scheme and moves the stored index on, so five calls give 0, 1,
    // 2, 0, 1.
    for (int i : {0, 1, 2, 0, 1}) EXPECT_EQ(StaticSetting::SuperHeadShotGetFirstScheme(), first[i]) << i;
    // A stored index outside the list restarts the rotation and is not folded: 7 modulo 3 would be
    // 1, but scheme 0 is returned and 1 is stored as the next index.
    Prefs::SetInt("SuperHeadshotSchemeOne", 7);
    EXPECT_EQ(StaticSetting::SuperHeadShotGetFirstScheme(), first[0]);
    EXPECT_EQ(Prefs::GetInt("SuperHeadshotSchemeOne"), 1);

    const auto& full = StaticSetting::SuperHeadSchemesFull();
    for (int i = 0; i < 29; ++i) EXPECT_EQ(StaticSetting::SuperHeadShotGetFullScheme(), full[i]) << i;
    Prefs::Reload();
    // The 29 calls above use up the list, so the thirtieth, made on preferences read again from
    // the file, returns the first scheme.
    EXPECT_EQ(StaticSetting::SuperHeadShotGetFullScheme(), full[0]) << "after 29 the rotation starts again";
}

TEST_F(ShotHelpersTest, InternetChecksFollowTheDeviceReachability) {
    using engine::io::NetworkReachability;
    struct Case {
        NetworkReachability net;
        bool down, up;
    };
    // A carrier connection counts as up just like a local network, and in each row the two helpers
    // give opposite answers.
    for (auto [net, down, up] : {Case{NetworkReachability::NotReachable, true, false},
                                 Case{NetworkReachability::ReachableViaCarrierDataNetwork, false, true},
                                 Case{NetworkReachability::ReachableViaLocalAreaNetwork, false, true}}) {
        engine::io::Reachability::Set(net);
        EXPECT_EQ(StaticSetting::internetDown(), down);
        EXPECT_EQ(StaticSetting::InternetUp(), up);
    }
}

TEST_F(ShotHelpersTest, PopupQueueOpensOneAfterAnotherAndNeverOnceItsHostIsGone) {
    using Name = WindowsNameEnum::Name;
    auto* gc = h_.Create("GameController")->AddComponent<GameController>();
    std::vector<std::string> opened;
    auto& queue = gc->AnyWindowsIsOpenQueue;

    StaticSetting::WaitAndWindowsOpen(gc, queue, Name::daily_reward, [&] { opened.push_back("daily"); });
    // The daily window's name is still in the queue, so this call only queues its own name and
    // leaves the callback waiting.
    StaticSetting::WaitAndWindowsOpen(gc, queue, Name::chalange_pop_up, [&] { opened.push_back("challenge"); });
    EXPECT_EQ(opened, std::vector<std::string>{"daily"}) << "an empty queue opens in the same call";
    h_.StepFrames(10);
    EXPECT_EQ(opened, std::vector<std::string>{"daily"});

    // The daily window closes: the challenge opens in the next frame.
    std::erase(queue, Name::daily_reward);
    // The test plays the part of the closing window by erasing its name; the waiting popup notices
    // this on the next frame. Its own name then stays in the queue while it is open, which keeps
    // later popups back.
    h_.StepFrames(1);
    EXPECT_EQ(opened, (std::vector<std::string>{"daily", "challenge"}));
    EXPECT_EQ(queue, std::vector<Name>{Name::chalange_pop_up});

    // A host destroyed while it waits takes its popup with it.
    GameObject* window = h_.Create("league");
    auto* host = window->AddComponent<MainUI>();
    // The challenge entry still blocks the queue, so this popup is waiting when its host is
    // destroyed.
    StaticSetting::WaitAndWindowsOpen(host, queue, Name::leader_board, [&] { opened.push_back("league"); });
    engine::Object::Destroy(window);
    h_.StepFrames(1);
    // Emptying the queue removes what the popup was waiting for. With its host gone it must
    // neither open nor put its name back.
    queue.clear();
    h_.StepFrames(5);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(queue.empty());
}

}  // namespace

namespace {

TEST(SmallLookupsTest, FooterPerksScreenAndCurveLevels) {
    harness::Harness h;
    using V = std::vector<int>;
    // The flags stand for buttons 1, 3 and 4 in that order. This helper returns the numbers of the
    // set flags and the next one those of the cleared flags, so together they cover all three.
    EXPECT_EQ(StaticSetting::GetAttendensBtnArray(true, false, true), (V{1, 4}));
    EXPECT_EQ(StaticSetting::GetLocketBtnArray(true, false, true), (V{3}));
    EXPECT_EQ(StaticSetting::GetLocketBtnArray(false, false, false), (V{1, 3, 4}));
    EXPECT_EQ(StaticSetting::GetConvestCartType(CardsData::CardTypeEnum::yellow), 8);
    // A value outside the enum gives 0 instead of failing.
    EXPECT_EQ(StaticSetting::GetConvestCartType(static_cast<CardsData::CardTypeEnum>(9)), 0);
    for (int type = 0; type <= 5; ++type)
        EXPECT_EQ(StaticSetting::AnyBonusLevelType(type), type >= 2 && type <= 4) << type;

    struct Case {
        PerkTypeEnum kind;
        float value;
        const char* text;
    };
    for (auto [kind, value, text] :
         {Case{PerkTypeEnum::CRIT_CHANCE, 10, "+10%"}, Case{PerkTypeEnum::EXSTRA_BULLET, 10, "+10"},
          Case{PerkTypeEnum::CRIT_CHANCE, 2.5f, "+2.5%"}, Case{PerkTypeEnum::NONE, 1, "+1"}}) {
        PerkData perk;
        perk.PerkType = kind;
        perk.StartValue = value;
        // The perk type decides on the percent sign, and the number drops needless decimals: 10
        // prints as "10", 2.5 keeps its fraction.
        EXPECT_EQ(StaticSetting::GetValueAndProcent(perk), text);
    }

    engine::Screen::SetResolution(1080, 1920);
    EXPECT_FALSE(StaticSetting::isTable());
    // 2048 / 1536 is about 1.33, against about 1.78 for the phone size above; the squarer screen
    // counts as a tablet.
    engine::Screen::SetResolution(1536, 2048);
    EXPECT_TRUE(StaticSetting::isTable());
    // The resolution is static state, so the default is put back for whatever runs next.
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);

    engine::LogCapture log;
    // No SlowBulletLevelSetting exists yet, so the lookup gives an empty name.
    EXPECT_EQ(StaticSetting::GetSlowBulletLevelName(0), "");
    auto* levels = h.Create("SlowBulletLevelSetting")->AddComponent<SlowBulletLevelSetting>();
    for (int i = 0; i < 12; ++i) levels->AllLevel.push_back("curve_" + std::to_string(i));
    EXPECT_EQ(StaticSetting::GetSlowBulletLevelName(3), "curve_3");
    EXPECT_EQ(StaticSetting::GetSlowBulletLevelName(11), "curve_11");
    // 12 - 11 = 1, so index 12 reads curve_1 and not curve_0, even though the list holds twelve
    // names.
    EXPECT_EQ(StaticSetting::GetSlowBulletLevelName(12), "curve_1") << "past the loop it folds back by 11";
    EXPECT_EQ(StaticSetting::GetSlowBulletLevelName(-1), "");
    // Two errors for five lookups, matching the two that returned an empty name; folding a large
    // index is not an error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

}  // namespace
