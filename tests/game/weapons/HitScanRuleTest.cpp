// The hit-scan rule of the bonus weapons: the ignore filter, pass-through and stop, the one impact
// effect and its blood, the per-weapon switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/content/Resources.h"
#include "game/campaign/KillWindowsController.h"
#include "game/weapons/Weapon/HitScanRule.h"
#include "game/weapons/collectebles/CollectebleObject.h"
#include "tests/game/campaign/HumanFixture.h"

namespace {

// A stand-in barrel: counts the shot that reaches it by name.
class BarrelProbe : public engine::Component {
public:
    int shots = 0;
    void startExolosiv() { ++shots; }
    static void Bind(engine::ClassInfo<BarrelProbe>& c) { c.Method("startExolosiv", &BarrelProbe::startExolosiv); }
};

int ImpactEffects() {
    int count = 0;
    for (auto* t : engine::Object::FindObjectsOfType<engine::Transform>())
        if (t->gameObject()->name().starts_with("Bullet_Explosion_Fire")) ++count;
    return count;
}

engine::RaycastHit HitNamed(engine::GameObject* object) {
    engine::RaycastHit hit;
    hit.collider = object->GetComponent<engine::Collider>();
    return hit;
}

}  // namespace

ENGINE_REGISTER_CLASS(BarrelProbe)

TEST(HitScanRules, TheIgnoreFilterSkipsMarkersZonesWeaponsAndLooseHats) {
    harness::Harness harness;
    struct Case {
        const char* name;
        const char* tag;
        bool ignored, ignoredWithBullets;
    };
    for (auto [name, tag, ignored, withBullets] :
         {Case{"collider", "Untagged", true, true}, Case{"wall_collider", "Untagged", false, false},
          Case{"killBoxExplosiv_2", "Untagged", true, true}, Case{"saveArea", "Untagged", true, true},
          Case{"Escape_Zone", "Untagged", true, true}, Case{"Riffle_3", "Untagged", true, true},
          Case{"Revolver_L", "Untagged", true, true}, Case{"Hat_Mesh", "human", false, false},
          Case{"Hat_Mesh", "Untagged", true, true}, Case{"Bullet(Clone)", "Untagged", false, true},
          Case{"barrel", "explosiv", false, false}}) {
        engine::GameObject* object = harness.Create(name);
        object->setTag(tag);
        object->AddComponent<engine::BoxCollider>();
        EXPECT_EQ(HitScanRule::IsIgnoredHit(HitNamed(object)), ignored) << name << " " << tag;
        EXPECT_EQ(HitScanRule::IsIgnoredHit(HitNamed(object), true), withBullets) << name << " " << tag;
    }
}

// The filter keeps what it derived from a name and tag on the object; a rename or a new tag after
// the object was first hit must be read afresh.
TEST(HitScanRules, ARenamedOrRetaggedObjectIsJudgedByItsNewNameAndTag) {
    harness::Harness harness;
    engine::GameObject* object = harness.Create("wall");
    object->AddComponent<engine::BoxCollider>();
    EXPECT_FALSE(HitScanRule::IsIgnoredHit(HitNamed(object)));
    object->setName("Riffle_2");
    EXPECT_TRUE(HitScanRule::IsIgnoredHit(HitNamed(object)));
    object->setName("Hat_1");
    object->setTag("human");
    EXPECT_FALSE(HitScanRule::IsIgnoredHit(HitNamed(object)));
    object->setTag("Untagged");
    EXPECT_TRUE(HitScanRule::IsIgnoredHit(HitNamed(object))) << "a hat that lost its wearer";
    // Through a component, as game code renames its own object.
    object->GetComponent<engine::BoxCollider>()->setName("wall");
    EXPECT_FALSE(HitScanRule::IsIgnoredHit(HitNamed(object)));
}

