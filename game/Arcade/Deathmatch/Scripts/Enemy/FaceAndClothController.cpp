/*
 * Puts a face, cloth, hat and rifle on a fighter by changing materials and swapping child models
 * under two containers. UpdateSkins is the way in: with a HeroController on the same object it
 * hands the save's ids to DressHero, otherwise it draws from the variants held by
 * FaceAndClothManager. Both paths finish in ReplaceChild. The manager has to exist and have built
 * its variants by then, since without it a bot's look is left as it was.
 */
#include "game/Arcade/Deathmatch/Scripts/Enemy/FaceAndClothController.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/foundation/Save.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::FaceAndClothController, "Deathmatch.FaceAndClothController")

namespace Deathmatch {

namespace {

// An id outside the list gives null instead of a bad read. Passed on to ReplaceChild, that null
// empties the container.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace

bool FaceAndClothController::ApplyFace(engine::Material& material, int faceId) {
    if (faceId == -1) {
        // With scale 0 the whole mesh samples one point of the atlas, so no face cell is spread
        // over it. The offset is left alone.
        material.SetTextureScale("_MainTex", {0, 0});
        return true;
    }
    if (faceId < 0 || faceId >= static_cast<int>(kFaceOffsets.size())) return false;
    // Id 2 has offset (0.25, 0.25); with scale 0.25 the mesh then samples 0.25 to 0.5 on both
    // axes, one cell of the atlas.
    material.SetTextureOffset("_MainTex", kFaceOffsets[static_cast<std::size_t>(faceId)]);
    material.SetTextureScale("_MainTex", {0.25f, 0.25f});
    return true;
}

// Replaces the first child only, so a container is expected to hold a single model. A null prefab
// just removes the old one.
void FaceAndClothController::ReplaceChild(engine::Transform* container, engine::GameObject* prefab) {
    if (container == nullptr) return;
    if (container->childCount() > 0) {
        engine::Transform* old = container->GetChild(0);
        // Detach first so a second dressing in the same frame does not see the old model.
        old->SetParent(nullptr, true);
        engine::Object::Destroy(old->gameObject());
    }
    if (prefab != nullptr) engine::Object::Instantiate(prefab, container);
}

void FaceAndClothController::UpdateSkins() {
    if (GetComponent<HeroController>() != nullptr) {
        LevelManager* level = LevelManager::Instance.get();
        if (level == nullptr) return;
        const Save& save = level->GetSaveMainGame();
        DressHero(save.currFace, save.currSkinPers, save.currSkinRiffle);
        return;
    }
    FaceAndClothManager* looks = FaceAndClothManager::instance.get();
    if (looks == nullptr) return;
    // Face, cloth and gun are drawn separately, so a bot may mix variants, while the hat reuses
    // the cloth's draw.
    const int f = engine::Random::Range(0, 3);
    if (engine::Renderer* r = face.get())
        if (engine::Material* m = At(looks->EnemyFaces(), f)) r->sharedMaterials = {engine::Ref<engine::Material>(m)};
    const int b = engine::Random::Range(0, 3);
    if (engine::SkinnedMeshRenderer* body = skinnedMeshRenderer.get()) {
        // Slot 0 keeps its material, or an empty reference if the list was empty, so that the
        // cloth lands in slot 1.
        engine::Ref<engine::Material> slot0 =
            body->sharedMaterials.empty() ? engine::Ref<engine::Material>{} : body->sharedMaterials[0];
        body->sharedMaterials = {slot0, engine::Ref<engine::Material>(At(looks->EnemySkins(), b))};
    }
    const int hat =
        b < static_cast<int>(looks->EnemyHatID().size()) ? looks->EnemyHatID()[static_cast<std::size_t>(b)] : 0;
    ReplaceChild(hatContainer.get(), At(looks->AllHeroHadMaterial(), hat));
    const int g = engine::Random::Range(0, 3);
    const int gun =
        g < static_cast<int>(looks->EnemyGunID().size()) ? looks->EnemyGunID()[static_cast<std::size_t>(g)] : 0;
    ReplaceChild(riffleContainer.get(), At(looks->AllHeroRiffles(), gun));
}

void FaceAndClothController::DressHero(int faceId, int clothId, int riffleId) {
    // The ids are stored before the manager is checked, so they are kept even when dressing stops
    // at the face.
    currFaceId = faceId;
    currClothID = clothId;
    currRiffleID = riffleId;
    if (engine::Renderer* r = face.get())
        if (engine::Material* m = r->material()) ApplyFace(*m, faceId);
    FaceAndClothManager* looks = FaceAndClothManager::instance.get();
    if (looks == nullptr) return;
    if (engine::SkinnedMeshRenderer* body = skinnedMeshRenderer.get()) {
        std::vector<engine::Material*> own = body->materials();
        if (own.size() > 1 && own[1] != nullptr)
            own[1]->SetTexture("_MainTex", At(looks->AllHeroCloathTexture(), clothId));
    }
    // clothId picks both the cloth texture and the hat, so those two catalogues must stay in the
    // same order.
    ReplaceChild(hatContainer.get(), At(looks->AllHeroHadMaterial(), clothId));
    ReplaceChild(riffleContainer.get(), At(looks->AllHeroRiffles(), riffleId));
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
