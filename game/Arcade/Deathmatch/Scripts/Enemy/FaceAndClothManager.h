#pragma once
#include <array>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

namespace Deathmatch {

class LevelManager;

/// The face atlas: offsets of the six faces in the 4 × 4 face texture (scale 0.25 each).
inline constexpr std::array<engine::Vector2, 6> kFaceOffsets{
    engine::Vector2{0, 0.75f},     engine::Vector2{0.75f, 0.75f}, engine::Vector2{0.25f, 0.25f},
    engine::Vector2{0.25f, 0.75f}, engine::Vector2{0.5f, 0.25f},  engine::Vector2{0.5f, 0.75f}};

/// One per scene: the catalogues of cloth textures, hats and rifles (indexed by the campaign's
/// skin and rifle ids) and the three bot look variants built at creation (variant 0 the hero's).
class FaceAndClothManager : public engine::Component {
public:
    std::vector<engine::Vector2> faces{kFaceOffsets.begin(), kFaceOffsets.end()};
    static inline engine::Ref<FaceAndClothManager> instance;
    std::vector<engine::Ref<engine::Texture2D>> allHeroCloathTexture;
    std::vector<engine::Ref<engine::GameObject>> allHeroHadMaterial;
    std::vector<engine::Ref<engine::GameObject>> allHeroRiffles;
    engine::Ref<engine::Material> faceMaterial;
    engine::Ref<engine::Material> clothMaterial;
    std::vector<engine::Ref<engine::Material>> enemyFaces;
    std::vector<engine::Ref<engine::Material>> enemySkins;
    std::vector<int> enemyHatID;
    std::vector<int> enemyGunID;
    engine::Ref<LevelManager> levelManager;

    const std::vector<engine::Ref<engine::Texture2D>>& AllHeroCloathTexture() const { return allHeroCloathTexture; }
    const std::vector<engine::Ref<engine::GameObject>>& AllHeroHadMaterial() const { return allHeroHadMaterial; }
    const std::vector<engine::Ref<engine::GameObject>>& AllHeroRiffles() const { return allHeroRiffles; }
    const std::vector<engine::Ref<engine::Material>>& EnemyFaces() const { return enemyFaces; }
    const std::vector<engine::Ref<engine::Material>>& EnemySkins() const { return enemySkins; }
    const std::vector<int>& EnemyHatID() const { return enemyHatID; }
    const std::vector<int>& EnemyGunID() const { return enemyGunID; }

    void Awake() override;
    void OnDestroy() override;

    /// Builds the three variants from the hero's skin and rifle ids.
    void BuildVariants(int heroSkin, int heroRifle);

    static void Bind(engine::ClassInfo<FaceAndClothManager>& c);
};

}  // namespace Deathmatch
