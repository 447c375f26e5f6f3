#include "game/scripts/arcade/ui/LootStartWindowsUi.h"

#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(LootStartWindowsUi)

void LootStartWindowsUi::Awake() { Instance = this; }
void LootStartWindowsUi::OnEnable() {}
void LootStartWindowsUi::FreeClime() { Claim(1); }
void LootStartWindowsUi::AdsClime() {}
void LootStartWindowsUi::SetStateShowReward() { _showRewartStart = true; }

std::string LootStartWindowsUi::Title(int levels) {
    return "REWARD FOR " + std::to_string(levels) + (levels == 1 ? " LEVEL" : " LEVELS");
}

void LootStartWindowsUi::Claim(int) {}
engine::Routine LootStartWindowsUi::GuardLater() { co_return; }

void LootStartWindowsUi::Bind(engine::ClassInfo<LootStartWindowsUi>& c) {
    c.Method("SetStateShowReward", &LootStartWindowsUi::SetStateShowReward);
}
