/*
 * Reuses hit effects instead of creating one per hit. PlayEffectResurs takes an idle effect out of
 * its kind's list, places and plays it, and starts BackToList, which switches it off and puts it
 * back after the particle duration. The lists therefore hold idle effects only, and a pool grows
 * when a hit finds its list empty.
 */
#include "game/scripts/arcade/core/Pools/EffectPools.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER_CLASS(EffectPools)

namespace {
void AddTo(engine::GameObject* prefab, engine::Transform* parent, std::vector<engine::Ref<engine::GameObject>>& list) {
    // A kind without a template adds nothing, so its list can still be empty after an Add call.
    if (!prefab) return;
    engine::GameObject* effect = engine::Object::Instantiate(prefab, parent);
    effect->SetActive(false);
    list.emplace_back(effect);
}
}  // namespace

void EffectPools::Awake() {
    instance = this;
    for (int i = 0; i < _startCountEffect; ++i) {
        AddWood();
        AddRock();
        AddMainMoney();
    }
}

engine::Routine EffectPools::BackToList(engine::Ref<engine::GameObject> effect, ResursTypeEnum type, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    engine::GameObject* e = effect.get();
    // The effect may have been destroyed during the wait; it is then dropped from the pool.
    if (!e) co_return;
    if (auto* particles = e->GetComponent<engine::ParticleSystem>()) particles->Stop();
    e->SetActive(false);
    if (auto* list = ListFor(type)) list->push_back(effect);
}

std::vector<engine::Ref<engine::GameObject>>* EffectPools::ListFor(ResursTypeEnum type) {
    switch (type) {
        case ResursTypeEnum::wood:
            return &_effectWoodList;
        case ResursTypeEnum::rock:
            return &_effectRockList;
        case ResursTypeEnum::mainMoney:
            return &_effectMainMoneyList;
        default:
            return nullptr;
    }
}

void EffectPools::PlayEffectResurs(ResursTypeEnum type, engine::Vector3 pos) {
    auto* list = ListFor(type);
    if (!list) return;
    // Destroyed effects are removed first, so that the front entry used below is alive.
    std::erase_if(*list, [](const engine::Ref<engine::GameObject>& e) { return !e; });
    if (list->empty()) {
        if (type == ResursTypeEnum::wood) AddWood();
        if (type == ResursTypeEnum::rock) AddRock();
        if (type == ResursTypeEnum::mainMoney) AddMainMoney();
    }
    if (list->empty()) return;
    engine::Ref<engine::GameObject> effect = list->front();
    // Taking it out of the list keeps an overlapping hit from grabbing the same effect. With two
    // idle wood effects, a third overlapping hit creates another, and three are idle afterwards.
    list->erase(list->begin());
    effect->transform()->setPosition(pos);
    effect->SetActive(true);
    // Stays 0 for an effect without a particle system, which then goes back with no added delay.
    float duration = 0;
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
        particles->Play();
        duration = particles->main.duration;
    }
    StartCoroutine(BackToList(effect, type, duration));
}

void EffectPools::AddWood() { AddTo(_effectWood.get(), transform(), _effectWoodList); }
void EffectPools::AddRock() { AddTo(_effectRock.get(), transform(), _effectRockList); }
void EffectPools::AddMainMoney() { AddTo(_effectMainMoney.get(), transform(), _effectMainMoneyList); }

void EffectPools::Bind(engine::ClassInfo<EffectPools>& c) {
    c.Field("_startCountEffect", &EffectPools::_startCountEffect);
    c.Field("_effectWood", &EffectPools::_effectWood);
    c.Field("_effectRock", &EffectPools::_effectRock);
    c.Field("_effectMainMoney", &EffectPools::_effectMainMoney);
}
