// The super-headshot mark and the props that answer a shot or a blast: the movers' speeds and
// pauses from the counters (one table), where each mover keeps the mark, the cross marker's
// show, hit and blast, the animated prop's repeat count and the effect prop's once-a-frame start.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/SuperHeadShot/MoveLogic/CircleLogicMoving.h"
#include "game/weapons/SuperHeadShot/MoveLogic/ReflectionLogicMoving.h"
#include "game/weapons/SuperHeadShot/MoveLogic/TweenLogicMove.h"
#include "game/weapons/SuperHeadShot/SuperHeadSchemes.h"
#include "game/weapons/SuperHeadShot/SuperHeadShotLogic.h"
#include "game/weapons/traps/AnimationOnBullerOrExprosive.h"
#include "game/weapons/traps/EffectOnBullerOrExprosive.h"
#include "game/weapons/traps/KrestikTraps.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

using engine::GameObject;
using engine::Vector3;
using engine::io::Prefs;
using Kind = SuperHeadShotLogic::LogicTypeEnum;
using Cause = TrapsActivation::TrapsActivationTypeEnum;

namespace {

// Marks are built in code for a chosen kind and followed through their moving child's local
// position, frame by frame. The hit counters in Prefs set a mover's speed or pause while Mark sets
// it up, so a test writes a counter before it calls Mark. The marker tests build on the same
// temporary folder and harness and add enemies whose distance shows or hides a cross. The last
// test leaves the marks aside and drives two props through the same activation call with a cause.
class Marks : public ::testing::Test {
protected:
    harness::TempFolder folder_;
    // The harness is built on the folder's path, so folder_ must stay declared above it: members
    // are made in that order and destroyed in reverse, which keeps the folder until the harness is
    // gone.
    harness::Harness h_{folder_.path()};

