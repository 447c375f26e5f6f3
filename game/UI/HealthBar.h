#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

class Human;

/// A world-space enemy health quad: shown while its enemy is hurt, "_Fill" = CurrHP / MaxHP, and
/// deactivated `_timeToHide` seconds after the last hideBegin(). Nothing happens until an enemy
/// is set (no level sets one; templates may carry it).
class HealthBar : public engine::Component {
public:
    engine::MaterialPropertyBlock matBlock;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<Human> _enemy;
    float _timeToHide = 2;  ///< Seconds of game time left before the bar hides.

    void Awake() override;
    void Start() override;
    void Update() override;
    void setEnemy(Human* enemy);
    /// Activates the bar and restarts its 2 s.
    void hideBegin();

    static void Bind(engine::ClassInfo<HealthBar>& c);
};
