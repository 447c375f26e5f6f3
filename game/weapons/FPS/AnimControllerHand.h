#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class CameraControllFps;
class HandControllerBonus;
class HeroController;
class MainUI;

/// Relays a first-person hand's animation events: its shots, the hand-over to the left hand,
/// the end of a pair, the end of the reload.
class AnimControllerHand : public engine::Component {
public:
    bool mainHeand = false;                                ///< True on the right hand (starts each pair).
    engine::Ref<HandControllerBonus> _handContr;           ///< The main camera's hands.
    engine::Ref<engine::GameObject> pointStartEffectShot;  ///< This hand's muzzle.
    engine::Ref<CameraControllFps> _cam;                   ///< The main camera's first-person camera.
    engine::Ref<MainUI> _mainUI;                           ///< Never set or read.
    engine::Ref<HeroController> _hero;                     ///< The hero (tag "Player").

    void Start() override;
    /// A tracer from this hand's muzzle, then one shot of the camera.
    void shoot();
    void startLeftShot();
    void endShot();
    void reloadEnd();

    static void Bind(engine::ClassInfo<AnimControllerHand>& c);
};
