/*
 * Keeps the ordered scene list in a single instance that outlives scene loads, and turns a level
 * number into a scene name by folding numbers above the maximum back into range.
 */
#include "game/weapons/SlowmoBulletEffect/SlowBulletLevelSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

ENGINE_REGISTER_CLASS(SlowBulletLevelSetting)

namespace {
[[maybe_unused]] const engine::HookId slowLevelsReset =
    engine::World::AddResetHook([] { SlowBulletLevelSetting::Instance.reset(); });
}

void SlowBulletLevelSetting::Awake() {
    Instance = this;
    // Lives in the start-up scene and serves every later scene.
    engine::Object::DontDestroyOnLoad(gameObject());
}

std::string SlowBulletLevelSetting::GetCurrLevel(int curr, int max) const {
    // With max 5, a curr of 12 becomes 7 and then 2, while 5 stays 5. A max of zero or less skips
    // the loop, which could otherwise never end.
    if (max > 0)
        while (curr > max) curr -= max;
    if (curr < 0 || curr >= static_cast<int>(AllLevel.size())) {
        engine::Log::Error("curve-bullet level " + std::to_string(curr) + " is not in the list of " +
                           std::to_string(AllLevel.size()) + " scenes; add it to AllLevel");
        return {};
    }
    return AllLevel[static_cast<std::size_t>(curr)];
}

void SlowBulletLevelSetting::Bind(engine::ClassInfo<SlowBulletLevelSetting>& c) {
    c.Field("AllLevel", &SlowBulletLevelSetting::AllLevel);
}
