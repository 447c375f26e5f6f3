#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Mesh;
class Sprite;
class Texture2D;
}  // namespace engine

/// The level's lists of bandit looks, and the rifle backgrounds the shop reads. The last one
/// created is the shared one.
class MeshConteiner : public engine::Component {
public:
    /// The most recently created container.
    static inline engine::Ref<MeshConteiner> meshCont;

    std::vector<engine::Ref<engine::Mesh>> meshBandits;                 ///< Bandit bodies.
    std::vector<engine::Ref<engine::Mesh>> meshBanditHeads;             ///< Bandit hats.
    std::vector<engine::Ref<engine::Texture2D>> texureSkins;            ///< Skins of level targets.
    engine::Ref<engine::Texture2D> bossSkinn;                           ///< The boss's skin.
    std::vector<engine::Ref<engine::Sprite>> BackgroundImageForRiffle;  ///< Backgrounds behind rifle pictures.

    void Awake() override;

    static void Bind(engine::ClassInfo<MeshConteiner>& c);
};
