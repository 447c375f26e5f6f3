/*
 * Answers requests for window templates by searching a configured list, and creates two further
 * windows straight from resource paths. Awake publishes the component through EntitiesLocator,
 * where SlowBulletBtnUi looks it up, so Awake has to run before a template is requested that way.
 * Asking for one of two popup kinds also starts a coroutine that hides the footer while the caller
 * goes on with its template.
 */
#include "game/UI/PrefabWindowsUiConteyner.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(PrefabWindowsUiConteyner)

void PrefabWindowsUiConteyner::PrefabWindowData::Bind(engine::ClassInfo<PrefabWindowData>& c) {
    c.Field("Prefab", &PrefabWindowData::Prefab);
    c.Field("PrefabType", &PrefabWindowData::PrefabType);
}

void PrefabWindowsUiConteyner::Awake() { EntitiesLocator::Instance()->prefabWindowsUiConteyner = this; }

engine::GameObject* PrefabWindowsUiConteyner::GetPrefab(PrefabTypeEnym type) {
    // The lookup has a side effect: each request for these two kinds starts another TryHideFooter,
    // even when no entry matches below.
    if (type == PrefabTypeEnym::BONUS_LVL_MAIN_WINDOWS_POPAP || type == PrefabTypeEnym::CHALANGE_POPUP)
        StartTryHideFooret();
    // When two entries share a kind, the earlier one wins. Its Prefab can itself be null, and that
    // case returns null without the warning.
    for (const PrefabWindowData& entry : Prefabs)
        if (entry.PrefabType == type) return entry.Prefab.get();
    engine::Log::Warning("PrefabWindowsUiConteyner: no window template of kind " +
                         std::to_string(static_cast<int>(type)));
    return nullptr;
}

void PrefabWindowsUiConteyner::StartTryHideFooret() { StartCoroutine(TryHideFooter()); }

engine::Routine PrefabWindowsUiConteyner::TryHideFooter() {
    // The flag goes up before the wait, so it is already set while no footer is registered yet.
    if (GameController* gc = GameController::gameController.get()) gc->FooterHididng = true;
    // There is no time limit: a footer that registers ten frames later is hidden then.
    for (;;) {
        // The footer is reached by its bound method name: it lands with its own window set.
        if (auto* footer = dynamic_cast<engine::Component*>(EntitiesLocator::Instance()->footerController.object())) {
            footer->CallMethod("HideFootBar");
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

namespace {
void CreateAtRoot(std::string_view resource) {
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(resource);
    if (!prefab) {
        engine::Log::Warning("PrefabWindowsUiConteyner: no template " + std::string(resource));
        return;
    }
    engine::Object::Instantiate(prefab.get());
}
}  // namespace

void PrefabWindowsUiConteyner::InitNewBackPack() { CreateAtRoot("prebaf/NEW_WINDOWS_UI/Canvas_Backpack"); }

void PrefabWindowsUiConteyner::ShowDailyReward() { CreateAtRoot("prebaf/UI/DAYLY_REW_Canvas"); }

void PrefabWindowsUiConteyner::Bind(engine::ClassInfo<PrefabWindowsUiConteyner>& c) {
    c.Field("Prefabs", &PrefabWindowsUiConteyner::Prefabs);
    c.Method("StartTryHideFooret", &PrefabWindowsUiConteyner::StartTryHideFooret);
    c.Method("InitNewBackPack", &PrefabWindowsUiConteyner::InitNewBackPack);
    c.Method("ShowDailyReward", &PrefabWindowsUiConteyner::ShowDailyReward);
}
