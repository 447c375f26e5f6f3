#pragma once
#include <optional>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/campaign/SettingsTemplates/RecoilTemplates.h"
#include "game/campaign/SettingsTemplates/RiflesTemplates.h"
#include "game/weapons/Weapon/IWeapon.h"

class GameController;
class MainUI;
class OperatorController;
class CameraControll;
class CameraControllFps;
class HandControllerBonus;
class HeroHealBar;
namespace engine {
class Animator;
class Transform;
}  // namespace engine

/// The campaign hero of a level scene: hit points, the magazine and its refill, the exposure timer
/// that decides when enemy fire can hurt him, death and revival, and the formulas that turn the
/// saved upgrades, the rifle and the skin's perks into damage, magazine, hit points, reload and
/// zoom. Sits on the hero figure, whose parent also holds the "Operator" scope pivot.
///
/// Exposure: raising the rifle starts a countdown of `_timerToDamageHero` seconds (game time);
/// enemy bullets land only while he is exposed and it has run out (grenades whenever he is
/// exposed, enemy snipers always). A landed hit costs 1/8 of the maximum (1/16 in gun levels),
/// truncated, and restarts the countdown; 5 hit points or fewer kill.
class HeroController : public engine::Component {
public:
    // ----- set in the scene -----
    engine::Ref<engine::GameObject> hat;          ///< The hat (its height places the slow bullet).
    engine::Ref<engine::GameObject> riffle;       ///< The rifle model (hidden in gun levels).
    engine::Ref<engine::GameObject> leftPistol;   ///< First-person pistol, may be absent.
    engine::Ref<engine::GameObject> RightPistol;  ///< First-person pistol, may be absent.

    // ----- state (others read it directly) -----
    engine::Ref<GameController> _gc;
    int _countAmo = 0;  ///< Rounds left in the magazine.
    engine::Ref<::MainUI> _mainUI;
    engine::Ref<engine::Animator> _an;        ///< The hero figure's animator.
    engine::Ref<engine::Animator> _operAnim;  ///< The "Operator" pivot's animator.
    engine::Ref<OperatorController> _operContr;
    int _damage = 80;  ///< Damage of one hero shot, refreshed by UpdateHeroParams.
    int _maxHP = 0;
    int _currHP = 0;
    engine::Ref<HeroHealBar> _bar;  ///< The HUD bar on the shot window's child "Health".
    engine::Ref<CameraControll> _cam;
    engine::Ref<CameraControllFps> _camFPS;  ///< Bonus levels only.
    engine::Ref<HandControllerBonus> _hand;  ///< The first-person hands on the main camera.
    float _timerToDamageHero = 5;            ///< The exposure delay, seconds.
    float _timerToDamageHeroInner = 0;       ///< Seconds left before bullets land; runs below zero.
    bool _timerToDamageStart = false;        ///< The countdown runs.
    bool _heroDead = false;
    bool _reloadedStart = false;  ///< A refill happened less than 1.5 s ago.
    engine::Vector3 _leftPistolPos, _rightPistolPos;
    engine::Quaternion _leftPistolRot, _rightPistolRot;
    int _heroABConfigDamage = 8;  ///< Landed hits that empty full health (16 in gun levels).
    std::optional<RecoilTemplates::RecoilTemplate> recoilTemplate;  ///< The rifle's recoil record, or none.
    engine::Ref<IWeapon> weapone;                                   ///< The mounted weapon in gun levels.
    std::optional<RiflesTemplates::HeroRifles> rifleTemplate;       ///< The rifle's stat record, or none.

    /// Registers as EntitiesLocator's heroController.
    void Awake() override;
    /// The set-up (level controller, canvas, pivot, camera, weapon, parameters, magazine).
    void Start() override;
    /// The exposure countdown.
    void Update() override;

    // ----- parameters -----
    /// Re-derives rifle, damage, reload speed, magazine size and recoil.
    void UpdateHeroParams();
    /// Maximum hit points: sniper levels the formula, others the level's start value.
    int GetHealth() const;
    /// Damage of one hero shot: sniper and slow-bullet levels the formula, others the level's.
    int GetDamagePower() const;
    /// Reload animation speed, clamped to 1..2.6 in sniper levels.
    float GetReloadSpeed() const;
    /// Magazine size, 0..StaticSetting::MaxBulletLevel.
    int GetHeroAmmoAmount() const;
    /// Zoom value, 10..30 in sniper levels; the zoom lasts value × 0.01 s.
    float GetFovChangeSpeed() const;
    /// Health in percent, 0 at 5 hit points or fewer, rounded half to even, 0..100.
    int GetCurrHPprocent() const;

    // ----- magazine -----
    /// Refills the magazine unless a refill happened in the last 1.5 s (game time).
    void reloadAmo();
    /// One round fired.
    void minusAmo();
    bool IsEmptyAmo() const { return _countAmo <= 0; }

    // ----- aim and cover -----
    /// Raises the rifle, starts the zoom-in and the exposure countdown.
    void startToSniper();
    /// Lowers the rifle into cover, starts the zoom-out and stops the countdown.
    void goToCover();
    /// Slow-bullet levels: raises hero and pivot without the zoom.
    void ToShowSlowBullet();
    /// Animation event at the end of the reload clip.
    void reloadEndAnim();
    /// Animation event: the reload sound.
    void playReload();

    // ----- damage -----
    /// An enemy shot or grenade reached the hero from `startOfTheShot`; `dam` is not used.
    void setDamage(int dam, engine::Vector3 startOfTheShot, bool isGrenade, bool isSniper);
    /// A grenade burst at `tr`.
    void GrenadeBoom(engine::Transform* tr);
    /// Exposed (sniper camera ready, or a first-person level) and the delay has run out.
    bool CanAddDamage() const;
    /// The sniper camera aims, or a first-person level: enemy snipers shoot only then.
    bool OpenForAttackSniper() const;
    /// Restarts the exposure delay.
    void TimeToDamagePlusKill();
    /// Revival after the rewarded continue.
    void heroResuraction();
    /// Shows or hides the hero figure's first two children (its body meshes).
    void SetHeroMeshState(bool state);

    // ----- properties -----
    float TimerToDamageHeroInner() const { return _timerToDamageHeroInner; }
    bool& HeroDead() { return _heroDead; }
    bool HeroDead() const { return _heroDead; }
    const std::optional<RecoilTemplates::RecoilTemplate>& RecoilTemplate() const { return recoilTemplate; }
    IWeapon* Weapone() const { return weapone.get(); }
    const std::optional<RiflesTemplates::HeroRifles>& RifleTemplate() const { return rifleTemplate; }
    int CurrHP() const { return _currHP; }
    int MaxHP() const { return _maxHP; }

    static void Bind(engine::ClassInfo<HeroController>& c);

private:
    engine::Routine ClearReloadGuard();
    void HeroDies();
};
