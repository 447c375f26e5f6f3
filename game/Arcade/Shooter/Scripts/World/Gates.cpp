/*
 * Opens the exit in two polled stages, run by OpenGates as a coroutine. Chests come first because
 * they produce the coins: checking coins earlier could find zero before a chest has paid out. Once
 * both stages pass, the wings turn and the arrow appears.
 */
#include "game/Arcade/Shooter/Scripts/World/Gates.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/World/Chest.h"
#include "game/Arcade/Shooter/Scripts/World/ParticleManager.h"

ENGINE_REGISTER_CLASS(Gates)

namespace {
// Destroyed chests count as open, and so does a missing LevelManager, so neither can hold the gate
// shut.
bool AllChestsOpen() {
    LevelManager* lm = LevelManager::Instance.get();
    if (lm == nullptr) return true;
    const auto& chests = lm->Chests();
    return std::none_of(chests.begin(), chests.end(), [](const engine::Ref<Chest>& c) { return c && c->IsClosed(); });
}

int LiveCoins() {
    ParticleManager* coins = ParticleManager::instance.get();
    return coins != nullptr ? coins->CountAllEmmitedPrticles() : 0;
}
}  // namespace

void Gates::Awake() {
    Instance = this;
    if (engine::GameObject* arrow = arrowHint.get()) arrow->SetActive(false);
}

void Gates::OnDestroy() {
    // Clears the slot only if it is still ours; a newer gate may have taken it.
    if (Instance.get() == this) Instance = nullptr;
}

engine::Routine Gates::OpenGatesCor() {
    bool open = AllChestsOpen();
    co_await engine::WaitForSeconds(0.1f);
    while (!open) {
        open = AllChestsOpen();
        co_await engine::WaitForSeconds(0.1f);
    }
    int coins = LiveCoins();
    co_await engine::WaitForSeconds(0.1f);
    // Each stage waits at least 0.1 s, so the wings start no sooner than 0.2 s after the call.
    while (coins != 0) {
        coins = LiveCoins();
        co_await engine::WaitForSeconds(0.1f);
    }
    if (engine::Transform* wing = fence1.get())
        engine::Tweens::LocalRotate(wing, {-90, 0, openAngle}, 1)->SetTarget(wing);
    if (engine::Transform* wing = fence2.get())
        engine::Tweens::LocalRotate(wing, {-90, 0, -openAngle}, 1)->SetTarget(wing);
    if (engine::GameObject* arrow = arrowHint.get()) arrow->SetActive(true);
}

void Gates::OpenGates() { StartCoroutine(OpenGatesCor()); }

void Gates::Bind(engine::ClassInfo<Gates>& c) {
    c.Field("arrowHint", &Gates::arrowHint);
    c.Field("fence1", &Gates::fence1);
    c.Field("fence2", &Gates::fence2);
    c.Field("openAngle", &Gates::openAngle);
    c.Method("OpenGates", &Gates::OpenGates);
}
