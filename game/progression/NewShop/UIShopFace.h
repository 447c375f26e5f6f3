#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameController;
namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

/// The random-draw shop's face panel: six faces opened in order for money, worn or taken off.
class UIShopFace : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> Face;                        ///< Not read.
    engine::Ref<engine::GameObject> listItem_1;                    ///< The cells "Cell_char_0..5".
    engine::Ref<GameController> _gc;                               ///< The level controller.
    std::vector<int> _costs{500, 1500, 3500, 7000, 10000, 20000};  ///< Price by open count.
    int _currCostNext = 0;                                         ///< Price of the next face.
    int _faceIdOpen = 0;                                           ///< Open faces.
    engine::Ref<engine::GameObject> _attempt;                      ///< "Attention_unlock".
    engine::Ref<engine::GameObject> _lockBtn;                      ///< "Button_lock".
    engine::Ref<engine::GameObject> _unlockBtn;                    ///< "Button_unlock_random".
    engine::Ref<engine::Transform> hatConteyner;                   ///< The preview's hat holder.
    engine::Ref<engine::SkinnedMeshRenderer> clothMesh;            ///< The preview body.
    engine::Ref<engine::Transform> riffleConteyner;                ///< The preview's rifle holder.

    /// Fewer than six faces open and the next one affordable.
    static bool CanBay();

    void Awake() override;
    void OnEnable() override;
    void RefreshFaceData();
    void TryUnlockNext();
    void SwichFaceOrDisable(int index);

    static void Bind(engine::ClassInfo<UIShopFace>& c);
};