class HitScanLevel : public HumanLevel {
protected:
    // A box on the shot's line at z.
    engine::GameObject* Box(const char* name, const char* tag, float z, bool body = false) {
        engine::GameObject* o = harness_.Create(name);
        o->setTag(tag);
        o->transform()->setPosition({0, 1.2f, z});
        o->AddComponent<engine::BoxCollider>()->setSize({1, 1, 0.2f});
        if (body) o->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
        return o;
    }

    bool Shoot(const HitScanShot& flags = {}) {
        HitScanShot shot = flags;
        shot.origin = {0, 1.2f, -15};
        shot.direction = {0, 0, 1};
        shot.gunPos = shot.origin;
        shot.damage = 40;
        harness_.StepFrames(1);  // the colliders are synced
        const bool counts = HitScanRule::ResolveShot(shot, pending_);
        return counts;
    }

    engine::Ref<engine::GameObject> pending_;
};

TEST_F(HitScanLevel, BodiesAndBarrelsPassTheShotOnAndWallsStopIt) {
    struct Case {
        const char* front;  // what stands nearest, at z = -5 ("" for nothing)
        const char* frontTag;
        bool secondHurt;  // the soldier behind takes damage
        int effects;      // impact effects made by the shot
        bool counts;
    };
    for (auto [front, frontTag, secondHurt, effects, counts] :
         {Case{"", "", true, 1, true}, Case{"barrel", "explosiv", true, 1, true},
          Case{"wall", "Untagged", false, 1, false}, Case{"collider", "Untagged", true, 1, true},
          // an earlier shot's tracer still in flight: not seen at all, the soldier gets the effect
          Case{"Bullet(Clone)", "Untagged", true, 1, true}}) {
        SCOPED_TRACE(front);
        harness_.StepFrames(1);
        for (auto* h : engine::Object::FindObjectsOfType<Human>()) engine::Object::Destroy(h->gameObject());
        for (auto* p : engine::Object::FindObjectsOfType<BarrelProbe>()) engine::Object::Destroy(p->gameObject());
        for (const char* n : {"wall", "collider", "Bullet(Clone)"})
            if (auto* o = engine::GameObject::Find(n)) engine::Object::Destroy(o);
        harness_.StepSeconds(1.5f);  // earlier effects are gone
        ASSERT_EQ(ImpactEffects(), 0);
        Human* first = Spawn("prebaf/Human/Bandit", {0, 0, 0});
        Human* second = Spawn("prebaf/Human/Bandit", {0, 0, 4});
        BarrelProbe* barrel = nullptr;
        if (*front != 0) {
            engine::GameObject* o = Box(front, frontTag, -5);
            if (std::string(front) == "barrel") barrel = o->AddComponent<BarrelProbe>();
        }
        harness_.StepFrames(2);
        const int before1 = first->CurrHP(), before2 = second->CurrHP();
        const bool wallInFront = std::string(front) == "wall";
        EXPECT_EQ(Shoot(), counts);
        EXPECT_EQ(first->CurrHP() < before1, !wallInFront);
        EXPECT_EQ(second->CurrHP() < before2, secondHurt);
        if (barrel != nullptr) {
            EXPECT_EQ(barrel->shots, 1);
        }
        // An ignored nearest hit makes no effect at all; otherwise exactly one, whose blood was used.
        harness_.StepFrames(1);
        EXPECT_EQ(ImpactEffects(), std::string(front) == "collider" ? 0 : effects);
        // The first body's blood consumes the effect (the barrel's too); a wall's keeps waiting.
        EXPECT_EQ(static_cast<bool>(pending_), wallInFront);
    }
}

