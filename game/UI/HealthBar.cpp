/*
 * Keeps an enemy's health quad facing the camera and filled while the enemy is hurt, and switches
 * the object off when a countdown runs out. Without an enemy, Update returns early and the
 * countdown stands still.
 */
#include "game/UI/HealthBar.h"

#include "engine/core/Time.h"
#include "game/UI/GrenadeWaitBar.h"
#include "game/campaign/newEnemy/Human.h"

ENGINE_REGISTER_CLASS(HealthBar)

void HealthBar::Awake() {
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
}

void HealthBar::Start() { mainCamera = engine::Camera::main(); }

void HealthBar::Update() {
    Human* enemy = _enemy.get();
    if (enemy == nullptr) return;
    engine::MeshRenderer* renderer = meshRenderer.get();
    if (enemy->CurrHP() < enemy->MaxHP()) {
        if (renderer) renderer->setEnabled(true);
        if (const engine::Camera* camera = mainCamera.get()) GrenadeWaitBar::FaceCamera(*transform(), *camera);
        if (renderer) {
            renderer->GetPropertyBlock(matBlock);
            // The casts force a floating-point division, so 30 of 120 gives 0.25. The branch
            // requires less than full health.
            matBlock.SetFloat("_Fill", static_cast<float>(enemy->CurrHP()) / static_cast<float>(enemy->MaxHP()));
            renderer->SetPropertyBlock(matBlock);
        }
    } else if (renderer) {
        // At full health only the renderer is switched off; the object stays active, so the
        // countdown below keeps running.
        renderer->setEnabled(false);
    }
    _timeToHide -= engine::Time::deltaTime();
    if (_timeToHide < 0) gameObject()->SetActive(false);
}

void HealthBar::setEnemy(Human* enemy) { _enemy = enemy; }

// Activation matters as much as the timer: Update has deactivated the object once the previous
// countdown dropped below 0.
void HealthBar::hideBegin() {
    gameObject()->SetActive(true);
    _timeToHide = 2;
}

void HealthBar::Bind(engine::ClassInfo<HealthBar>& c) {
    c.Field("meshRenderer", &HealthBar::meshRenderer);
    c.Field("_timeToHide", &HealthBar::_timeToHide);
    c.Method("hideBegin", &HealthBar::hideBegin);
}
