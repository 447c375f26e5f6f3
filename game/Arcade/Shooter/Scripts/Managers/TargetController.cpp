/*
 * Keeps a list of weakly checked enemy references and works on it in two ways. GetTarget and
 * RemoveEnemyFromList go through the live list, while the relays go through ForEachEnemy, which
 * walks a copy. AddEnemysToList fills the list from the child objects, and removals shrink it
 * until the last one opens the gates through Gates::Instance.
 */
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/Arcade/Shooter/Scripts/Enemy/Enemy.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/World/Gates.h"

ENGINE_REGISTER_CLASS(TargetController)

namespace {
// Each relay goes over a copy: an enemy may leave the list while it reacts.
template <class F>
void ForEachEnemy(const std::vector<engine::Ref<Enemy>>& list, F f) {
    // The copy costs one vector per relay, but an erase in enemyList during f cannot invalidate
    // this loop.
    const std::vector<engine::Ref<Enemy>> enemies = list;
    for (const engine::Ref<Enemy>& e : enemies)
        if (Enemy* enemy = e.get()) f(*enemy);
}
}  // namespace

void TargetController::Awake() { Instance = this; }

void TargetController::AddEnemysToList() {
    // Nothing here looks for duplicates, so a second call without ClearEnemy in between lists the
    // same enemies twice.
    for (engine::Transform* child : transform()->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        if (Enemy* enemy = child->GetComponent<Enemy>()) enemyList.emplace_back(enemy);
    }
}

// Unlike RemoveEnemyFromList, emptying the list this way leaves the gates alone.
void TargetController::ClearEnemy() { enemyList.clear(); }

void TargetController::RemoveEnemyFromList(Enemy* enemy) {
    // Expired references go out together with the enemy, otherwise one of them would keep the list
    // from ever becoming empty. A call that finds the list already empty also goes on to the
    // gates.
    std::erase_if(enemyList, [enemy](const engine::Ref<Enemy>& e) { return e.get() == enemy || !e; });
    if (!enemyList.empty()) return;
    if (Gates* gates = Gates::Instance.get()) gates->OpenGates();
}

engine::GameObject* TargetController::GetTarget(float maxDist, HeroControllerShooter* hero) const {
    if (hero == nullptr) return nullptr;
    const engine::Vector3 from = hero->transform()->position();
    float best = 1000;
    engine::GameObject* found = nullptr;
    for (const engine::Ref<Enemy>& e : enemyList) {
        const Enemy* enemy = e.get();
        if (enemy == nullptr) continue;
        const float d = engine::Vector3::Distance(enemy->transform()->position(), from);
        // With maxDist 12 and distances 15, 9 and 9, the 15 is out of reach, the first 9 is taken,
        // and the second fails the strict d < best.
        if (d <= maxDist && d < best) {
            found = enemy->gameObject();
            best = d;
        }
    }
    return found;
}

void TargetController::HeroFirstMove(bool value) {
    ForEachEnemy(enemyList, [value](Enemy& e) { e.HeroFirstMove(value); });
}

void TargetController::HeroShoot() {
    ForEachEnemy(enemyList, [](Enemy& e) { e.CheckIfCanHear(); });
}

void TargetController::EnemyHitCheckIfCanHear(engine::Vector3 hitEnemyPos) {
    ForEachEnemy(enemyList, [hitEnemyPos](Enemy& e) { e.EnemyHitCheckIfCanHear(hitEnemyPos); });
}

void TargetController::CheckPackState(int packNumber) {
    if (packNumber == 0) return;
    ForEachEnemy(enemyList, [packNumber](Enemy& e) { e.CheckPackToAtackHero(packNumber); });
}

void TargetController::HideHealthBars() {
    ForEachEnemy(enemyList, [](Enemy& e) { e.HideHealthBar(); });
}

void TargetController::ReviveEnemy() {
    ForEachEnemy(enemyList, [](Enemy& e) { e.Revive(); });
}

void TargetController::Bind(engine::ClassInfo<TargetController>& c) {
    c.Method("AddEnemysToList", &TargetController::AddEnemysToList);
    c.Method("ClearEnemy", &TargetController::ClearEnemy);
    c.Method("HeroShoot", &TargetController::HeroShoot);
    c.Method("HeroFirstMove", &TargetController::HeroFirstMove);
    c.Method("CheckPackState", &TargetController::CheckPackState);
    c.Method("HideHealthBars", &TargetController::HideHealthBars);
    c.Method("ReviveEnemy", &TargetController::ReviveEnemy);
}
