#include "game/UI/HealthBar.h"

ENGINE_REGISTER_CLASS(HealthBar)

#include "game/campaign/newEnemy/Human.h"

void HealthBar::Awake() {}
void HealthBar::Start() {}
void HealthBar::Update() {}
void HealthBar::setEnemy(Human* enemy) { _enemy = enemy; }
void HealthBar::hideBegin() {}

void HealthBar::Bind(engine::ClassInfo<HealthBar>& c) {
    c.Field("meshRenderer", &HealthBar::meshRenderer);
    c.Field("_timeToHide", &HealthBar::_timeToHide);
    c.Method("hideBegin", &HealthBar::hideBegin);
}
