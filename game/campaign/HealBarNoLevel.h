#pragma once
#include "game/campaign/HealthBarBase.h"

/// The world health bar of civilians and shelters: no label; the strips show from the first
/// damage and, when asked, hide again `timeHide` real seconds after the last change.
class HealBarNoLevel : public HealthBarBase {
public:
    float timeHide = 3;             ///< Real seconds from the last change to hiding the strips.
    engine::Coroutine startedHide;  ///< The running auto-hide, or empty.
    bool _hideOnNoDamage = false;   ///< Set by Init.

    /// Set-up: full health, detached at its place, strips hidden. `hitsToKill` is not used.
    void Init(engine::Camera* mainCamera, engine::Transform* humanRoot, int hitsToKill, bool hideOnNoDamage);
    void SetHealthAmount(float v, bool withAnim) override;

    static void Bind(engine::ClassInfo<HealBarNoLevel>& c);

private:
    engine::Routine AutoHide();
};
