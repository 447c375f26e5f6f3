#pragma once
#include "engine/animation/Animation.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

class CameraControll;
class GameController;

/// The exposure ring: shown from the alarm on; while the hero aims it fills as the exposure
/// timer runs out, and when full plays the warning clip "Hit_att" once with its ray shown.
class TimerHeroHitBarNew : public engine::Component {
public:
    engine::Ref<engine::Image> _image;           ///< The ring's fill.
    engine::Ref<engine::GameObject> _ray;        ///< The warning object.
    engine::Ref<engine::Animation> _anim;        ///< Clip player of "Hit_att".
    engine::Ref<CameraControll> _cameraControl;  ///< Taken when it starts.
    engine::Ref<GameController> _gc;             ///< Taken when it starts.
    bool _isFull = false;                        ///< The warning has played for this fill.
    engine::Vector3 _startScale{1, 1, 1};        ///< Local scale the fill's parent is reset to.
    engine::Quaternion _startRotation;           ///< Its own local rotation when it started.
    bool _isEnable = false;                      ///< Editor switch; off destroys the ring.

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Bind(engine::ClassInfo<TimerHeroHitBarNew>& c);

private:
    void OnAttempt();
    void ResetRing();
    bool subscribed_ = false;
};
