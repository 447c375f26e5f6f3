#pragma once
#include <functional>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/campaign/CameraRigs.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine
class GameController;
class MainUI;

/// The curve-bullet rig of slow-bullet levels: each shot launches a bullet in slow motion (the
/// launch clip "shot" over a blurred picture), then the player steers it with one finger from a
/// chase camera. The bullet moves on game time; the pause after a stop and the hint run on real
/// time. The flight ends on anything solid (the hit probe), on leaving the limit sphere, or on
/// the level's win.
class SlowmoBulletFlyController : public engine::Component, public ISlowBulletFlight {
public:
    static inline engine::Ref<SlowmoBulletFlyController> Instanse;  ///< The rig of the running level.

    engine::Ref<GameController> _gc;                      ///< The level controller, taken at creation.
    engine::Ref<engine::GameObject> bullet;               ///< The flying bullet, a direct child of the root.
    engine::Ref<engine::Camera> blurCamera;               ///< Blurred background of the launch.
    engine::Ref<engine::Camera> foregroundCamera;         ///< The rifle clone, sharp over the blur.
    engine::Ref<engine::Camera> _cameraBullet;            ///< Chase camera of the steering phase.
    engine::Ref<engine::Animator> animator;               ///< Plays the launch clip "shot".
    engine::Ref<engine::GameObject> shootFxPrefab;        ///< Muzzle effect, detached.
    engine::Ref<engine::GameObject> shootFxPrefab2;       ///< Muzzle effect under the gun container.
    engine::Ref<engine::Transform> gunContainer;          ///< Holder of the rifle clone.
    engine::Ref<engine::Transform> shootPoint;            ///< Muzzle point of the rig.
    engine::Ref<engine::Transform> gunMesh;               ///< The rifle clone, made at the first launch.
    float timeScale = 0.03686916f;                        ///< Base slow-motion factor.
    engine::AnimationCurve timeScaleCurve;                ///< Time-scale multiplier over the launch timer.
    engine::AnimationCurve musicPitchCurve;               ///< Music pitch over the launch timer.
    int cameraPhysicsLayerMask = -1;                      ///< What the chase camera may not pass through.
    int blurLayerMask = -1;                               ///< Blur camera's culling mask, read at creation.
    int foregroundLayerMask = -1;                         ///< Foreground camera's culling mask, read at creation.
    std::function<void()> onComplete;                     ///< The caller's callback of the current shot.
    int foregroundLayer = 0;                              ///< Layer "SlowmoBulletForeground".
    float _animatorSpeed = 10;                            ///< Animator speed of the launch clip.
    engine::Ref<engine::GameObject> _canvasHelper;        ///< The canvas's "HELPER_curve" hint.
    float _timeHideCanvasHelper = 3;                      ///< Real seconds the hint stays.
    bool _isStarted = false;                              ///< A shot is under way.
    bool _isEndAnim = false;                              ///< The launch clip ended; the player steers.
    bool _helperShowed = false;                           ///< The hint was shown in this scene.
    engine::Vector3 _touchEndPosition;                    ///< Viewport units.
    engine::Vector3 _touchStartPosition;                  ///< Viewport units.
    engine::Vector3 _touchLastEndPos;                     ///< Viewport units.
    engine::Vector3 _bulletStartPos;                      ///< The bullet's world position at creation.
    engine::Quaternion _bulletStartRot;                   ///< The bullet's world rotation at creation.
    bool _touch = false;                                  ///< A steering finger is held.
    bool _bulletFlyOn = true;                             ///< Cleared by a stop; ends the launch loop.
    bool _isFirstShot = false;                            ///< Set at the first shot.
    float _rotationSensX = 40;                            ///< Degrees of yaw per screen width of drag.
    float _rotationSensY = 40;                            ///< Degrees of pitch per screen height of drag.
    float _bulletSpeed = 20;                              ///< Units per second of game time.
    float _timeWaitBackWall = 0.2f;                       ///< Real seconds of pause after a miss.
    float _timeWaitBackLastEnemy = 0;                     ///< Real seconds of pause after the winning kill.
    bool _slowTimeStopAfterWaitTime = true;               ///< Restore the time scale after the pause.
    float defaultTimeScale = 1;                           ///< Time scale when the launch began.
    float defaultFixedTimeStep = 0.02f;                   ///< Physics step when the launch began.
    int fingerId = 0;                                     ///< Id of the steering finger.
    engine::Ref<engine::Rigidbody> _rb;                   ///< The bullet's body, taken at the first shot.
    int _bulletCount = 4;                                 ///< Shots left in this level.
    engine::Ref<engine::Transform> bulletCameraStartPos;  ///< Rest pose of the chase camera.
    float bulletCameraStartFov = 60;                      ///< Rest field of view of the chase camera.
    engine::Ref<MainUI> _mainUI;                          ///< The interface canvas.
    engine::Ref<engine::GameObject> _bulletObj;           ///< The visible bullet "Main_bullet2_Low".
    bool isCameraCollisionEnabled = false;                ///< The chase camera avoids walls.
    int KillCount_ = 0;                                   ///< Kills made by the current shot.

    void Awake() override;
    void Update() override;

    /// Starts one shot; ignored while a shot is under way or with no shot left.
    void PlayScene(std::function<void()> onComplete) override;
    /// Ends the flight (`win`: the level has just been won). A win reported to a stopping rig
    /// turns its pause's end into the win; to an idle rig, it runs the level's win at once.
    void StopBullet(bool win);
    /// Puts back the time scale and physics step a launch of this rig saved; nothing otherwise.
    void StopRestart();
    /// Animation event of "shot": the background is no longer blurred.
    void UblurCamera();
    /// Animation event at the end of "shot": the player steers from the chase camera.
    void AnimationEnd();
    /// Shows the steering hint once per scene, for `_timeHideCanvasHelper` real seconds.
    void TryShowHelper();

    [[nodiscard]] engine::Camera* CameraBullet() const { return _cameraBullet.get(); }
    [[nodiscard]] bool IsStarted() const { return _isStarted; }
    [[nodiscard]] bool IsEndAnim() const { return _isEndAnim; }
    [[nodiscard]] bool isStarted() const override { return _isStarted; }
    [[nodiscard]] int KillCount() const override { return KillCount_; }
    [[nodiscard]] bool HasBulletLeft() const override { return _bulletCount > 0; }
    /// A stop's pause is running.
    [[nodiscard]] bool IsStopping() const { return _stopping; }

    static void Bind(engine::ClassInfo<SlowmoBulletFlyController>& c);

private:
    engine::Routine Launch();
    engine::Routine StopPause(bool win);
    engine::Routine HideHelper();
    void MakeRifleClone();
    void Steer();
    void KeepChaseCameraOutOfWalls();
    void SetMusicPitch(float pitch) const;

    bool _launched = false;  // a launch of this rig saved the time scale and step
    bool _stopping = false;
    bool _winAfterStop = false;
};
