// Civilians on their template: hits, the hat and death; blasts through the re-hit guard; the
// waypoint commands; the alarm (cower, run, defence waits and the next wave); the aim point by
// shelters; the level pause; and the state hook's first pose.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HealBarNoLevel.h"
#include "game/campaign/MovementScripts/WaypointMovementBase.h"
#include "game/campaign/MovementScripts/WaypointsContainer.h"
#include "game/campaign/WaveManager.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Shelters.h"
#include "tests/harness/Harness.h"
#include "tests/harness/MathExpect.h"

using engine::GameObject;
using engine::Vector3;
using Civil = CivilHumans;

namespace {

// Supplies what the civilians work with: the controller, a camera tagged "MainCamera", and the
// "Level_stuff"/"human" branch. human_ is both the parent of the spawned civilians and the place
// where the tests look for dropped hats, crates, pistols and damage numbers. Most checks call a
// civilian's methods directly after a few frames of set-up, so they do not depend on walking
// times.
class CivilHumansTest : public ::testing::Test {
protected:
    void SetUp() override {
        gc_ = h_.Create("GameController")->AddComponent<GameController>();
        GameObject* camera = h_.Create("Camera");
        camera->setTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        human_ = h_.Create("human", h_.Create("Level_stuff"));
    }

    /// The civilian template at `at`, set up by `configure` before its first frame.
    Civil* Civilian(const std::function<void(Civil&)>& configure = {}, Vector3 at = {0, 0, 10}) {
        auto prefab = engine::Resources::Load<GameObject>("prebaf/Civil/CivilHuman");
        EXPECT_TRUE(prefab);
        GameObject* body = engine::Object::Instantiate(prefab.get(), human_->transform());
        body->transform()->setPosition(at);
        auto* civil = body->GetComponent<Civil>();
        // The fields are set after instantiation but before the controller learns of the civilian
        // and before a frame runs. Set-up reads them then, so a later change could miss it.
        if (configure) configure(*civil);
        gc_->Register(engine::Ref<Civil>(civil));
        return civil;
    }
    /// A waypoint container with children named `names` at two-unit steps along x from `from`.
    WaypointsContainer* Path(const std::vector<std::string>& names, Vector3 from = {0, 0, 10}) {
        // Children sit 2 units apart: three names from (5, 0, 10) land at x = 5, 7 and 9. The
        // names matter as well as the positions, because waypoint names can carry commands.
        GameObject* root = h_.Create("path" + std::to_string(paths_++));
        for (std::size_t i = 0; i < names.size(); ++i)
            h_.Create(names[i], root)->transform()->setPosition(from + Vector3{2.0f * static_cast<float>(i), 0, 0});
        // The container is added last, when its children already exist under the root.
        return root->AddComponent<WaypointsContainer>();
    }
    /// A bullet's hit on the civilian's body, from the side.
    static engine::RaycastHit BodyHit(Civil& civil) {
        engine::RaycastHit hit;
        // The ray starts 5 units to the left at a height of 1 and is 10 long, so it passes through
        // the civilian and 5 units beyond. It reports the nearest collider, so nothing else may
        // stand on that line.
        const Vector3 at = civil.transform()->position() + Vector3{-5, 1.0f, 0};
        EXPECT_TRUE(engine::Physics::Raycast(at, {1, 0, 0}, hit, 10));
        return hit;
    }
    // False covers both a disabled mover and none at all. A test that cares about the difference
    // has to look at _waypointMover itself.
    static bool MoverOn(Civil& civil) { return civil._waypointMover && civil._waypointMover->enabled(); }
    // A bar without the bubble counts as not shown, so a civilian that has never displayed an
    // emoji can be asked too.
    static bool EmojiShown(Civil& civil) {
        engine::Transform* bubble = civil._healBar->transform()->Find("Emojis/Emoji");
        return bubble != nullptr && bubble->gameObject()->activeSelf();
    }

