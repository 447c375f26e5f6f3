#include "game/UI/PrefabWindowsUiConteyner.h"

#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(PrefabWindowsUiConteyner)

void PrefabWindowsUiConteyner::PrefabWindowData::Bind(engine::ClassInfo<PrefabWindowData>& c) {
    c.Field("Prefab", &PrefabWindowData::Prefab);
    c.Field("PrefabType", &PrefabWindowData::PrefabType);
}

void PrefabWindowsUiConteyner::Awake() { EntitiesLocator::Instance()->prefabWindowsUiConteyner = this; }

engine::GameObject* PrefabWindowsUiConteyner::GetPrefab(PrefabTypeEnym type) {
    for (const PrefabWindowData& entry : Prefabs)
        if (entry.PrefabType == type) return entry.Prefab.get();
    return nullptr;
}

void PrefabWindowsUiConteyner::StartTryHideFooret() {}
engine::Routine PrefabWindowsUiConteyner::TryHideFooter() { co_return; }
void PrefabWindowsUiConteyner::InitNewBackPack() {}
void PrefabWindowsUiConteyner::ShowDailyReward() {}

void PrefabWindowsUiConteyner::Bind(engine::ClassInfo<PrefabWindowsUiConteyner>& c) {
    c.Field("Prefabs", &PrefabWindowsUiConteyner::Prefabs);
    c.Method("StartTryHideFooret", &PrefabWindowsUiConteyner::StartTryHideFooret);
    c.Method("InitNewBackPack", &PrefabWindowsUiConteyner::InitNewBackPack);
    c.Method("ShowDailyReward", &PrefabWindowsUiConteyner::ShowDailyReward);
}