TEST_F(HitScanLevel, CollectiblesReactOnlyWhereTheWeaponSaysAndStopTheShotEitherWay) {
    auto* bird = Box("bird", "collectebles", -5)->AddComponent<CollectebleObject>();
    Human* behind = Spawn("prebaf/Human/Bandit", {0, 0, 0});
    harness_.StepFrames(2);
    const int hp = behind->CurrHP();
    HitScanShot gatling;
    gatling.hitsCollectibles = true;
    EXPECT_FALSE(Shoot(gatling));
    EXPECT_TRUE(bird->_isHit);
    bird->_isHit = false;
    HitScanShot firstPerson;
    firstPerson.hitsGrenades = true;
    EXPECT_FALSE(Shoot(firstPerson));
    EXPECT_FALSE(bird->_isHit) << "first-person shots only stop at collectibles";
    EXPECT_EQ(behind->CurrHP(), hp);
}

namespace {

// A soldier on the run whom one hit kills.
class RunningSoldier : public Human {
public:
    void Start() override {}
    bool IsRun() override { return true; }
    void addDamage(const engine::RaycastHit&, engine::Vector3, int, bool, bool, bool) override { IsDead() = true; }
    static void Bind(engine::ClassInfo<RunningSoldier>& c) { c.Base<Human>(); }
};

}  // namespace

TEST_F(HitScanLevel, OnlyFirstPersonShotsLabelARunningSoldierKilled) {
    auto labels = engine::Resources::Load<engine::GameObject>("prebaf/Level/KillWindows");
    ASSERT_TRUE(labels);
    auto* controller = engine::Object::Instantiate(labels.get())->GetComponent<KillWindowsController>();
    for (bool firstPerson : {false, true}) {
        SCOPED_TRACE(firstPerson);
        harness_.StepSeconds(3);  // earlier labels are done
        controller->_queue.clear();
        controller->_currShow = {};
        engine::GameObject* runner = Box("runner", "human", 0);
        runner->AddComponent<RunningSoldier>();
        HitScanShot shot;
        shot.marksRunningKills = firstPerson;
        EXPECT_TRUE(Shoot(shot));
        const bool labelled = !controller->_queue.empty() || !controller->_currShow.TextEvent.empty();
        EXPECT_EQ(labelled, firstPerson);
        engine::Object::Destroy(runner);
    }
}

TEST_F(HitScanLevel, AWornHatIsAHeadshotDoubledInGatlingAndPistolLevelsAndAHitSoldierRestsAFifthOfASecond) {
    struct Case {
        GameController::GameTypes type;
        float height;  // of the shot's line: 1.9 the worn hat, 1.2 the chest
        int lost;      // hit points the one shot takes
    };
    using T = GameController::GameTypes;
    for (auto [type, height, lost] : {Case{T::Gatling, 1.9f, 40}, Case{T::Pistol, 1.9f, 40}, Case{T::Bonus, 1.9f, 20},
                                      Case{T::Gatling, 1.2f, 20}}) {
        SCOPED_TRACE(static_cast<int>(type));
        SCOPED_TRACE(height);
        gc_->gameType = type;
        Human* bandit = Spawn("prebaf/Human/Bandit", {0, 0, 0});
        harness_.StepSeconds(0.5f);
        HitScanShot shot;
        shot.origin = shot.gunPos = {0, height, -15};
        shot.direction = {0, 0, 1};
        shot.damage = 20;
        const int hp = bandit->CurrHP();
        ASSERT_GT(hp, 2 * lost) << "the shots must not kill";
        HitScanRule::ResolveShot(shot, pending_);
        EXPECT_EQ(hp - bandit->CurrHP(), lost);
        harness_.StepSeconds(0.1f);
        HitScanRule::ResolveShot(shot, pending_);
        EXPECT_EQ(hp - bandit->CurrHP(), lost) << "a second shot 0.1 s later hurts nothing";
        harness_.StepSeconds(0.2f);
        shot.origin.y = 1.2f;  // the hat has flown off a head hit: the chest now
        HitScanRule::ResolveShot(shot, pending_);
        EXPECT_EQ(hp - bandit->CurrHP(), lost + 20) << "0.3 s after the first it hurts again";
        engine::Object::Destroy(bandit->gameObject());
        harness_.StepFrames(1);
    }
}
