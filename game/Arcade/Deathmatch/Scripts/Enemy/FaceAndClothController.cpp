#include "game/Arcade/Deathmatch/Scripts/Enemy/FaceAndClothController.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::FaceAndClothController, "Deathmatch.FaceAndClothController")

namespace Deathmatch {

bool FaceAndClothController::ApplyFace(engine::Material& material, int faceId) {
    (void)material, (void)faceId;
    return false;
}
void FaceAndClothController::UpdateSkins() {}
void FaceAndClothController::DressHero(int faceId, int clothId, int riffleId) {
    (void)faceId, (void)clothId, (void)riffleId;
}
void FaceAndClothController::ReplaceChild(engine::Transform* container, engine::GameObject* prefab) {
    (void)container, (void)prefab;
}

void FaceAndClothController::Bind(engine::ClassInfo<FaceAndClothController>& c) {
    c.Field("face", &FaceAndClothController::face);
    c.Field("skinnedMeshRenderer", &FaceAndClothController::skinnedMeshRenderer);
    c.Field("hatContainer", &FaceAndClothController::hatContainer);
    c.Field("riffleContainer", &FaceAndClothController::riffleContainer);
    c.Field("currFaceId", &FaceAndClothController::currFaceId);
    c.Field("currClothID", &FaceAndClothController::currClothID);
    c.Field("currRiffleID", &FaceAndClothController::currRiffleID);
    c.Method("UpdateSkins", &FaceAndClothController::UpdateSkins);
}

}  // namespace Deathmatch
