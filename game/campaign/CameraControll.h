#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Sequence.h"
#include "game/campaign/CameraRigs.h"

class GameController;
class HeroController;
class MainUI;
namespace engine {
class Camera;
class Transform;
}  // namespace engine

/// The aim cycle's state.
enum class StateOperType : std::int32_t {
    idle = 0,            ///< In cover, scope out.
    aiming = 1,          ///< Scope in, ready to fire.
    runningToAim = 2,    ///< Rifle going up, scope zooming in.
    runningToCover = 3,  ///< Rifle going down, scope zooming out.
};

/// The sniper camera rig of every campaign level but the first-person ones, on the main camera
/// under the "Operator" pivot. The shoot button's press raises the rifle and zooms the scope, a
/// drag turns the pivot (the aim), lifting the finger fires one ray through everything in line,
/// and after each shot the hero drops back into cover unless the finger comes back within 0.1 s.
/// In slow-bullet levels the press launches the steered bullet instead; in the gun levels the
/// rig moves between its cover and shooting points for the mounted weapons.
///
/// Times: delayed calls, the 0.1 s and 0.2 s waits and the gun-level moves run on game time; the
/// shot's recoil runs on real time, so slow motion does not stretch it.
class CameraControll : public engine::Component {
public:
    // ----- designer fields -----
    float FovIn = 25;             ///< Zoomed field of view before the scope scales it by 0.8.
    float cameraSpeed = 5;        ///< Degrees of turn per full screen width dragged.
    float _limitAngleXPlus = 32;  ///< Yaw limit, absolute degrees.
    float _limitAngleXMinus = -32;
    float _limitAngleYPlus = 65;                 ///< Pitch limits, degrees from the pivot's starting pitch (down).
    float _limitAngleYMinus = -10;               ///< (up)
    engine::Ref<engine::GameObject> startPoint;  ///< Gun levels: the rig's cover position.
    engine::Ref<engine::GameObject> endPoint;    ///< Gun levels: its shooting position.
    float camMoveTime = 0.3f;                    ///< Seconds of a move between them.
    engine::Ref<engine::GameObject> slowmoBulletPref;   ///< Kill-cam rig template.
    engine::Ref<engine::GameObject> slowBulletModPref;  ///< Slow-bullet rig template.

    // ----- state (others read it directly) -----
    engine::Ref<engine::Camera> _camMain;  ///< The camera on the rig's object or below it.
    bool _readyToAttack = false;           ///< The scope is in and a release fires.
    bool _busy = false;                    ///< A shot's recoil runs.
    bool _startToShot = false;             ///< From the aim press until the scope is out again.
    bool _isReloadAmo = false;             ///< The magazine is empty and the reload has not ended.
    bool _isFirstPricel = false;           ///< The first aim of the level has happened.
    bool _isFirstShoot = false;            ///< The first shot of the level has happened.
    bool _levelEnd = false;                ///< The level was won or lost.
    bool _fovOut = true;                   ///< The scope is fully zoomed out.
    bool goToPlayStarted = true;           ///< From each drop to cover until the next zoom-in ends.
    int _headShotCinemaFirebase = -1;      ///< Kill-cam mode (−1: off).
    engine::Quaternion oldRotation;        ///< The recoil's working value.
    float _moveX = 0, _moveY = 0;          ///< Drag turn of this press, degrees.
    engine::Vector3 _operatorEuler;        ///< The pivot's local Euler angles at the start.
    engine::Ref<HeroController> _hc;
    engine::Ref<GameController> _gc;
    engine::Ref<::MainUI> _mainUI;
    engine::Ref<engine::GameObject> _operator;      ///< "Operator", the pivot that turns to aim.
    engine::Ref<engine::GameObject> _helper;        ///< "HELPER", the touch hint.
    engine::Ref<engine::GameObject> _optionButton;  ///< "OPTIONS_Button".
    engine::Ref<engine::GameObject> _smallCross;    ///< "CROSS", the small cross shown in cover.
    engine::Ref<engine::GameObject> _exitBtn;       ///< The scope's "EXIT_btn".
    engine::Ref<engine::GameObject> _esc;           ///< "Escape_Zone", or none.
    engine::Vector3 _startOperatorPos;              ///< The pivot's world position at the start.
    engine::Vector2 touchStartPosition;             ///< Viewport position of the finger at the press.
    engine::Vector2 touchEndPosition;               ///< And now.
    bool touch = false;                             ///< A press is being tracked.
    engine::Vector3 cameraStartRot;                 ///< Pivot's local Euler angles at the press; the drag adds to it.
    engine::Quaternion lerpOperator;                ///< The aim target the pivot is smoothed toward.
    int fingerId = 0;                               ///< The finger tracked by this press.
    engine::Sequence::SequencePtr cameraMoveSequence;  ///< The gun-level move that runs.
    engine::Sequence::SequencePtr fovSequence;         ///< The last shot's field-of-view punch.
    engine::Vector3 addAngle;                          ///< Extra aim offset (degrees) the gun weapons tween.
    bool _slowBulletShooting = false;                  ///< A slow-bullet launch is under way.
    int _killEnemy = 0;                                ///< Kills of the current shot.
    StateOperType _operState = StateOperType::idle;
    engine::Ref<engine::GameObject> slowmoBullet;   ///< The kill-cam rig of this scene, or none.
    engine::Ref<engine::GameObject> slowBulletMod;  ///< The slow-bullet rig of this scene, or none.
    float _aimInertiaSpeed = 1;                     ///< Factor of the aim smoothing.
    bool _effectAdded = false;                      ///< The current shot placed its impact effect.

