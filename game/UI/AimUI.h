#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

/// The crosshair of the mounted-weapon levels (gatling, cannon, pistols) and the pistols' bullet
/// bar, on the level canvas (`MainUI.mainAim`). Sniper, Bonus and SlowBullet levels leave it alone.
/// Fades run on game time.
class AimUI : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.1f;    ///< ShowAim / HideAim.
    static constexpr float BulletWidth = 60;      ///< Canvas units of the bar per bullet.
    static constexpr float BulletBarHeight = 85;  ///< Canvas units.

    engine::Ref<engine::GameObject> aimGatling;        ///< Crosshair of Gatling levels.
    engine::Ref<engine::GameObject> aimCannon;         ///< Crosshair of Cannon levels.
    engine::Ref<engine::GameObject> aimPistol;         ///< Crosshair of Pistol levels.
    engine::Ref<engine::GameObject> bulletsContainer;  ///< The pistols' bullet bar.
    engine::Ref<engine::CanvasGroup> aimCanvasGroup;   ///< Group of the chosen crosshair.
    engine::Ref<engine::Animator> aimAnim;             ///< Animator of the chosen crosshair ("Shot").
    engine::Ref<engine::GameObject> aim;               ///< The chosen crosshair.
    engine::Ref<engine::RectTransform> bulletsRect;    ///< The bar's fill: first child of bulletsContainer.

    /// Picks the crosshair by the level type, activates it at alpha 0.
    void Start() override;
    /// Alpha 0 → 1 in 0.1 s.
    void ShowAim();
    /// Alpha from its current value to 0 in 0.1 s.
    void HideAim();
    /// Trigger "Shot" on the crosshair's animator.
    void PlayAimAnim();
    /// Shows the bar (when hidden) with its fill `bullets` × 60 wide and 85 high.
    void UpdateBulletCount(int bullets);

    static void Bind(engine::ClassInfo<AimUI>& c);
};
