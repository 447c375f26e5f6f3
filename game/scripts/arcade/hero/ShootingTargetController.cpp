/*
 * Picks the hero's shooting target by a linear scan over this object's direct children, so a
 * target becomes selectable by being parented here and stops being one when it is moved away or
 * destroyed.
 */
#include "game/scripts/arcade/hero/ShootingTargetController.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

ENGINE_REGISTER_CLASS(ShootingTargetController)

void ShootingTargetController::Awake() { Instance = this; }

engine::GameObject* ShootingTargetController::GetTarget(float maxDist, HeroControllerArcade& hero) {
    const engine::Vector3 from = hero.transform()->position();
    engine::GameObject* best = nullptr;
    // The starting value is also a ceiling: a child 1000 units away or farther is not chosen,
    // however large maxDist is.
    float bestDistance = 1000;
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* target = t->GetChild(i)->gameObject();
        const float d = engine::Vector3::Distance(from, target->transform()->position());
        if (d <= maxDist && d < bestDistance) {  // of equal ones the first child wins
            bestDistance = d;
            best = target;
        }
    }
    return best;
}

void ShootingTargetController::Bind(engine::ClassInfo<ShootingTargetController>&) {}
