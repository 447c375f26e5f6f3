// The ragdoll switch: turned on it takes every body below, inactive ones too; turned off only the
// active ones; the horseman's rider leaves the horse and falls alone.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/campaign/newEnemy/RagdollController.h"
#include "game/campaign/newEnemy/RagdollControllerHorse.h"
#include "tests/harness/Harness.h"

namespace {

// The body starts out free of animation, so a kinematic one later on shows that the ragdoll switch
// has acted on it.
engine::Rigidbody* Bone(harness::Harness& h, const char* name, engine::GameObject* parent, bool active = true) {
    engine::GameObject* bone = h.Create(name, parent);
    bone->AddComponent<engine::SphereCollider>();
    auto* body = bone->AddComponent<engine::Rigidbody>();
    body->setIsKinematic(false);
    bone->SetActive(active);
    return body;
}

}  // namespace

TEST(RagdollController, OnTakesInactiveBodiesTooAndOffOnlyActiveOnes) {
    harness::Harness h;
    engine::GameObject* person = h.Create("person");
    person->AddComponent<engine::Animator>();
    auto* ragdoll = person->AddComponent<RagdollController>();
    engine::Rigidbody* hips = Bone(h, "hips", person);
    engine::Rigidbody* hidden = Bone(h, "hidden", hips->gameObject(), false);
    // The start-up pass makes the active bodies kinematic and skips the inactive one, the same
    // selection that DisablePhysics makes.
    h.StepFrames(2);
    EXPECT_TRUE(hips->isKinematic()) << "animation drives the body from the first frame";
    EXPECT_FALSE(hidden->isKinematic()) << "an inactive bone is left alone";

    ragdoll->EnablePhysics();
    EXPECT_FALSE(person->GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(hips->isKinematic());
    EXPECT_FALSE(hidden->isKinematic());
    // The hidden bone was never kinematic, so the first EnablePhysics could not show that it
    // reaches inactive bones. Setting it by hand gives the second call something to change.
    hidden->setIsKinematic(true);
    ragdoll->EnablePhysics();
    EXPECT_FALSE(hidden->isKinematic()) << "inactive bones fall too";

    ragdoll->DisablePhysics();
    EXPECT_TRUE(hips->isKinematic());
    EXPECT_FALSE(hidden->isKinematic()) << "off touches active bodies only";
}

TEST(RagdollController, TheHorsemansRiderDropsFromTheSaddleAndTheHorseKeepsGoing) {
    harness::Harness h;
    engine::GameObject* level = h.Create("level");
    engine::GameObject* horse = h.Create("horse", level);
    auto* horseAnimator = horse->AddComponent<engine::Animator>();
    engine::GameObject* rider = h.Create("rider", horse);
    rider->transform()->setLocalPosition({0, 1.5f, 0});
    auto* riderAnimator = rider->AddComponent<engine::Animator>();
    engine::Rigidbody* spine = Bone(h, "spine", rider);
    auto* ragdoll = horse->AddComponent<RagdollControllerHorse>();
    // Assigned before the first frame, so the start-up pass already knows the rider and can make
    // the spine kinematic.
    ragdoll->Human = rider;
    h.StepFrames(2);
    EXPECT_TRUE(spine->isKinematic());
    // The world position is noted while the rider still hangs 1.5 m above the horse. Leaving the
    // parent must convert the local position, or the rider would jump.
    const engine::Vector3 at = rider->transform()->position();
    ragdoll->EnablePhysics();
    // The rider moves up to the horse's own parent, so the horse's further movement no longer
    // carries the falling body.
    EXPECT_EQ(rider->transform()->parent(), level->transform());
    EXPECT_NEAR(engine::Vector3::Distance(rider->transform()->position(), at), 0, 1e-5f) << "keeps its place";
    EXPECT_FALSE(riderAnimator->enabled());
    // Only the rider's animator is switched off; turning off the one on the ragdoll's own object,
    // as for a person on foot, would freeze the horse.
    EXPECT_TRUE(horseAnimator->enabled());
    EXPECT_FALSE(spine->isKinematic());
}
