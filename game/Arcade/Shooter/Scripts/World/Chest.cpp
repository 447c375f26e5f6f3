/*
 * Runs a chest's life as one coroutine started in Start: wait for an empty enemy list, open the
 * lid, wait for the hero, pay out, collect, shrink. Start also puts the chest on the LevelManager
 * list that Gates polls through IsClosed, so the gate waits only for chests that have started. The
 * coins belong to ParticleManager, which flies them to the hero and credits them.
 */
#include "game/Arcade/Shooter/Scripts/World/Chest.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"
#include "game/Arcade/Shooter/Scripts/World/ParticleManager.h"

ENGINE_REGISTER_CLASS(Chest)

void Chest::Start() {
    if (LevelManager* lm = LevelManager::Instance.get()) lm->Chests().emplace_back(this);
    if (transform()->childCount() > 1) chestTop = transform()->GetChild(1);
    if (transform()->childCount() > 2) effect = transform()->GetChild(2);
    StartCoroutine(ChestRoutine());
}

// Managers and the hero are looked up again after each wait, because they may go away while the
// routine sleeps. With no TargetController the room counts as cleared; with no hero the chest
// keeps waiting.
engine::Routine Chest::ChestRoutine() {
    co_await engine::WaitForSeconds(1);
    for (;;) {
        TargetController* targets = TargetController::Instance.get();
        if (targets == nullptr || targets->EnemyList().empty()) break;
        co_await engine::WaitForSeconds(0.5f);
    }
    if (engine::Transform* lid = chestTop.get()) engine::Tweens::LocalRotate(lid, {0, 0, 0}, 0.5f)->SetTarget(lid);
    if (engine::Transform* fx = effect.get()) fx->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(0.5f);
    for (;;) {
        HeroControllerShooter* hero = HeroControllerShooter::instance.get();
        if (hero != nullptr &&
            engine::Vector3::Distance(hero->transform()->position(), transform()->position()) <= sensRadius)
            break;
        co_await engine::WaitForSeconds(0.1f);
    }
    ParticleManager* coins = ParticleManager::instance.get();
    if (coins != nullptr)
        coins->Emit(reward, transform()->position() + engine::Vector3{0, 1, 0},
                    ParticleManager::ParticleTypes::ChestMoney, 1, nullptr);
    if (engine::Transform* inside = moneyContainer.get())
        for (int i = 0; i < inside->childCount(); ++i) inside->GetChild(i)->gameObject()->SetActive(false);
    // Set in the same uninterrupted stretch as Emit, so a gate that sees this chest open can
    // already count its coins.
    isClosed = false;
    co_await engine::WaitForSeconds(1.5f);
    // Collects by type, so coins of other chests still lying about fly to the hero too.
    if ((coins = ParticleManager::instance.get()) != nullptr)
        coins->CollectAllParticlesOfType(ParticleManager::ParticleTypes::ChestMoney);
    co_await engine::WaitForSeconds(1.5f);
    if (transform()->childCount() > 0)
        if (auto* c = transform()->GetChild(0)->gameObject()->GetComponent<engine::Collider>()) c->setEnabled(false);
    engine::Tweens::Scale(transform(), {0, 0, 0}, 0.25f)->SetTarget(transform());
}

void Chest::Bind(engine::ClassInfo<Chest>& c) {
    c.Field("sensRadius", &Chest::sensRadius);
    c.Field("reward", &Chest::reward);
    c.Field("moneyContainer", &Chest::moneyContainer);
    c.Field("isClosed", &Chest::isClosed);
    c.Field("chestTop", &Chest::chestTop);
    c.Field("effect", &Chest::effect);
}
