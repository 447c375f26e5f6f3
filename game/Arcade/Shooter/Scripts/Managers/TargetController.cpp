#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"

#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"

ENGINE_REGISTER_CLASS(TargetController)

void TargetController::Awake() { Instance = this; }
void TargetController::AddEnemysToList() {}
void TargetController::ClearEnemy() { enemyList.clear(); }
void TargetController::RemoveEnemyFromList(Enemy*) {}
engine::GameObject* TargetController::GetTarget(float, HeroControllerShooter*) const { return nullptr; }
void TargetController::HeroFirstMove(bool) {}
void TargetController::HeroShoot() {}
void TargetController::EnemyHitCheckIfCanHear(engine::Vector3) {}
void TargetController::CheckPackState(int) {}
void TargetController::HideHealthBars() {}
void TargetController::ReviveEnemy() {}

void TargetController::Bind(engine::ClassInfo<TargetController>& c) {
    c.Method("AddEnemysToList", &TargetController::AddEnemysToList);
    c.Method("ClearEnemy", &TargetController::ClearEnemy);
    c.Method("HeroShoot", &TargetController::HeroShoot);
    c.Method("HeroFirstMove", &TargetController::HeroFirstMove);
    c.Method("CheckPackState", &TargetController::CheckPackState);
    c.Method("HideHealthBars", &TargetController::HideHealthBars);
    c.Method("ReviveEnemy", &TargetController::ReviveEnemy);
}
