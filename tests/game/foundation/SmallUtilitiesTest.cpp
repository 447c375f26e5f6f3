/*
 * Checks a service locator, a spinning component, a fog switch and a debug logger straight on the
 * engine, without the shared harness. The tests drive the world by hand: World::Reset empties the
 * scene and World::Step runs one frame of a chosen length. The world and the fog flag are static
 * state, so a test that needs a known start has to set it itself.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "game/foundation/DiableFog.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/LinkingPrefab.h"
#include "game/foundation/MyDebug.h"
#include "game/foundation/RotatObject.h"

TEST(EntitiesLocator, OneInstanceWhoseStaleEntriesReadAsAbsent) {
    EntitiesLocator* locator = EntitiesLocator::Instance();
    EXPECT_EQ(EntitiesLocator::Instance(), locator);
    EXPECT_FALSE(locator->linkingPrefab);

    auto* prefab = engine::GameObject::Create("LinkingPrefab")->AddComponent<LinkingPrefab>();
    // Adding the component is enough: it enters itself in both the locator and its own Instance,
    // with no call from here.
    EXPECT_EQ(locator->linkingPrefab.get(), prefab);
    EXPECT_EQ(LinkingPrefab::Instance.get(), prefab);

    // A scene change leaves the entry in place, but it no longer names a live service.
    engine::World::Reset();
    EXPECT_FALSE(locator->linkingPrefab);
    EXPECT_FALSE(LinkingPrefab::Instance);
    for (bool present :
         {bool(locator->maxAds), bool(locator->heroController), bool(locator->mainUI), bool(locator->cameraControll),
          bool(locator->cameraControllFps), bool(locator->operatorController), bool(locator->enemyHideManager),
          bool(locator->killWindowsController), bool(locator->prefabWindowsUiConteyner),
          bool(locator->footerController), bool(locator->canvasBackPack)}) {
        EXPECT_FALSE(present);
    }
}

TEST(RotatObject, TurnsTwentyDegreesPerFrameAtSixtyFrames) {
    struct Case {
        RotatObject::DirectionRotation direction;
        RotatObject::Axis axis;
        engine::Vector3 euler;
    };
    using D = RotatObject::DirectionRotation;
    using A = RotatObject::Axis;
    // One frame turns 1200 / 60 = 20 degrees. Turning right gives -20, which is read back as 340,
    // and an axis value outside the enum leaves the object unturned.
    for (auto [direction, axis, euler] :
         {Case{D::left, A::y, {0, 20, 0}}, Case{D::right, A::y, {0, 340, 0}}, Case{D::left, A::z, {0, 0, 20}},
          Case{D::left, static_cast<A>(7), {0, 0, 0}}}) {
        // Each row starts from an empty world, so spinners of earlier rows are not stepped along.
        engine::World::Reset();
        auto* spinner = engine::GameObject::Create("Spinner")->AddComponent<RotatObject>();
        spinner->directionRotation = direction;
        spinner->axis = axis;
        engine::World::Step(1.0f / 60.0f);
        const engine::Vector3 e = spinner->transform()->localEulerAngles();
        EXPECT_NEAR(e.x, euler.x, 1e-3f);
        EXPECT_NEAR(e.y, euler.y, 1e-3f);
        EXPECT_NEAR(e.z, euler.z, 1e-3f);
    }
    // The same 1200 degrees per second at another frame rate.
    engine::World::Reset();
    auto* spinner = engine::GameObject::Create("Spinner")->AddComponent<RotatObject>();
    spinner->directionRotation = D::left;
    engine::World::Step(1.0f / 120.0f);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().y, 10.0f, 1e-3f);
}

TEST(DiableFog, FogIsOffOnlyWhileItsCameraRenders) {
    auto* fog = engine::GameObject::Create("Camera")->AddComponent<DiableFog>();
    engine::RenderSettings::fog = true;
    // The two render hooks are called by hand, in the order a camera would call them, so no frame
    // has to be drawn.
    fog->OnPreRender();
    EXPECT_FALSE(engine::RenderSettings::fog);
    fog->OnPostRender();
    EXPECT_TRUE(engine::RenderSettings::fog);
}

TEST(MyDebug, PrintsOnlyInDebugBuilds) {
    engine::LogCapture capture;
    MyDebug::Log("debug line");
    MyDebug::LogError("debug error");
#ifndef NDEBUG
    EXPECT_EQ(capture.Count(engine::LogType::Log, "debug line"), 1);
    // LogError writes an ordinary log line too, which is why the count of real errors below stays
    // 0.
    EXPECT_EQ(capture.Count(engine::LogType::Log, "debug error"), 1);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 0);
#else
    EXPECT_TRUE(capture.lines().empty());
#endif
}
