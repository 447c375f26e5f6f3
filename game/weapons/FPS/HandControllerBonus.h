#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class CameraControllFps;

/// The two first-person hands' animators ("L_hand", "R_hand" under the camera's grandparent).
class HandControllerBonus : public engine::Component {
public:
    engine::Ref<engine::Animator> _leftHand;   ///< "L_hand".
    engine::Ref<engine::Animator> _rightHand;  ///< "R_hand".
    engine::Ref<CameraControllFps> _camContr;  ///< The camera on this object.

    void Start() override;
    /// Right "shoting" := true (it starts each pair of shots).
    void startAnimShotMain();
    /// Left "shoting" := true.
    void startAnimShotLeft();
    /// Both "shoting" := false.
    void StopShoting();
    /// After the left shot: fire on when the camera allows, else stop.
    void chechShotAgeen();
    /// Trigger "reload" on both.
    void reload();
    /// Trigger "dead" on both.
    void dead();
    /// Both back to "Hand_Idle", not firing, "dead" cleared.
    void rezuraktion();

    static void Bind(engine::ClassInfo<HandControllerBonus>& c);

private:
    void FindHands();
};