    harness::Harness h_;
    GameController* gc_ = nullptr;
    GameObject* human_ = nullptr;
    int paths_ = 0;
};

TEST_F(CivilHumansTest, TwoHitsMoreThanTheGuardApartKillWithTheHatOffTheBarHalvedAndTheDeadFace) {
    Civil* civil = Civilian();
    h_.StepFrames(2);
    // The hit is taken once and reused for the later calls, so hat and body may move or change
    // without affecting what AddDamage is given.
    const engine::RaycastHit hit = BodyHit(*civil);
    GameObject* hat = civil->_hatRb->gameObject();
    civil->AddDamage(hit, {-5, 1, 10});
    EXPECT_EQ(civil->_currHP, 1);
    // One hit leaves 1 health and the next leaves 0, so the civilian starts with 2 and the bar
    // shows 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(civil->_healBar->healthAmount, 0.5f);
    EXPECT_EQ(hat->transform()->parent(), human_->transform()) << "the hat flies off";
    EXPECT_EQ(hat->tag(), "Untagged");
    EXPECT_FALSE(civil->_hatRb->isKinematic());

    // The refused hit comes 0.1 s after the first and the killing one 0.25 s after it. The third
    // lands only 0.15 s after the refused hit, so a refused hit must not restart the 0.2 s guard.
    h_.StepSeconds(0.1f);
    civil->AddDamage(hit, {-5, 1, 10});
    EXPECT_EQ(civil->_currHP, 1) << "inside the 0.2 s guard";
    h_.StepSeconds(0.15f);
    civil->AddDamage(hit, {-5, 1, 10});
    EXPECT_TRUE(civil->_isDead);
    EXPECT_EQ(gc_->LastDeadCivilOrFriends, civil->gameObject());
    EXPECT_FALSE(civil->_healBar->gameObject()->activeSelf());
    // The two-component texture offset is widened to a vector with z = 0 so that the common
    // comparison helper can take it.
    harness::ExpectNear(
        {civil->_face->material()->mainTextureOffset().x, civil->_face->material()->mainTextureOffset().y, 0},
        {0.5f, 1, 0});
    civil->AddDamage(hit, {-5, 1, 10});
    EXPECT_EQ(civil->_currHP, 0) << "the dead take no more hits";
}

TEST_F(CivilHumansTest, TheDamageNumberShowsTwentyToThirtyFourAboveTheHitAndABlastsAboveTheCivilian) {
    // Standing at x = 4 keeps the civilian away from the world origin, which lets the blast check
    // below tell the two starting places apart.
    Civil* civil = Civilian({}, {4, 0, 10});
    h_.StepFrames(2);
    // Collects only direct children of human_ that carry a text themselves. Text deeper inside a
    // civilian, such as on its bar, is not counted. The order is that of the children, so the
    // newest number is expected last.
    auto numbers = [&] {
        std::vector<engine::TextMesh*> found;
        for (engine::Transform* child : human_->transform()->children())
            if (auto* text = child->gameObject()->GetComponent<engine::TextMesh>()) found.push_back(text);
        return found;
    };
    const engine::RaycastHit hit = BodyHit(*civil);
    civil->AddDamage(hit, {-1, 1, 10});
    ASSERT_EQ(numbers().size(), 1u);
    engine::TextMesh* first = numbers()[0];
    const int shown = std::stoi(first->text);
    // The shown value varies from hit to hit, so the test checks its range with both ends
    // included.
    EXPECT_GE(shown, 20);
    EXPECT_LE(shown, 34);
    // 2.5 units above the hit point, then 2 units toward the camera at the origin.
    const Vector3 p = hit.point + Vector3{0, 2.5f, 0};
    // The camera was never moved from the origin, so the empty vector stands for its position. The
    // tolerance absorbs rounding in the normalisation.
    harness::ExpectNear(first->transform()->position(), p + (Vector3{} - p).normalized() * 2, 1e-4f);

    civil->AddDamageExplosuv();
    ASSERT_EQ(numbers().size(), 2u);
    // A blast's number starts at the civilian, not at the world origin.
    const Vector3 q = civil->transform()->position() + Vector3{0, 2.5f, 0};
    // For a civilian at (4, 0, 10), q is (4, 2.5, 10), about 11.06 from the camera, so the number
    // belongs near (3.28, 2.05, 8.19). Starting from the world origin it would end at (0, 0.5, 0)
    // instead.
    harness::ExpectNear(numbers()[1]->transform()->position(), q + (Vector3{} - q).normalized() * 2, 1e-4f);
}

TEST_F(CivilHumansTest, ABlastRightAfterAHitKillsThroughTheGuard) {
    Civil* civil = Civilian();
    h_.StepFrames(2);
    civil->AddDamage(BodyHit(*civil), {-5, 1, 10});
    // Proves that the guard is up when the blast comes; no frame is stepped in between. Without
    // this check the test could pass with the guard already expired.
    ASSERT_TRUE(civil->_isSetDamage);
    civil->AddDamageExplosuv();
    EXPECT_TRUE(civil->_isDead);
}

TEST_F(CivilHumansTest, WaitCommandsStopForTheirSecondsWithEitherSeparator) {
    struct Case {
        const char* name;
        float seconds;  // < 0: no command
    };
    // Upper and lower case, a whole number, and a comma or a point as the decimal separator must
    // all be understood. The last case has no number and must leave the walker walking.
    for (const Case& c : {Case{"WAIT3", 3}, Case{"wait0,5", 0.5f}, Case{"wait0.5", 0.5f}, Case{"wait", -1}}) {
        Civil* civil = Civilian([&](Civil& x) {
            x.RelaxType = Civil::RelaxTypeEnum::WALK;
            x._waypointsContainerRelax = Path({"a", "b", "c"});
        });
        h_.StepFrames(2);
        ASSERT_TRUE(MoverOn(*civil)) << c.name;
        // The waypoint is handed over directly instead of being walked to. Only its name matters
        // here, so the object can lie anywhere.
        civil->CheckPoint(h_.Create(c.name));
        if (c.seconds < 0) {
            EXPECT_TRUE(MoverOn(*civil)) << "'wait' alone is no command";
        } else {
            EXPECT_FALSE(MoverOn(*civil)) << c.name;
            EXPECT_TRUE(civil->_anim->GetBool("NORMAL_STOP"));
            // The checks fall 0.05 s before and 0.05 s after the end of the wait: for "WAIT3" at
            // 2.95 s and 3.05 s.
            h_.StepSeconds(c.seconds - 0.05f);
            EXPECT_FALSE(MoverOn(*civil)) << c.name << " still waits";
            h_.StepSeconds(0.1f);
            EXPECT_TRUE(MoverOn(*civil)) << c.name << " walks on";
            EXPECT_FALSE(civil->_anim->GetBool("NORMAL_STOP"));
        }
        // Every case spawns at the same spot, so the finished civilian is switched off before the
        // next one appears.
        civil->gameObject()->SetActive(false);
    }
}

TEST_F(CivilHumansTest, DefencePointsWaitForTheNextWaveUnlessTheirPackIsAlreadyDown) {
    // A wave manager whose pack 1 holds one dead civilian, pack 0 a living one.
    Civil* fallen = Civilian({}, {20, 0, 0});
    Civil* alive = Civilian({}, {24, 0, 0});
    // The flag is set by hand so that the pack counts as down without the other effects of a
    // death, such as a change of the last dead civilian.
    fallen->_isDead = true;
    auto* waves = h_.Create("waves")->AddComponent<WaveManager>();
    // A pack's index is the number at the end of a waypoint name: "_1" asks about the fallen
    // civilian's pack, "_0" about the living one's.
    waves->enemyPacks.resize(2);
    waves->enemyPacks[0].enemyPack = {engine::Ref<GameObject>(alive->gameObject())};
    waves->enemyPacks[1].enemyPack = {engine::Ref<GameObject>(fallen->gameObject())};
    gc_->Register(engine::Ref<WaveManager>(waves));

    // The runners share one configuration and differ only in the waypoint each is given later, so
    // a difference in behaviour comes from the waypoint's name.
    auto defender = [&] {
        return Civilian([&](Civil& x) {
            x.AlertType = Civil::AlertTypeEnum::RUN;
            x.ItsDefence = true;
            x._waypointsContainerAlert = Path({"p0", "p1"});
        });
    };
    Civil* late = defender();
    Civil* early = defender();
    Civil* plain = defender();
    h_.StepFrames(2);
    // The alarm is started on the three runners alone; the two pack members play no part beyond
    // being dead or alive.
    for (Civil* c : {late, early, plain}) c->AttemptStart();
    EXPECT_FALSE(MoverOn(*late)) << "a defence runner cowers until the first wave";

    // The command is recognised inside a longer name and in either case, as the prefixes here and
    // below and the capitals of "DefenceWait" show.
    late->CheckPoint(h_.Create("my_defencewait_1"));
    EXPECT_TRUE(MoverOn(*late)) << "pack 1 is down: runs on at once";
    EXPECT_FALSE(EmojiShown(*late)) << "without a smile";
    // The flag that suppresses the smile must be down again after use, or it would also swallow
    // the smile of a later wave.
    EXPECT_FALSE(late->_noNeedEmojeNextWawe);

    early->CheckPoint(h_.Create("x_defencewait_0"));
    plain->CheckPoint(h_.Create("DefenceWait"));
    EXPECT_FALSE(MoverOn(*early)) << "pack 0 still fights";
    // Without a number there is no pack to ask about, so this runner waits for the event even
    // though pack 1 is already down.
    EXPECT_FALSE(MoverOn(*plain)) << "no number: no wave check";
    EXPECT_TRUE(early->_anim->GetBool("RUN_STOP"));

    gc_->onNextWaveStartEvent.Invoke();
    EXPECT_TRUE(MoverOn(*early));
    EXPECT_TRUE(MoverOn(*plain));
    EXPECT_TRUE(EmojiShown(*early)) << "the next wave brings a smile";
    EXPECT_FALSE(early->_anim->GetBool("RUN_STOP"));
}

TEST_F(CivilHumansTest, ACrateWalkerSwitchesItsLoadBeforeTheAlarmOnlyAndDropsItThen) {
    Civil* civil = Civilian([&](Civil& x) {
        x.RelaxType = Civil::RelaxTypeEnum::WALK;
        x.RelaxWalkType = Civil::RelaxWalkTypeEnum::WALK_CRATE;
        x.AlertType = Civil::AlertTypeEnum::RUN;
        // The two speeds differ so that the mover's speed alone tells whether the civilian walks
        // loaded or unloaded.
        x._speedCrate = 0.7f;
        x._speedRelax = 1.3f;
        x._waypointsContainerRelax = Path({"a", "b"});
        x._waypointsContainerAlert = Path({"r0", "r1"}, {0, 0, 20});
    });
    h_.StepFrames(2);
    ASSERT_TRUE(civil->_carryObjects);
    // The pointer is taken before the alarm, because the crate then leaves the civilian and hangs
    // under human_.
    GameObject* crate = civil->_carryObjects.get();
    civil->CheckPoint(h_.Create("crtoff"));
    EXPECT_FLOAT_EQ(civil->_waypointMover->speed, 1.3f);
    EXPECT_FALSE(crate->activeSelf());
    civil->CheckPoint(h_.Create("CRTON"));
    EXPECT_FLOAT_EQ(civil->_waypointMover->speed, 0.7f);
    EXPECT_TRUE(crate->activeSelf());

    // The crate was switched on again just before, so it is in view when the alarm comes and falls
    // as a body with gravity and a solid collider.
    civil->AttemptStart();
    EXPECT_EQ(crate->transform()->parent(), human_->transform()) << "the shown crate falls";
    EXPECT_TRUE(crate->GetComponent<engine::Rigidbody>()->useGravity());
    EXPECT_FALSE(crate->GetComponent<engine::Collider>()->isTrigger());
    civil->CheckPoint(h_.Create("crton"));
    // If the command were still obeyed, the speed would drop to the crate's 0.7 instead of keeping
    // the run speed.
    EXPECT_FLOAT_EQ(civil->_waypointMover->speed, civil->_alertRunSpeed) << "ignored after the alarm";
}

TEST_F(CivilHumansTest, AtTheAlarmSittersCowerAndRunnersRunTheirAlertPathAfterTheirWait) {
    Civil* sitter = Civilian([&](Civil& x) { x.InRightHands = Civil::ObjectInHandsEnum::PISTOLET; }, {0, 0, 10});
    Civil* runner = Civilian(
        [&](Civil& x) {
            x.AlertType = Civil::AlertTypeEnum::RUN;
            // The runner starts on its first alert point at x = 5 and must cower for 1 s; the
            // other points lie at x = 7 and 9.
            x._alertWaitForRun = 1;
            x._waypointsContainerAlert = Path({"r0", "r1", "r2"}, {5, 0, 10});
        },
        {5, 0, 10});
    h_.StepFrames(2);
    EXPECT_FALSE(sitter->_waypointMover) << "an idle sitter needs no mover";
    // Fetched while the pistol is still the first child of the hand, since the alarm moves it to
    // another parent.
    GameObject* pistol = sitter->_rightHandsCont->transform()->GetChild(0)->gameObject();

    // The alarm goes through the controller's event here, so the test also covers that both
    // civilians listen to it.
    gc_->OnAttemptEvent.Invoke();
    EXPECT_TRUE(sitter->_isAttempt);
    EXPECT_TRUE(sitter->_anim->GetBool("RUN_STOP"));
    EXPECT_EQ(pistol->transform()->parent(), human_->transform()) << "what it holds falls";
    // The mover already holds the alert path while the runner cowers. The wait only delays
    // switching it on.
    EXPECT_EQ(runner->_waypointMover->waypoints.size(), 3u);
    EXPECT_FALSE(MoverOn(*runner)) << "cowers first";
    h_.StepSeconds(1.1f);
    EXPECT_TRUE(MoverOn(*runner));
    EXPECT_FLOAT_EQ(runner->_waypointMover->speed, 2);
    EXPECT_EQ(runner->_anim->GetCurrentAnimatorStateInfo(0).name, "Civil_run_basic");
    h_.StepSeconds(3);
    // At 2 units per second the 3 s are enough to reach the end of the path at x = 9, so passing x
    // = 6 leaves a wide margin.
    EXPECT_GT(runner->transform()->position().x, 6) << "runs toward its alert points";
}

TEST_F(CivilHumansTest, BanditsAimAtTheShelterADefenceRunnerStandsBy) {
    auto prefab = engine::Resources::Load<GameObject>("prebaf/Civil/Shelter");
    GameObject* shelters = h_.Create("shelters", human_);
    auto* near = engine::Object::Instantiate(prefab.get(), shelters->transform())->GetComponent<Shelters>();
    // The shelter is 1 unit from the defender at the origin of x, inside its search radius of 2,
    // while the bystander at x = -6 is 7 units away.
    near->transform()->setPosition({1, 0, 10});
    gc_->Register(engine::Ref<Shelters>(near));
    Civil* defender = Civilian([&](Civil& x) {
        x.AlertType = Civil::AlertTypeEnum::RUN;
        x.ItsDefence = true;
        x._radiusFindShelter = 2;
        x._waypointsContainerAlert = Path({"p0"});
    });
    Civil* bystander = Civilian({}, {-6, 0, 10});
    h_.StepFrames(2);
    const Vector3 shelterAim = near->_forShot->transform()->position();
    // The aim is spread around the shelter's point, so only the distance can be checked; the small
    // addition covers rounding.
    EXPECT_LE((defender->GetTargetForShot() - shelterAim).magnitude(), near->_spreadForShot + 1e-4f);
    // A civilian that is no defender is aimed at exactly, without scatter.
    harness::ExpectNear(bystander->GetTargetForShot(), bystander->_forShotCivil->transform()->position());

    defender->transform()->setPosition({10, 0, 10});  // away from the shelter: its own point, scattered
    const Vector3 own = defender->_forShotCivil->transform()->position();
    // The scatter differs from call to call, so the bound is checked on 20 samples instead of one.
    for (int i = 0; i < 20; ++i) {
        const Vector3 aim = defender->GetTargetForShot();
        EXPECT_LE((aim - own).magnitude(), defender->_spreadForShot + 1e-4f);
        EXPECT_FLOAT_EQ(aim.z, own.z) << "scattered in the x-y plane";
    }
}

TEST_F(CivilHumansTest, APauseFreezesTheWalkAndGivesBackWhatTheMoverHad) {
    Civil* walker = Civilian([&](Civil& x) {
        x.RelaxType = Civil::RelaxTypeEnum::WALK;
        x._waypointsContainerRelax = Path({"a", "b", "c"});
    });
    Civil* stopped = Civilian(
        [&](Civil& x) {
            x.RelaxType = Civil::RelaxTypeEnum::WALK;
            x._waypointsContainerRelax = Path({"a", "b"}, {0, 0, 20});
        },
        {0, 0, 20});
    h_.StepFrames(2);
    // Stopped before the pause begins, so its mover is already off. Ending the pause must restore
    // that state and not simply switch every mover on.
    stopped->CheckPoint(h_.Create("stop"));
    gc_->pause = true;
    h_.StepFrames(2);
    EXPECT_FALSE(MoverOn(*walker));
    // Here a pause disables the animator as a whole, and the end of the pause has to enable it
    // again.
    EXPECT_FALSE(walker->_anim->enabled());
    gc_->pause = false;
    h_.StepFrames(2);
    EXPECT_TRUE(MoverOn(*walker));
    EXPECT_TRUE(walker->_anim->enabled());
    EXPECT_FALSE(MoverOn(*stopped)) << "standing at \"stop\" it stays standing";
}

TEST_F(CivilHumansTest, TheStateHookStartsTheConfiguredPose) {
    struct Case {
        Civil::RelaxTypeEnum relax;
        Civil::RelaxIdleTypeEnum idle;
        Civil::RelaxWalkTypeEnum walk;
        const char* state;
    };
    using R = Civil::RelaxTypeEnum;
    using I = Civil::RelaxIdleTypeEnum;
    using W = Civil::RelaxWalkTypeEnum;
    // Idle cases take their state from the idle type and the walking case from the walk type. The
    // type not in use is given a plain value, so a state chosen from the wrong field would show.
    for (const Case& c : {Case{R::IDLE, I::SAD_3, W::WALK_NORMAL, "Civil_idle_sad_3"},
                          Case{R::IDLE, I::HELP_ME, W::WALK_NORMAL, "Civil_help_me"},
                          Case{R::WALK, I::IDLE, W::WALK_SAD, "Civil_walk_sad"},
                          Case{R::IDLE, I::TALK, W::WALK_NORMAL, "Civil_talk_1"}}) {
        Civil* civil = Civilian([&](Civil& x) {
            x.RelaxType = c.relax;
            x.RelaxIdleType = c.idle;
            x.RelaxWalkType = c.walk;
            // The idle civilians get a path as well, which keeps one set-up for all cases. The
            // walker needs it, because its set-up stops with an error otherwise.
            x._waypointsContainerRelax = Path({"a", "b"});
        });
        h_.StepFrames(3);
        EXPECT_EQ(civil->_anim->GetCurrentAnimatorStateInfo(0).name, c.state);
        civil->gameObject()->SetActive(false);
    }
}

TEST_F(CivilHumansTest, AWonLevelStopsTheWalkersAndCelebratesWithinFourTenths) {
    Civil* civil = Civilian([&](Civil& x) {
        x.RelaxType = Civil::RelaxTypeEnum::WALK;
        x._waypointsContainerRelax = Path({"a", "b", "c"});
    });
    h_.StepFrames(2);
    civil->SetWin();
    // The celebration may start with a delay of up to 0.4 s, so the check comes just after that
    // limit and does not look at the moment before.
    h_.StepSeconds(0.45f);
    EXPECT_FALSE(MoverOn(*civil));
    EXPECT_TRUE(civil->_anim->GetBool("WIN"));
    EXPECT_TRUE(civil->_healBar->transform()->Find("Talk_finish")->gameObject()->activeSelf());
}

TEST_F(CivilHumansTest, AWalkerWithoutARelaxPathStopsItsSetUpWithTheError) {
    // The capture has to exist before the civilian is spawned, since the error is raised during
    // its set-up.
    engine::LogCapture log;
    Civil* civil = Civilian([&](Civil& x) { x.RelaxType = Civil::RelaxTypeEnum::WALK; });
    h_.StepFrames(2);
    // Exactly one message after two frames means that the failed set-up is not repeated on the
    // next frame.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Контейнер c точками движения не заполнен !"), 1);
    EXPECT_TRUE(civil->_isInit);
    // The civilian counts as set up although it stopped early, but its mover was never
    // initialised. Code that needs the mover must therefore check the mover's own flag and not the
    // civilian's.
    EXPECT_FALSE(civil->_waypointMover->isInit);
}

}  // namespace
