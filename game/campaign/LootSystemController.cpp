#include "game/campaign/LootSystemController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/campaign/LootSystemUI.h"

ENGINE_REGISTER_CLASS(LootSystemController)

void LootSystemController::Init(CameraControll*, int, int, std::function<bool()>, float) {}
void LootSystemController::OnBodyDeath(engine::GameObject*, const engine::RaycastHit&) {}
void LootSystemController::OnHeadshotDeath(engine::GameObject*, const engine::RaycastHit&) {}
void LootSystemController::OnExplosiveDeath(engine::GameObject*, std::optional<engine::Vector3>) {}
void LootSystemController::OnDeathCustom(engine::GameObject*, int, const engine::RaycastHit*,
                                         std::optional<engine::Vector3>, float, float) {}
void LootSystemController::SetTrailSuperPricel(bool value) { _isSuperPricel = value; }
void LootSystemController::SetParticlePrefab(engine::GameObject*) {}
void LootSystemController::ForceCollectAllParticles() {}
void LootSystemController::Update() {}
void LootSystemController::EmitLoot(engine::GameObject*, int, const engine::RaycastHit*, std::optional<engine::Vector3>,
                                    float, float) {}
void LootSystemController::Collect(const WorldParticle&) {}

void LootSystemController::Bind(engine::ClassInfo<LootSystemController>& c) {
    c.Field("worldParticlePref", &LootSystemController::worldParticlePref);
    c.Field("ui", &LootSystemController::ui);
    c.Field("_colorForPricel", &LootSystemController::_colorForPricel);
    c.Field("_materialForPricel", &LootSystemController::_materialForPricel);
}