    // A mark as the template has it: a root sphere of radius `r` and a moving child.
    SuperHeadShotLogic* Mark(float r, Kind kind) {
        GameObject* root = h_.Create("Super_headshot");
        root->AddComponent<engine::SphereCollider>()->setRadius(r);
        GameObject* move = h_.Create("move", root);
        auto* mark = root->AddComponent<SuperHeadShotLogic>();
        // The moving child has to be set before Init, which creates the mover that will drive it.
        mark->_moveObject = move->transform();
        mark->Init(kind);
        return mark;
    }
    // Distance from the root in its local xy plane; z is left out because the movers are measured
    // on a flat circle.
    static float Flat(const engine::Transform* t) { return std::hypot(t->localPosition().x, t->localPosition().y); }
};

TEST_F(Marks, SpeedsAndPausesFollowTheCounters) {
    struct Case {
        int hits;
        float bounce, pause;
    };
    // The bounce speeds fit 0.5 plus 0.2 for every 5 hits: 65 hits give 0.5 + 13 × 0.2 = 3.1, and
    // 500 hits give no more. The pause is still 1.1 s at 5 hits, 0.9 s at 10, and 0.3 s at both 65
    // and 500.
    for (auto [hits, bounce, pause] : {Case{0, 0.5f, 1.1f}, Case{5, 0.7f, 1.1f}, Case{10, 0.9f, 0.9f},
                                       Case{65, 3.1f, 0.3f}, Case{500, 3.1f, 0.3f}}) {
        Prefs::SetInt("SuperHeadshotReflection", hits);
        Prefs::SetInt("SuperHeadshotTweenjump", hits);
        // The cast gives null if Init made another kind of mover. No frame is stepped, so the
        // speed must already be set when Mark returns.
        auto* bouncer = dynamic_cast<ReflectionLogicMoving*>(Mark(1, Kind::Reflection)->MoveLogic());
        ASSERT_NE(bouncer, nullptr);
        EXPECT_NEAR(bouncer->_moveSpeed, bounce, 1e-5f) << hits;
        // The kind is looked up from the mover's own object, not from the mark's root.
        EXPECT_EQ(SuperHeadShotLogic::KindOf(bouncer->gameObject()), Kind::Reflection) << "what the shot reads";
        auto* jumper = dynamic_cast<TweenLogicMove*>(Mark(1, Kind::TweenJump)->MoveLogic());
        ASSERT_NE(jumper, nullptr);
        EXPECT_NEAR(jumper->_waitTime, pause, 1e-5f) << hits;
        // The random wait serves the first pause only; once set up, the jumper keeps the counter's
        // pause.
        EXPECT_FALSE(jumper->_randomizeWaitTime);
    }
}

TEST_F(Marks, EachMoverKeepsTheMarkWhereItBelongs) {
    // Idle: 0.35 inside R, and there it stays.
    SuperHeadShotLogic* idle = Mark(1.5f, Kind::Idle);
    h_.StepFrames(30);
    // 1.5 - 0.35 = 1.15, measured after half a second.
    EXPECT_NEAR(Flat(idle->_moveObject.get()), 1.15f, 1e-4f);

    // Circle: an orbit of 0.4 to 0.5 whatever R is.
    for (float r : {0.6f, 5.0f}) {
        // The same band is expected at R = 0.6 and at R = 5, which shows that the orbit does not
        // scale with the sphere.
        SuperHeadShotLogic* circle = Mark(r, Kind::Circle);
        h_.StepFrames(20);
        EXPECT_GE(Flat(circle->_moveObject.get()), 0.4f - 1e-4f) << r;
        EXPECT_LE(Flat(circle->_moveObject.get()), 0.5f + 1e-4f) << r;
    }

    // Reflection: inside R at the end of every frame.
    Prefs::SetInt("SuperHeadshotReflection", 65);  // fast, to bounce often
    SuperHeadShotLogic* bouncer = Mark(0.6f, Kind::Reflection);
    // 600 frames are 10 s. At speed 3.1 a mark crosses the 1.2 wide circle many times, and the
    // check after each frame would catch a bounce that left it outside even once.
    for (int f = 0; f < 600; ++f) {
        h_.StepFrames(1);
        ASSERT_LE(Flat(bouncer->_moveObject.get()), 0.6f + 1e-4f) << f;
    }
}

TEST_F(Marks, AHeadOnBounceLeavesWithinThirtyDegreesOfTheReflection) {
    SuperHeadShotLogic* mark = Mark(1, Kind::Reflection);
    auto* bouncer = dynamic_cast<ReflectionLogicMoving*>(mark->MoveLogic());
    // The bounce has a random part, so the limit is tried on 50 draws.
    for (int i = 0; i < 50; ++i) {
        // Put back on each pass so that every bounce comes from the centre straight along +x,
        // which makes the exact reflection (-1, 0).
        bouncer->_previousPosition = {0, 0};
        bouncer->BounceFromCircle({1, 0});
        const engine::Vector2 d = bouncer->_currentDirection;
        // With x negated, the angle is measured from that reflection: (-1, 0) gives 0 and (-0.866,
        // 0.5) gives 30 degrees.
        const float off = std::fabs(std::atan2(d.y, -d.x)) * 180 / 3.14159265f;
        EXPECT_LE(off, 30.01f) << i;
        // The direction must stay a unit vector, or each bounce would change the mark's speed.
        EXPECT_NEAR(d.magnitude(), 1, 1e-4f);
    }
}

TEST_F(Marks, TheJumpersFirstPauseIsRandomAndPulsesNothingThenTheCounterPauseHolds) {
    Prefs::SetInt("SuperHeadshotTweenjump", 10);  // 0.9 s between jumps
    SuperHeadShotLogic* mark = Mark(1, Kind::TweenJump);
    engine::Transform* m = mark->_moveObject.get();
    // The first pause was drawn before the set-up: between 0.5 and 2 s, no scale pulse.
    float first = -1;
    engine::Vector3 start = m->localPosition();
    // 150 frames are 2.5 s, past the longest first pause. If the mark never moves, `first` stays
    // -1 and the lower bound below fails.
    for (int f = 1; f <= 150 && first < 0; ++f) {
        h_.StepFrames(1);
        // The scale has to be 1 for as long as the mark rests at its start; on the frame in which
        // it first moves, the value is compared with itself.
        EXPECT_FLOAT_EQ(m->localScale().x, m->localPosition() == start ? 1.0f : m->localScale().x);
        if (m->localPosition() != start) first = static_cast<float>(f) / 60;
    }
    EXPECT_GE(first, 0.5f);
    // The extra 0.05 s is three frames of slack for seeing the move after it has begun.
    EXPECT_LE(first, 2.05f);
    // Then jumps of 0.5 s, each 0.9 s after the last ended, landing on the circle.
    h_.StepSeconds(0.5f);
    EXPECT_NEAR(Flat(m), 1, 1e-3f);
    const engine::Vector3 landed = m->localPosition();
    // 0.85 s is just inside the 0.9 s pause, so the mark still rests; the 0.1 s after it passes
    // the end of the pause and the next jump is under way.
    h_.StepSeconds(0.85f);
    EXPECT_EQ(m->localPosition(), landed);
    h_.StepSeconds(0.1f);
    EXPECT_NE(m->localPosition(), landed);
}

TEST_F(Marks, TheRotationsAreBuiltWithAddAsOneTable) {
    const SuperHeadSchemes& first = StaticSetting::SuperHeadSchemesFirstRotation();
    const SuperHeadSchemes& full = StaticSetting::SuperHeadSchemesFullRotation();
    EXPECT_EQ(first.Count(), 3);
    EXPECT_EQ(full.Count(), 29);
    EXPECT_EQ((*first.AllSсhems)[0].Data, (std::vector<Kind>{Kind::Idle, Kind::Reflection}));
    EXPECT_EQ(StaticSetting::SuperHeadSchemesFull()[2], (std::vector<int>{1, 1, 1})) << "the number view follows";
    SuperHeadSchemes fresh;
    // The list does not exist until the first Add, so an untouched object has to be told from an
    // empty list.
    EXPECT_FALSE(fresh.AllSсhems.has_value());
    fresh.Add({Kind::Circle});
    EXPECT_EQ(fresh.Count(), 1);
}

// Adds to the marks a cross marker at the origin with a single listed enemy, whose distance
// against the look distance decides whether the cross is shown.
class Markers : public Marks {
protected:
    KrestikTraps* Cross(float lookDistance, Vector3 enemyAt) {
        GameObject* enemy = h_.Create("enemy");
        enemy->transform()->setPosition(enemyAt);
        Human* human = enemy->AddComponent<Human>();
        GameObject* root = h_.Create("Krestik");
        // Kept inactive while the fields are filled: enabling the marker already sets the cross's
        // scale, so its child, distance and enemy must be in place by then.
        root->SetActive(false);
        root->AddComponent<engine::SphereCollider>()->setRadius(0.6f);
        GameObject* move = h_.Create("move", root);
        GameObject* cross = h_.Create("cross", move);
        auto* k = root->AddComponent<KrestikTraps>();
        k->_moveObject = move->transform();
        k->_visualObj = cross;
        k->_lookDistance = lookDistance;
        k->HumansLookDistance.emplace_back(human);
        // Both causes are listed, so a call that has no effect in these tests is stopped by the
        // cross being hidden and not by its cause.
        k->_activateOnType = {Cause::bullet, Cause::explosiv};
        root->SetActive(true);
        return k;
    }
};

TEST_F(Markers, ACrossShotWhileShrunkDoesNothingShownItGoesTwoSecondsLaterABlastSilently) {
    // The enemy is 20 away and the look distance is 5, so the cross stays shrunk; the next one has
    // its enemy at 1 and is shown.
    KrestikTraps* far = Cross(5, {20, 0, 0});
    EXPECT_NE(far->LogicType(), Kind::Idle) << "a cross marker always moves";
    EXPECT_TRUE(far->_isHide);
    EXPECT_EQ(far->_visualObj->transform()->localScale(), Vector3::zero()) << "hidden at once when enabled";
    far->ActivateTrap(Cause::bullet);
    // The ignored shot must not use up the guard against a second activation, or a later shot at
    // the shown cross would be lost.
    EXPECT_FALSE(far->_doubleActivationFix);
    // Longer than the 2 s a hit marker takes to go, so a removal started by mistake would show
    // here.
    h_.StepSeconds(2.5f);
    EXPECT_NE(h_.Find("Krestik"), nullptr) << "a shrunk cross is not there to be shot";
    // Removed so that the lookups by name below can only find the second marker.
    engine::Object::Destroy(far->gameObject());
    h_.StepFrames(1);

    KrestikTraps* near = Cross(5, {1, 0, 0});
    // A third of a second for the marker to measure its enemy's distance and bring the cross out.
    h_.StepFrames(20);
    EXPECT_FALSE(near->_isHide);
    near->ActivateTrap(Cause::bullet);
    // The cross disappears at once while the root lives on; the checks at 1.9 s and 2.1 s enclose
    // the moment when the root goes.
    EXPECT_FALSE(near->_visualObj->activeSelf());
    EXPECT_NE(h_.Find("superPricelVFX(Clone)"), nullptr);
    h_.StepSeconds(1.9f);
    EXPECT_NE(h_.Find("Krestik"), nullptr);
    h_.StepSeconds(0.2f);
    EXPECT_EQ(h_.Find("Krestik"), nullptr);

    KrestikTraps* blasted = Cross(5, {1, 0, 0});
    h_.StepFrames(20);
    blasted->ActivateTrap(Cause::explosiv);
    // This also relies on the earlier shot's effect having ended by now, since the lookup goes by
    // name.
    EXPECT_EQ(h_.Find("superPricelVFX(Clone)"), nullptr) << "a blast removes it silently";
    EXPECT_FALSE(blasted->_visualObj->activeSelf());
}

TEST_F(Markers, AnAnimatedPropCountsItsRepeatsAndAnEffectPropStartsOnceAFrame) {
    auto controller = engine::Resources::Load<engine::AnimatorController>("anim/AnimatedProp");
    ASSERT_TRUE(controller);
    GameObject* prop = h_.Create("prop");
    prop->SetActive(false);
    prop->AddComponent<engine::Animator>()->controller = controller.get();
    auto* anim = prop->AddComponent<AnimationOnBullerOrExprosive>();
    anim->_activateOnType = {Cause::bullet};
    anim->_countRepeat = 2;
    prop->SetActive(true);
    h_.StepFrames(1);
    // The explosive cause is tried first, while nothing is playing, so a wrong start would show at
    // once.
    anim->ActivateTrap(Cause::explosiv);
    EXPECT_FALSE(anim->_isPlaying) << "not a listed cause";
    anim->ActivateTrap(Cause::bullet);
    EXPECT_EQ(prop->GetComponent<engine::Animator>()->GetInteger("repeatCount"), 2);
    std::vector<int> counts;
    int last = 2;
    // The limit of 360 frames, or 6 s, ends the loop even if the animation never stops.
    for (int f = 0; f < 60 * 6 && anim->_isPlaying; ++f) {
        h_.StepFrames(1);
        const int now = prop->GetComponent<engine::Animator>()->GetInteger("repeatCount");
        // Only changes are recorded, so the list shows the order of the countdown and not how long
        // each cycle took.
        if (now != last) counts.push_back(now);
        last = now;
    }
    // From 2 the counter goes to 1 and then 0, one step at each repeat; the cycle at 0 is the
    // last, which makes three in all.
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));
    EXPECT_FALSE(anim->_isPlaying) << "stopped at the third cycle";

    GameObject* effectProp = h_.Create("effectProp");
    effectProp->SetActive(false);
    GameObject* sparks = h_.Create("sparks", effectProp);
    auto* ps = sparks->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    auto* effect = effectProp->AddComponent<EffectOnBullerOrExprosive>();
    effect->_activateOnType = {Cause::explosiv};
    effect->_effectConteyner.push_back({sparks, true, false});
    effectProp->SetActive(true);
    // The prop switches its effect off when it is enabled, so the sparks cannot show before a
    // blast.
    EXPECT_FALSE(sparks->activeSelf());
    for (int collider = 0; collider < 3; ++collider)
        effect->ActivateTrap(Cause::explosiv);  // one blast, three colliders
    EXPECT_TRUE(ps->isPlaying());
    // The entry leaves the list when it starts, so the second and third calls find nothing to
    // start again.
    EXPECT_TRUE(effect->_effectConteyner.empty()) << "a looping entry starts once";
    EXPECT_FALSE(ps->main.loop) << "the entry's flag leaves its systems alone";
}

}  // namespace
