/*
 * Declares the face tab, whose price and next-face fields are a cache that RefreshFaceData
 * rebuilds from the controller.
 */
#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
}
class ArcadeGameController;

/// The shop's face tab: faces bought one after another at rising prices.
class ArcadeUIShopFace : public engine::Component {
public:
    engine::Ref<engine::GameObject> listItem_1;
    engine::Ref<ArcadeGameController> _gc;
    // Indexed by the number of faces already owned, so the first entry is the price with none
    // bought.
    std::vector<int> _costs{10, 50, 100, 150, 200, 300};
    int _currCostNext = 0;
    // Number of owned faces and, equally, the index of the next one to buy.
    int _faceIdOpen = 0;
    // Shown while the next face is affordable; `_lockBtn` is shown when it is not.
    engine::Ref<engine::GameObject> _attempt;
    engine::Ref<engine::GameObject> _lockBtn;
    engine::Ref<engine::GameObject> _unlockBtn;
    engine::Ref<engine::GameObject> hatConteyner;
    engine::Ref<engine::SkinnedMeshRenderer> clothMesh;
    engine::Ref<engine::GameObject> riffleConteyner;

    void Awake() override;
    void OnEnable() override;

    void RefreshFaceData();
    void TryUnlockNext();
    void SwichFaceOrDisable(int id);
    /// The next face is affordable.
    static bool CanBay();

    static void Bind(engine::ClassInfo<ArcadeUIShopFace>& c);
};
