/*
 * Applies a PhysicsSettings with one valid layer pair and one naming an unknown layer, then reads
 * the outcome back through LayerMask and Physics.
 */
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSettings.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace physicstest {
namespace {

TEST_F(PhysicsTest, SettingsNameLayersAndSetTheMatrixAndGravity) {
    PhysicsSettings s;
    s.layerNames = {"", "", "", "", "", "", "", "", "Human", "ForNotBULLET"};
    s.ignoredPairs = {{"Human", "ForNotBULLET"}, {"Human", "NoSuchLayer"}};
    s.gravity = {0, -5, 0};
    // This pair is not in ignoredPairs, so Apply has to clear it: it replaces the matrix and does
    // not add to it.
    Physics::IgnoreLayerCollision(3, 4);
    LogCapture log;
    EXPECT_FALSE(s.Apply());  // the unknown layer is reported, the rest applies
    EXPECT_EQ(LayerMask::NameToLayer("Human"), 8);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    EXPECT_EQ(Physics::gravity(), Vector3(0, -5, 0));
}

}  // namespace
}  // namespace physicstest
