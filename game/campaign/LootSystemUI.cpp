#include "game/campaign/LootSystemUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/campaign/LootSystemController.h"

ENGINE_REGISTER_CLASS(LootSystemUI)

void LootSystemUI::Init(CameraControll*, int value) { overallRewardValue = value; }
void LootSystemUI::SpawnParticle(const WorldParticle&) {}
void LootSystemUI::AddOnDestinationListener(std::function<void()> callback) { OnDestination.Add(std::move(callback)); }
void LootSystemUI::ForceSetCanvasParticlePref(engine::RectTransform* pref) { canvasParticlePref = pref; }
engine::Vector3 LootSystemUI::ConvertLocalToLocal(const engine::RectTransform&, const engine::RectTransform&) {
    return {};
}
void LootSystemUI::Update() {}
void LootSystemUI::Arrive(const CanvasParticle&) {}

void LootSystemUI::Bind(engine::ClassInfo<LootSystemUI>& c) {
    c.Field("moneyCounterLabel", &LootSystemUI::moneyCounterLabel);
    c.Field("canvasParticlePref", &LootSystemUI::canvasParticlePref);
    c.Field("_endPosition", &LootSystemUI::_endPosition);
}
