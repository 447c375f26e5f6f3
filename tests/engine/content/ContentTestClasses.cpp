/*
 * Makes the small test classes known to the engine by name, so that JSON content can create them
 * and set their fields. Each Bind ties JSON keys to members, and the macros at the end register
 * the classes. The probe's counters are static and outlive its instances, so a reset hook clears
 * them.
 */
#include "tests/engine/content/ContentTestClasses.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/World.h"

// The counters start at zero with every world.
[[maybe_unused]] static const engine::HookId probeReset =
    engine::World::AddResetHook([] { TestProbe::awakes = TestProbe::destroys = 0; });

void TestSkin::Bind(engine::ClassInfo<TestSkin>& c) {
    c.Field("damage", &TestSkin::damage);
    c.Field("title", &TestSkin::title);
    c.Field("next", &TestSkin::next);
}

// A member not listed here cannot be set from content: its key would be refused as an unknown
// field.
void TestWave::Bind(engine::ClassInfo<TestWave>& c) {
    c.Field("typeWave", &TestWave::typeWave);
    c.Field("delay", &TestWave::delay);
    c.Field("label", &TestWave::label);
    c.Field("points", &TestWave::points);
    c.Field("target", &TestWave::target);
    c.Field("nextWaveManager", &TestWave::nextWaveManager);
    c.Field("prefab", &TestWave::prefab);
    c.Field("skin", &TestWave::skin);
    c.Field("spawnPoints", &TestWave::spawnPoints);
}

ENGINE_REGISTER_CLASS(TestSkin)
ENGINE_REGISTER_CLASS(TestWave)
ENGINE_REGISTER_CLASS(TestProbe)
