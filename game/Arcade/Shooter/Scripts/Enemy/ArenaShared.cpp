/*
 * Gives the arena's enemies, projectiles and loot one way to find the mode's object and to play
 * sounds, spawn effects or change layers. Everything starts from LevelManager::Instance: effects
 * are parented to its transform, so they go away with the room. A missing controller is passed on
 * as null, which leaves an effect without a parent.
 */
#include "game/Arcade/Shooter/Scripts/Enemy/ArenaShared.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"

namespace arena {

engine::GameObject* ModeObject() {
    LevelManager* lm = LevelManager::Instance.get();
    return lm != nullptr ? lm->gameObject() : nullptr;
}

engine::Transform* ModeTransform() {
    engine::GameObject* go = ModeObject();
    return go != nullptr ? go->transform() : nullptr;
}

void PlaySound(SoundTypes type, engine::GameObject* on, float pitch) {
    AudioManager* audio = AudioManager::Instance.get();
    if (audio != nullptr && on != nullptr) audio->AddAudioSourceByType(type, on, true, pitch);
}

float RandomPitch() { return engine::Random::Range(0.8f, 1.2f); }

namespace {
// Pushing before descending puts the root at index 0; Enemy::SetKinematic relies on that to skip
// it.
void Collect(engine::Transform* t, std::vector<engine::Transform*>& out) {
    out.push_back(t);
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), out);
}
}  // namespace

std::vector<engine::Transform*> Hierarchy(engine::Transform* root) {
    std::vector<engine::Transform*> out;
    if (root != nullptr) Collect(root, out);
    return out;
}

void SetLayerInHierarchy(engine::Transform* root, const char* layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0) return;
    for (engine::Transform* t : Hierarchy(root)) t->gameObject()->setLayer(layer);
}

engine::GameObject* SpawnEffect(engine::GameObject* prefab, engine::Vector3 position, engine::Vector3 lookAlong,
                                float lifetime) {
    if (prefab == nullptr) return nullptr;
    // A zero vector has no direction to look along. The limit applies to the squared length, so
    // vectors up to 1e-6 long count as zero.
    const engine::Quaternion rotation = lookAlong.sqrMagnitude() > 1e-12f ? engine::Quaternion::LookRotation(lookAlong)
                                                                          : engine::Quaternion::identity();
    engine::GameObject* made = engine::Object::Instantiate(prefab, position, rotation, ModeTransform());
    if (made != nullptr) engine::Object::Destroy(made, lifetime);
    return made;
}

}  // namespace arena
