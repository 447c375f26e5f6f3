#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameController;
namespace engine {
class Button;
class MeshRenderer;
}  // namespace engine

/// The shop's FACE tab: eight faces opened strictly in order, for money or a rewarded ad; any
/// open face is worn, and tapping the worn one takes it off.
class PageFaceShop : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> Face;        ///< Not read.
    engine::Ref<engine::GameObject> listItem;      ///< Holds "Slot_iventory_face_1..8".
    engine::Ref<GameController> _gc;               ///< The level controller.
    std::vector<int> _costFaceOpen;                ///< Price of the next face by open count.
    int _currCostNext = 0;                         ///< Price of the next face.
    int _faceIdOpen = 0;                           ///< Open faces, also the index of the next.
    engine::Ref<engine::GameObject> _attemptPage;  ///< The tab's attention mark.
    engine::Ref<engine::GameObject> _effectOpen;   ///< Played on a newly opened face.
    engine::Ref<engine::Button> _unlockBtn;        ///< "Button_unlock", the buy button.

    void Awake() override;
    void OnEnable() override;

    void RefreshFaceData();
    /// Buys the next face with money.
    void TryUnlockNext();
    /// Opens the next face after a rewarded ad.
    void UnlockForAds();
    /// Wears an open face, or takes off the worn one.
    void SwichFaceOrDisable(int index);
    void PlayAnimOpen(int index);
    void SetAttendens(bool val);

    static void Bind(engine::ClassInfo<PageFaceShop>& c);

private:
    void OpenNext(int n);
};