    /// Registers as EntitiesLocator's cameraControll and takes its camera.
    void Awake() override;
    /// The move step and the scope warning check, every frame but while paused.
    void Update() override;

    // ----- aim cycle -----
    /// Set-up when the scene starts (the level controller calls it).
    void Initialize();
    /// The shoot button's press: raise the rifle (or launch the slow bullet).
    void gunGoToShot();
    /// Drop back into cover (once per aim).
    void gunGoToPlace();
    /// Delayed call by name: drop back unless a finger is tracked.
    void GoToCoverDelay();
    /// The hero's reload ended.
    void reloadEnd();
    void levelLose();
    void levelWin(int moneyLevel, int moneyHeadShot);
    /// Back into play after a revival.
    void levelResuraction();
    /// Knocks the aim away from the side a landed shot came from (sniper levels).
    void HitHeroShakeDir(engine::Vector3 startOfTheShot);
    /// "sound/Hero_riffle_2/Riffle_Draw_2" at volume 0.6.
    void PlayAimExitSound();

    // ----- the shot -----
    /// Fires the rifle: one sorted ray of 150 m through everything in line, then the recoil.
    void shot();
    /// True when the shot must not be fired: a civilian or an ally is in the line of fire and the
    /// constant forbids it.
    bool CheckCanShotToCivil();
    /// Whether a last-enemy headshot plays the kill-cam.
    bool CanShowSlowMoCinema() const;

    // ----- slow bullet and gun levels -----
    /// The slow-bullet launch: wind-up, launch 0.5 s later, hand-back at the flight's end.
    void ShotSlowBUller();
    /// The launch itself: the alarm, the rig placed by the hat, the camera off, the flight.
    void ShotSlowBullet();
    /// The flight ended.
    void ShowSlowBulletEnd();
    /// Gun levels: move the rig to its shooting position (a running move is killed).
    void CameraMoveToShootPos();
    /// Gun levels: move it back to cover.
    void CameraMoveToCover();
    /// Turns the aim by `vector` degrees over 0.3 s after 0.12 s.
    void AddToLerpOperator(engine::Vector3 vector);

    // ----- properties -----
    bool& ReadyToAttack() { return _readyToAttack; }
    bool ReadyToAttack() const { return _readyToAttack; }
    bool& Busy() { return _busy; }
    bool& StartToShot() { return _startToShot; }
    bool& IsReloadAmo() { return _isReloadAmo; }
    bool IsReloadAmo() const { return _isReloadAmo; }
    bool& LevelEnd() { return _levelEnd; }
    bool LevelEnd() const { return _levelEnd; }
    bool& FovOut() { return _fovOut; }
    StateOperType& OperState() { return _operState; }
    StateOperType OperState() const { return _operState; }
    engine::Vector3& AddAngle() { return addAngle; }
    bool IsFirstShoot() const { return _isFirstShoot; }
    bool Touch() const { return touch; }
    engine::GameObject* Helper() const { return _helper.get(); }

    /// The sorted hits of the shot's ray: from the main camera along its forward axis, 150 m,
    /// every layer but 8, nearest first.
    std::vector<engine::RaycastHit> ShotRay() const;

    static void Bind(engine::ClassInfo<CameraControll>& c);

private:
    void MoveStep();
    void ApplyLimits();
    void EdgeTurning();
    void Smooth();
    void AfterShot();
    engine::Routine AfterShotWait();
    engine::Routine ReArm();
    engine::Routine SlowBulletWindUp();
    void Recoil();
    void MoveRigTo(const engine::Ref<engine::GameObject>& point);
    engine::Transform* Pivot() const;
};
