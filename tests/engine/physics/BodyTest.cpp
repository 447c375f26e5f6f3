/*
 * Builds small scenes of colliders and rigid bodies, steps them, and compares motion and contact
 * callbacks with values worked out by hand. Make and Body from the fixture place the objects, and
 * ContactLog components write their callbacks into one shared journal, which tests clear once the
 * scene stands. Where a formula needs the elapsed time, a StepCounter supplies the number of fixed
 * steps that really ran, so it has to be added just before the stretch being measured.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Ragdoll.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace physicstest {
namespace {

TEST_F(PhysicsTest, TriggerStayRepeatsEachStepAndExitFiresOnce) {
    // A kinematic body carried through a static trigger by its transform.
    auto* zone = Make<BoxCollider>("zone", {0, 0, 0});
    zone->setIsTrigger(true);
    auto* zoneLog = zone->gameObject()->AddComponent<ContactLog>();
    Rigidbody* hero = Body("hero", {0, 0, -3}, true);
    hero->gameObject()->AddComponent<ContactLog>();
    ContactLog::Clear();
    Steps(2);
    EXPECT_TRUE(ContactLog::Lines().empty());
    // Added just before the move, so it counts only steps taken with the hero inside.
    auto* counter = zone->gameObject()->AddComponent<StepCounter>();
    hero->transform()->setPosition({0, 0, 0});
    Steps(5);
    const int inside = counter->steps;
    ASSERT_GE(inside, 3);
    EXPECT_EQ(zoneLog->Count("TriggerEnter:hero"), 1);
    // The first step inside gives Enter and each later one gives Stay: five steps make one Enter
    // and four Stays.
    EXPECT_EQ(zoneLog->Count("TriggerStay:hero"), inside - 1);
    // The journal keeps call order across objects, so this also fixes that the zone hears of the
    // contact before the hero.
    EXPECT_EQ(ContactLog::Lines().front(), "zone.TriggerEnter:hero");
    EXPECT_EQ(ContactLog::Lines()[1], "hero.TriggerEnter:zone");
    hero->transform()->setPosition({0, 0, 3});
    Steps(3);
    EXPECT_EQ(zoneLog->Count("TriggerExit:hero"), 1);
    // Unchanged from before: the step that reports Exit does not report Stay as well.
    EXPECT_EQ(zoneLog->Count("TriggerStay:hero"), inside - 1);
}

TEST_F(PhysicsTest, TriggerMovedByTransformMeetsBodiesButNotStaticColliders) {
    auto* bullet = Make<SphereCollider>("bullet", {0, 0, -5});
    bullet->setIsTrigger(true);
    auto* log = bullet->gameObject()->AddComponent<ContactLog>();
    Body("bot", {0, 0, 0}, true);
    // Overlaps the bullet's new place just as the bot does, but has no Rigidbody, which is the
    // only difference that matters here.
    Make<BoxCollider>("wallcollider", {0, 0, 0.2f});
    ContactLog::Clear();
    bullet->transform()->setPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(log->Count("TriggerEnter:bot"), 1);
    // Two colliders without a body never report to each other.
    EXPECT_EQ(log->Count("TriggerEnter:wallcollider"), 0);
}

TEST_F(PhysicsTest, LayerMatrixKeepsIgnoredLayersApart) {
    auto* zone = Make<BoxCollider>("zone", {0, 0, 0});
    zone->setIsTrigger(true);
    zone->gameObject()->setLayer(10);
    auto* log = zone->gameObject()->AddComponent<ContactLog>();
    Rigidbody* ghost = Body("ghost", {0, 0, 0}, true);
    ghost->gameObject()->setLayer(11);
    Physics::IgnoreLayerCollision(10, 11);
    // Asked with the layers swapped, since the setting belongs to the pair and not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 10));
    EXPECT_FALSE(Physics::GetLayerCollisionMask(10).Contains(11));
    ContactLog::Clear();
    Steps(2);
    EXPECT_EQ(log->Count("TriggerEnter:ghost"), 0);
    Physics::IgnoreLayerCollision(10, 11, false);
    // The ghost has not moved, so a change of layer alone must be enough for the overlap to be
    // reported.
    ghost->gameObject()->setLayer(12);
    Steps(2);
    EXPECT_EQ(log->Count("TriggerEnter:ghost"), 1);
}

TEST_F(PhysicsTest, FallingBodyLandsWithAnUpwardContactNormal) {
    auto* ground = Make<BoxCollider>("ground", {0, -0.5f, 0});
    ground->setSize({20, 1, 20});
    Rigidbody* ball = Make<SphereCollider>("ball", {0, 2, 0})->gameObject()->AddComponent<Rigidbody>();
    auto* log = ball->gameObject()->AddComponent<ContactLog>();
    ContactLog::Clear();
    // The ball's underside starts 1.5 m up and lands after about 0.55 s, some 28 steps. The rest
    // of the 2 s lets it settle.
    Steps(100);
    // Still one entry after lying on the ground for many steps: Enter marks the start of a
    // contact, not its duration.
    ASSERT_EQ(log->Count("CollisionEnter:ground"), 1);
    const Collision& hit = ContactLog::Collisions().front();
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
    // In the ball's own record the object named is the other side of the contact.
    EXPECT_EQ(hit.gameObject()->name(), "ground");
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    // The static side hears it too.
    EXPECT_EQ(std::count(ContactLog::Lines().begin(), ContactLog::Lines().end(), "ball.CollisionEnter:ground"), 1);
}

TEST_F(PhysicsTest, RelativeVelocityIsTheSpeedAtContact) {
    // A ball dropped onto the ground from rest: sqrt(2 g h) when it lands.
    struct Case {
        float fall;   // metres from rest to touching
        float speed;  // m/s at contact
    };
    // With g = 9.81, a fall of 1.5 m gives sqrt(2 * 9.81 * 1.5) = 5.42 m/s. One step of 0.02 s
    // adds about 0.2 m/s, so the tolerance of 0.25 covers a landing that falls between two steps.
    for (const Case c : {Case{1.5f, 5.42f}, Case{0.5f, 3.13f}, Case{4.0f, 8.86f}}) {
        World::Reset();
        auto* ground = Make<BoxCollider>("ground", {0, -0.5f, 0});
        ground->setSize({20, 1, 20});
        // The radius of 0.5 is added so that the underside, not the centre, starts at the height
        // of the fall.
        Rigidbody* ball = Make<SphereCollider>("ball", {0, 0.5f + c.fall, 0})->gameObject()->AddComponent<Rigidbody>();
        ball->gameObject()->AddComponent<ContactLog>();
        ContactLog::Clear();
        Steps(150);
        ASSERT_FALSE(ContactLog::Collisions().empty()) << c.fall;
        const Collision& hit = ContactLog::Collisions().front();
        // The ground stands still, the ball fell: the ground comes up at the ball.
        EXPECT_NEAR(hit.relativeVelocity.y, c.speed, 0.25f) << "fall " << c.fall << " m";
        EXPECT_NEAR(hit.relativeVelocity.x, 0.0f, 1e-3f) << c.fall;
    }
}

TEST_F(PhysicsTest, GravityVelocityAndKinematicSwitches) {
    Physics::setGravity({0, -20, 0});
    Rigidbody* rb = Body("crate", {0, 10, 0});
    auto* counter = rb->gameObject()->AddComponent<StepCounter>();
    Steps(50);
    const float t = counter->steps * kStep;
    EXPECT_NEAR(rb->velocity().y, -20.0f * t, 1e-3f);
    // The fall is half of 20 t², so 10 m at t = 1, where the tolerance grows to 0.6 m. Motion
    // summed in steps strays from the smooth curve more as the fall gets longer.
    EXPECT_NEAR(rb->transform()->position().y, 10 - 10 * t * t, 0.1f + 0.05f * 10 * t * t);
    rb->setUseGravity(false);
    // Replaces the whole velocity, so the speed gained by falling is gone and y should stay at 0.
    rb->setVelocity({1, 0, 0});
    Steps(50);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-4f);
    rb->setIsKinematic(true);
    const Vector3 held = rb->transform()->position();
    // A kinematic body takes no push, even from an impulse this large.
    rb->AddForce({0, 1000, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_EQ(rb->transform()->position(), held);
    World::Reset();
    // The reset also restores default gravity, so a test that changes it does not affect the next.
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

TEST_F(PhysicsTest, ImpulsesForcesAndTorqueImpulses) {
    Physics::setGravity({0, 0, 0});
    Rigidbody* a = Body("a", {0, 0, 0});
    Rigidbody* b = Body("b", {10, 0, 0});
    b->setMass(2);
    a->AddForce({0, 150, 0}, ForceMode::Impulse);
    b->AddForce({0, 150, 0}, ForceMode::Impulse);
    // Read before any step: an impulse changes velocity at once, by impulse over mass. That gives
    // 150 / 1 for a and 150 / 2 = 75 for b.
    EXPECT_NEAR(a->velocity().y, 150.0f, 1e-3f);
    EXPECT_NEAR(b->velocity().y, 75.0f, 1e-3f);
    // Clears the impulse's effect so that only the steady force below is measured.
    a->setVelocity({});
    class Push : public Component {
    public:
        Rigidbody* body = nullptr;
        int steps = 0;
        void FixedUpdate() override {
            body->AddForce({130, 0, 0});  // a force lasts one step
            ++steps;
        }
    };
    auto* push = a->gameObject()->AddComponent<Push>();
    // Must be set before the next step, because FixedUpdate uses the pointer without a check.
    push->body = a;
    Steps(50);
    // Each step adds 130 * 0.02 = 2.6 m/s to the 1 kg body, so 50 steps give 130 m/s.
    EXPECT_NEAR(a->velocity().x, 130.0f * push->steps * kStep, 0.01f);
    b->AddTorque({0, 5, 0}, ForceMode::Impulse);
    EXPECT_GT(b->angularVelocity().y, 0.1f);
}

TEST_F(PhysicsTest, ExplosionPushesNearerBodiesHarderAndLifts) {
    Physics::setGravity({0, 0, 0});
    Rigidbody* nearBody = Body("near", {1, 0, 0});
    Rigidbody* farBody = Body("far", {2.5f, 0, 0});
    Rigidbody* outside = Body("outside", {4, 0, 0});
    // With a radius of 3.2, the body at 1 m gets 150 * (1 - 1 / 3.2) = 103.1 and the one at 2.5 m
    // gets 32.8. The one at 4 m is out of reach. The lift turns the push upwards without changing
    // its size.
    for (Rigidbody* rb : {nearBody, farBody, outside})
        rb->AddExplosionForce(150, {0, 0, 0}, 3.2f, 2.5f, ForceMode::Impulse);
    const Vector3 vn = nearBody->velocity(), vf = farBody->velocity();
    EXPECT_GT(vn.magnitude(), vf.magnitude());
    EXPECT_GT(vn.x, 0.0f);
    EXPECT_GT(vn.y, 0.0f);  // the upwards modifier lifts
    EXPECT_GT(vf.x, 0.0f);
    EXPECT_EQ(outside->velocity(), Vector3::zero());
    // Linear falloff: 1 - d / r.
    EXPECT_NEAR(vn.magnitude(), 150.0f * (1 - 1 / 3.2f), 0.01f);
}

TEST_F(PhysicsTest, KinematicMovePositionHappensOnTheStep) {
    Rigidbody* rb = Body("platform", {0, 0, 0}, true);
    rb->MovePosition({0, 0, 5});
    rb->MoveRotation(Quaternion::Euler(0, 90, 0));
    // MovePosition only stores the target, so the transform stays put until the step carries it
    // out.
    EXPECT_EQ(rb->transform()->position(), Vector3::zero());
    Steps(1);
    EXPECT_EQ(rb->transform()->position(), Vector3(0, 0, 5));
    EXPECT_NEAR(rb->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(rb->position(), Vector3(0, 0, 5));
}

TEST_F(PhysicsTest, KinematicRagdollSwitchedToPhysicsFallsUnderSceneGravity) {
    Physics::setGravity({0, -20, 0});
    GameObject* root = GameObject::Create("enemy");
    root->transform()->setPosition({0, 10, 0});
    auto* ragdoll = root->AddComponent<Ragdoll>();
    auto* hips = Make<CapsuleCollider>("hips", {0, 10, 0}, root);
    hips->setRadius(0.25f);
    hips->setHeight(1.0f);
    Rigidbody* hipsBody = hips->gameObject()->AddComponent<Rigidbody>();
    // Parented to the hips, one metre above them. That metre is the distance checked after the
    // blow.
    auto* head = Make<SphereCollider>("head", {0, 11, 0}, hips->gameObject());
    head->setRadius(0.25f);
    Rigidbody* headBody = head->gameObject()->AddComponent<Rigidbody>();
    GameObject* hidden = GameObject::Create("hat", head->transform());
    hidden->AddComponent<BoxCollider>();
    Rigidbody* hatBody = hidden->AddComponent<Rigidbody>();
    // Switched off before the first step, so the ragdoll has to deal with a bone that is inactive
    // from the start.
    hidden->SetActive(false);
    Steps(1);  // Start: animation-driven
    EXPECT_TRUE(hipsBody->isKinematic());
    EXPECT_TRUE(headBody->isKinematic());
    Steps(25);
    // Half a second under gravity without moving, because the bones are still kinematic.
    EXPECT_EQ(hipsBody->transform()->position(), Vector3(0, 10, 0));
    ragdoll->EnableRagdoll();
    EXPECT_FALSE(hatBody->isKinematic());  // inactive bones too
    // Added after the switch, so the time measured is only the free fall.
    auto* counter = root->AddComponent<StepCounter>();
    Steps(25);
    const float t = counter->steps * kStep;
    // For 25 steps t is 0.5 s and the fall 2.5 m, with a tolerance of 0.225 m. Hips and head must
    // drop by the same amount.
    const float fall = 0.5f * 20 * t * t;
    EXPECT_NEAR(hipsBody->transform()->position().y, 10 - fall, 0.1f + 0.05f * fall);
    EXPECT_NEAR(headBody->transform()->position().y, 11 - fall, 0.1f + 0.05f * fall);
    // The joint holds the head a bone's length from the hips when it is struck.
    headBody->AddForce({30, 0, 0}, ForceMode::Impulse);
    Steps(20);
    EXPECT_NEAR(Vector3::Distance(headBody->position(), hipsBody->position()), 1.0f, 0.1f);
    ragdoll->DisableRagdoll();
    EXPECT_TRUE(hipsBody->isKinematic());
    EXPECT_FALSE(hatBody->isKinematic());  // inactive bones keep their state when switched off
}

TEST_F(PhysicsTest, ColliderToggledOffLeavesWithoutCallbacksAndRejoins) {
    auto* zone = Make<BoxCollider>("zone", {0, 0, 0});
    zone->setIsTrigger(true);
    auto* log = zone->gameObject()->AddComponent<ContactLog>();
    Rigidbody* hero = Body("hero", {0, 0, 0}, true);
    ContactLog::Clear();
    Steps(1);
    EXPECT_EQ(log->Count("TriggerEnter:hero"), 1);
    hero->gameObject()->GetComponent<BoxCollider>()->setEnabled(false);
    Steps(1);
    // Switching the collider off ends the overlap silently, so code that pairs Enter with Exit
    // gets no Exit here.
    EXPECT_EQ(log->Count("TriggerExit:hero"), 0);
    hero->gameObject()->GetComponent<BoxCollider>()->setEnabled(true);
    Steps(1);
    // The journal was not cleared, so the first Enter still counts and rejoining makes it two.
    EXPECT_EQ(log->Count("TriggerEnter:hero"), 2);
    Object::Destroy(hero->gameObject());
    Steps(2);
    EXPECT_EQ(Physics::bodyCount(), 0);
    // The hero's collider went with its object, which leaves the zone's.
    EXPECT_EQ(Physics::colliderCount(), 1);
}

}  // namespace
}  // namespace physicstest
