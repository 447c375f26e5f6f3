#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class GameController;
class HandControllerBonus;
class HeroController;
class MainUI;

/// The first-person camera of Bonus levels: a drag turns the "FPS_char" rig within its limits,
/// the finger down starts the hands' firing cycle, each hand's "shoot" event resolves one
/// revolver shot, and the empty magazine starts the hands' reload.
class CameraControllFps : public engine::Component {
public:
    engine::Ref<engine::Camera> _camMain;                 ///< The camera on this object.
    float FovIn = 0;                                      ///< Never read.
    bool _readyToAttack = false;                          ///< A finger is tracked; the hands may fire.
    bool _busy = false;                                   ///< While true the view does not move.
    bool _startToShot = false;                            ///< Never used.
    bool _isReloadAmo = false;                            ///< A reload runs.
    bool _isGuiButton = false;                            ///< A cancel button is under the finger.
    bool _isFirstPricel = false;                          ///< The level's first aim has happened.
    bool _levelEnd = false;                               ///< The level is over for the camera.
    bool _pistolStartShoting = false;                     ///< The hands were started for this touch.
    engine::Vector3 _startPosGun;                         ///< Never read.
    engine::Vector3 _endPosGun{-132.93f, 6.5f, 60.784f};  ///< Never read.
    float cameraSpeed = 5;                                ///< Degrees of turn per full screen of drag.
    float _limitAngleXPlus = 32;                          ///< Yaw bound, degrees (absolute).
    float _limitAngleXMinus = -32;                        ///< Yaw bound, degrees (absolute).
    float _limitAngleYPlus = 65;                          ///< Pitch bound, degrees from the starting pitch.
    float _limitAngleYMinus = -10;                        ///< Pitch bound, degrees from the starting pitch.
    float _moveX = 0;                                     ///< Last drag turn, degrees (written only).
    float _moveY = 0;                                     ///< Last drag turn, degrees (written only).
    engine::Vector3 _operatorEuler;                       ///< The rig's world Euler angles at start.
    engine::Ref<HeroController> _hc;                      ///< The hero.
    engine::Ref<HandControllerBonus> _handContr;          ///< The hands (this object).
    engine::Ref<GameController> _gc;                      ///< The level controller.
    engine::Ref<MainUI> _mainUI;                          ///< The level canvas.
    engine::Ref<engine::GameObject> _operator;            ///< "FPS_char": the turned rig.
    engine::Ref<engine::GameObject> _helper;              ///< "HELPER": shown while no finger is down.
    engine::Ref<engine::GameObject> _optionButton;        ///< "OPTIONS_Button".
    engine::Ref<engine::GameObject> _smallCross;          ///< "CROSS_PISTOL".
    engine::Vector2 touchStartPosition;                   ///< Viewport position of the touch start.
    engine::Vector2 touchEndPosition;                     ///< Viewport position of the current touch.
    bool touch = false;                                   ///< A touch is tracked.
    engine::Vector3 cameraStartRot;                       ///< The rig's local Euler angles at the touch start.
    engine::Quaternion lerpOperator;                      ///< Target local rotation of the rig.
    int fingerId = 0;                                     ///< The tracked finger.
    engine::Ref<engine::GameObject> _bulletEffect;        ///< The shot's impact effect awaiting blood.

    void Awake() override;
    void Start() override;
    void Update() override;

    /// One revolver shot (from a hand's "shoot" event).
    void shot();
    /// Starts the hands' firing when allowed; true when started.
    bool chechShot(bool hardCheck);
    /// End of the reload (the hands' "reloadEnd" through the hero).
    void reloadEnd();
    void levelLose();
    void levelWin(int moneyLevel, int moneyHeadShot);
    /// Revive after a rewarded ad; the hands leave "dead".
    void levelResuraction();
    void isButtonCancelEnter() { _isGuiButton = true; }
    void isButtonCancelExit() { _isGuiButton = false; }

    bool& Busy() { return _busy; }
    bool& StartToShot() { return _startToShot; }
    bool IsReloadAmo() const { return _isReloadAmo; }
    bool LevelEnd() const { return _levelEnd; }

    static void Bind(engine::ClassInfo<CameraControllFps>& c);

private:
    void FirstShoot();
    bool PointerOverInterface() const;
    void Show(engine::Ref<engine::GameObject>& object, bool shown);
    engine::Transform* Rig();
};
