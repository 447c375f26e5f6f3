/*
 * Takes one trap through hit, wait and re-arm on stepped time, checking each hit call's result
 * against the collider's enabled state.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/Arcade/Shooter/Scripts/Traps/Trap.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

TEST(Trap, HitsOncePerRepeatTimeWithItsColliderOffMeanwhile) {
    harness::Harness h;
    GameObject* root = h.Create("Spikes");
    GameObject* spikes = h.Create("Collider", root);
    spikes->setTag("traps");
    auto* box = spikes->AddComponent<BoxCollider>();
    box->setIsTrigger(true);
    Trap* trap = root->AddComponent<Trap>();
    // The test never hands the child's collider to the trap, which must have found it by the end
    // of this frame.
    h.StepFrames(1);
    ASSERT_EQ(trap->_collider.get(), box);

    EXPECT_EQ(trap->IsHitByTrap(), 5);
    EXPECT_FALSE(box->enabled());
    h.StepSeconds(1.9f);
    EXPECT_EQ(trap->IsHitByTrap(), 0) << "a second contact within 2 s";
    EXPECT_FALSE(box->enabled());
    // 1.9 + 0.15 = 2.05 s since the first hit, so the refused contact at 1.9 s must not restart
    // the wait.
    h.StepSeconds(0.15f);
    EXPECT_TRUE(box->enabled()) << "armed again after 2 s";
    EXPECT_EQ(trap->IsHitByTrap(), 5);
}

}  // namespace
