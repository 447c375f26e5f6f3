/*
 * Builds the bot looks once in Awake and publishes itself through a static reference that
 * FaceAndClothController reads. Variant 0 repeats the hero's skin and rifle ids from the save;
 * variants 1 and 2 get copied materials with drawn faces, cloths and guns. The four enemy lists
 * run in parallel, three entries each.
 */
#include "game/Arcade/Deathmatch/Scripts/Enemy/FaceAndClothManager.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/FaceAndClothController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/foundation/Save.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::FaceAndClothManager, "Deathmatch.FaceAndClothManager")

namespace Deathmatch {

void FaceAndClothManager::Awake() {
    // The first manager keeps the slot; OnDestroy clears it only if it still points to the object
    // being destroyed.
    if (!instance) instance = this;
    if (engine::GameObject* go = engine::GameObject::Find("LevelManager"))
        levelManager = go->GetComponent<LevelManager>();
    if (!levelManager) levelManager = LevelManager::Instance;
    // These ids stand when no level manager is found by name or through its Instance.
    int skin = 1, rifle = 1;
    if (LevelManager* level = levelManager.get()) {
        skin = level->GetSaveMainGame().currSkinPers;
        rifle = level->GetSaveMainGame().currSkinRiffle;
    }
    BuildVariants(skin, rifle);
}

void FaceAndClothManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void FaceAndClothManager::BuildVariants(int heroSkin, int heroRifle) {
    enemyFaces.assign(3, {});
    enemySkins.assign(3, {});
    enemyHatID.assign(3, 0);
    enemyGunID.assign(3, 0);
    // This edits the shared face material itself, which becomes variant 0's face. The copies below
    // start from it and get their own scale from ApplyFace.
    if (engine::Material* face = faceMaterial.get()) face->SetTextureScale("_MainTex", {0, 0});
    enemyFaces[0] = faceMaterial;
    enemySkins[0] = clothMaterial;
    enemyHatID[0] = heroSkin;
    enemyGunID[0] = heroRifle;
    for (int v = 1; v < 3; ++v) {
        // The draw starts at -1 because ApplyFace accepts that as the face without an atlas cell.
        const int faceId = engine::Random::Range(-1, 6);
        if (engine::Material* copy = engine::Material::Instantiate(faceMaterial.get())) {
            FaceAndClothController::ApplyFace(*copy, faceId);
            enemyFaces[static_cast<std::size_t>(v)] = copy;
        }
        const int skins = static_cast<int>(allHeroCloathTexture.size());
        const int s = skins > 0 ? engine::Random::Range(0, skins) : 0;
        // A copy is needed because setting the texture on clothMaterial would also change variant
        // 0, which uses it directly.
        if (engine::Material* body = engine::Material::Instantiate(clothMaterial.get())) {
            // With no textures s and skins are both 0, so the test fails and the copy keeps its
            // own texture.
            if (s < skins) body->SetTexture("_MainTex", allHeroCloathTexture[static_cast<std::size_t>(s)].get());
            enemySkins[static_cast<std::size_t>(v)] = body;
        }
        // The hat takes the cloth's index, the same pairing DressHero uses.
        enemyHatID[static_cast<std::size_t>(v)] = s;
        const int rifles = static_cast<int>(allHeroRiffles.size());
        enemyGunID[static_cast<std::size_t>(v)] = rifles > 0 ? engine::Random::Range(0, rifles) : 0;
    }
}

void FaceAndClothManager::Bind(engine::ClassInfo<FaceAndClothManager>& c) {
    c.Field("allHeroCloathTexture", &FaceAndClothManager::allHeroCloathTexture);
    c.Field("allHeroHadMaterial", &FaceAndClothManager::allHeroHadMaterial);
    c.Field("allHeroRiffles", &FaceAndClothManager::allHeroRiffles);
    c.Field("faceMaterial", &FaceAndClothManager::faceMaterial);
    c.Field("clothMaterial", &FaceAndClothManager::clothMaterial);
    c.Field("enemyHatID", &FaceAndClothManager::enemyHatID);
    c.Field("enemyGunID", &FaceAndClothManager::enemyGunID);
}

}  // namespace Deathmatch
