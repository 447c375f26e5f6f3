#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/FaceAndClothManager.h"

namespace engine {
class Material;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Deathmatch {

/// Dresses one fighter: the hero in the save's face, skin and rifle; a bot in a drawn variant.
class FaceAndClothController : public engine::Component {
public:
    std::vector<engine::Vector2> faces{kFaceOffsets.begin(), kFaceOffsets.end()};
    engine::Ref<engine::Renderer> face;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;  ///< Slot 1 is the cloth.
    engine::Ref<engine::Transform> hatContainer;
    engine::Ref<engine::Transform> riffleContainer;
    int currFaceId = -1;
    int currClothID = -1;
    int currRiffleID = -1;

    /// Sets a face material's atlas cell: id 0..5 its offset and scale 0.25; -1 scale 0.
    /// Returns false (and leaves it) for any other id.
    static bool ApplyFace(engine::Material& material, int faceId);

    void UpdateSkins();
    /// The hero's look for explicit ids (what UpdateSkins reads from the save).
    void DressHero(int faceId, int clothId, int riffleId);

    static void Bind(engine::ClassInfo<FaceAndClothController>& c);

private:
    void ReplaceChild(engine::Transform* container, engine::GameObject* prefab);
};

}  // namespace Deathmatch
