#include "game/UI/UnityEditorHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

ENGINE_REGISTER_CLASS(UnityEditorHelper)

namespace {
[[maybe_unused]] const engine::HookId editorHelperReset =
    engine::World::AddResetHook([] { UnityEditorHelper::Instanse.reset(); });

void CreateFrom(const engine::Ref<engine::GameObject>& original, const char* what) {
    if (!original) {
        engine::Log::Warning(std::string("UnityEditorHelper: no template of the ") + what + " set");
        return;
    }
    engine::Object::Instantiate(original.get());
}
}  // namespace

void UnityEditorHelper::Awake() { Instanse = this; }

void UnityEditorHelper::CreateLegesPrefab() { CreateFrom(LegesPrefab, "league service"); }

void UnityEditorHelper::CreateDailyReward() { CreateFrom(DailyReward, "daily-reward service"); }

void UnityEditorHelper::Bind(engine::ClassInfo<UnityEditorHelper>& c) {
    c.Field("LegesPrefab", &UnityEditorHelper::LegesPrefab);
    c.Field("DailyReward", &UnityEditorHelper::DailyReward);
    c.Method("CreateLegesPrefab", &UnityEditorHelper::CreateLegesPrefab);
    c.Method("CreateDailyReward", &UnityEditorHelper::CreateDailyReward);
}
