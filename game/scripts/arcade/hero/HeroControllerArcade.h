#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"
#include "game/scripts/arcade/hero/ToolsType.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody;
}  // namespace engine
class ArcadeGameController;
class ArcadeSetting;
class FloatingJoystick;
class ResursController;
class ShootingTargetController;

/// The arcade hero: walks with the stick, swings the right tool at nearby nodes, shoots the
/// nearest target while one is in range, and lets zones trade with it while it stands still.
class HeroControllerArcade : public engine::Component {
public:
    /// What the hero does now.
    enum class HeroState : std::int32_t { idle = 0, walk = 1, extract = 2, shoot = 3, shootRun = 4 };

    static inline engine::Ref<HeroControllerArcade> instance;  ///< The scene's hero (set in Awake).

    float _speedHero = 1;                                     ///< Walking speed, units per second.
    float _timeToCanSpendResurs = 0.5f;                       ///< Seconds after a release from walk until zones trade.
    float _shootingRaduisFind = 7;                            ///< A target within this distance is taken and kept.
    float _shootingTimePaused = 0.5f;                         ///< Seconds between two shots.
    engine::Ref<engine::Transform> _toolsCont;                ///< Holds "axe" and "pickaxe".
    engine::Ref<engine::Transform> _revolverLeft;             ///< Left revolver model.
    engine::Ref<engine::Transform> _revolverRight;            ///< Right revolver model.
    engine::Ref<engine::Transform> _heroSpawm;                ///< The hero's start point.
    bool _canSpendResurs = false;                             ///< Standing still: zones may trade.
    bool _heroStopped = false;                                ///< Movement suspended for a second.
    float _shootingTimePausedInner = 0;                       ///< Seconds until the next shot.
    std::string _shootingHandLeftOrRight = "left";            ///< Hand of the next shot.
    engine::Ref<FloatingJoystick> _joystik;                   ///< The stick.
    engine::Ref<ShootingTargetController> _shootingCont;      ///< The targets.
    engine::Ref<engine::GameObject> Hat;                      ///< Its child "Hats" holds the hat model.
    engine::Ref<engine::GameObject> Riffle;                   ///< Holds the rifle model as first child.
    engine::Ref<engine::GameObject> InOutPointResurs;         ///< Where pieces leave and arrive.
    engine::Coroutine _walkSound;                             ///< The footstep timer.
    float _soundValueStep = 0.3f;                             ///< Footstep volume.
    HeroState _heroState = HeroState::idle;                   ///< Current state.
    engine::Ref<engine::Animator> _anim;                      ///< The hero's animator.
    std::vector<engine::Ref<ResursController>> _resursArray;  ///< Nodes in reach, in order.
    std::vector<engine::Ref<ResursController>> _allResursInLevel;  ///< Every node of the scene.
    engine::Coroutine _swichDirectionShootRun;                     ///< The "direction" ramp.
    engine::Ref<ArcadeGameController> _gc;                         ///< The scene controller.
    engine::Ref<ArcadeSetting> _setting;                           ///< The tuning.
    engine::Ref<engine::GameObject> _targetShooting;               ///< Current target, or none.
    engine::Ref<engine::ParticleSystem> _resolverLeftEffect;       ///< Left muzzle flash.
    engine::Ref<engine::ParticleSystem> _resolverRightEffect;      ///< Right muzzle flash.
    engine::Ref<engine::Rigidbody> _rb;                            ///< The hero's body.
    bool _toolsInHand = false;                                     ///< A tool model is shown.
    bool _revolverInHand = false;                                  ///< The revolvers are shown.
    int _innerToCheckDistResurs = 0;                               ///< Frames until the next node scan.
    float _lastDiractionShotSpeed = 0;                             ///< Last "direction" ramp target.

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void SetPositionStart();
    void UpdataParamsHero();
    void SetHeroData();
    int GetDamageTools() const;
    void StopHero();
    bool CanSpendResurs() const { return _canSpendResurs; }
    /// False for mainMoney; otherwise the controller's full backpack (and the HUD's notice).
    bool BackPackIsFull(ResursTypeEnum type);
    /// One tool swing (animation event).
    void ExtractEndAnim();
    void ShowTools(ToolsType::ToolsTypes type);
    void HideAllTools();
    void ShowPistol();
    void HidePistol();
    void SwichTools(ResursController& node);
    void SetStateAndAnim(HeroState state);
    void SetLayerWidth(const std::string& layer, float weight);
    /// Walking speed in the current state (shootRun walks at 0.7).
    float CurrentSpeed() const;

    static void Bind(engine::ClassInfo<HeroControllerArcade>& c);

private:
    bool StickReleased() const;
    void ScanNodes();
    void TargetCheck(HeroState shootingState);
    void ExtractionCheck();
    void Footsteps();
    void Shooting();
    engine::Routine ReleaseTimer();
    engine::Routine DirectionRamp(float v);
    engine::Routine TurnTo(engine::Ref<ResursController> node);
    engine::Routine Footstep();
    engine::Routine StopTimer();
    engine::Routine LowerAxeLayer();
    engine::Coroutine _releaseTimer;
};
