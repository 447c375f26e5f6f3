#include "game/Arcade/Deathmatch/Scripts/Enemy/FaceAndClothManager.h"

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::FaceAndClothManager, "Deathmatch.FaceAndClothManager")

namespace Deathmatch {

void FaceAndClothManager::Awake() {
    if (!instance) instance = this;
}
void FaceAndClothManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}
void FaceAndClothManager::BuildVariants(int heroSkin, int heroRifle) { (void)heroSkin, (void)heroRifle; }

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
