#pragma once
#include <functional>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/campaign/CameraRigs.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class Human;
class HeroController;

/// The headshot kill-cam: a bullet flies in slow motion from the sniper camera to the hit on the
/// last enemy's head, followed by its own cameras. Its speed is set so that the cinematic lasts
/// `duration` seconds of real time whatever the distance.
class SlowmoBulletController : public engine::Component, public IKillCam {
public:
    engine::Ref<engine::Camera> blurCamera;                ///< Background layers, blurred.
    engine::Ref<engine::Camera> foregroundCamera;          ///< The foreground layer, sharp.
    int blurLayerMask = -1;                                ///< Read at creation.
    int foregroundLayerMask = -1;                          ///< Read at creation.
    engine::Ref<engine::Transform> cameraMovingContainer;  ///< Carries both cameras; follows the bullet.
    engine::Ref<engine::GameObject> bullet;                ///< The flying bullet, a child of the root.
    engine::Ref<engine::Animator> animator;                ///< Plays the rig's clip over the flight.
    float bulletLinearSpeed = 70;                          ///< Units per second of game time.
    float duration = 2;                                    ///< Real seconds of the cinematic.
    engine::AnimationCurve timeScaleCurve;                 ///< Time-scale multiplier over progress 0..1.
    engine::AnimationCurve musicPitchCurve;                ///< Music pitch over progress 0..1.
    float curveArea = 1;                                   ///< Mean of 1 / timeScaleCurve over 0..1.
    engine::Ref<engine::GameObject> shootFxPrefab;         ///< Muzzle effect, detached.
    engine::Ref<engine::GameObject> shootFxPrefab2;        ///< Muzzle effect under the gun container.
    engine::Ref<engine::Transform> gunContainer;           ///< Holder of the rifle clone.
    engine::Ref<engine::Transform> shootPoint;             ///< Muzzle point of the rig.
    float cameraZPos = 0;                                  ///< Local depth of both cameras.
    engine::Ref<Human> enemy;                              ///< The enemy being killed.
    std::function<void()> onComplete;                      ///< After the time scale is back.
    std::function<void()> onBulletCollision;               ///< When the bullet arrives.
    engine::Ref<HeroController> hero;                      ///< For its rifle.
    engine::RaycastHit hit;                                ///< The sniper ray's hit on the head.
    engine::Ref<engine::AudioSource> music;                ///< The level's music.
    int foregroundLayer = 0;                               ///< Layer "SlowmoBulletForeground".
    engine::Vector3 collisionOffset;                       ///< Hit point − the hit collider's position.
    bool _isStart = false;                                 ///< The cinematic runs.

    void Awake() override;
    void Update() override;

    /// Starts the cinematic; ignored while it runs.
    void PlayScene(Human* enemy, std::function<void()> onComplete, std::function<void()> onBulletCollision,
                   HeroController* hero, const engine::RaycastHit& hit, engine::AudioSource* music) override;
    /// Sets curveArea from timeScaleCurve: the mean of 1 / value over 10001 samples of 0..1,
    /// a sample below 0.001 counting as 0.001.
    void CalculateCurveArea_Inspector();

    static void Bind(engine::ClassInfo<SlowmoBulletController>& c);

private:
    engine::Routine Cinematic();
    engine::Vector3 TargetPoint() const;
};
