#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
enum class SoundTypes : std::int32_t;

/// Small pieces the arena's enemies, projectiles and loot share.
namespace arena {

/// The mode controller's object: the parent of every projectile, effect and dead body of a room,
/// and the source of the mode's one-shot sounds. Null outside an arena scene.
engine::GameObject* ModeObject();
engine::Transform* ModeTransform();
/// One sound of the arena table on `on`, destroyed after playing; pitch -100 keeps the table's.
void PlaySound(SoundTypes type, engine::GameObject* on, float pitch = -100);
/// A pitch drawn uniformly from [0.8, 1.2].
float RandomPitch();
/// `root` and every object below it, depth first, the root first.
std::vector<engine::Transform*> Hierarchy(engine::Transform* root);
/// Moves `root` and every object below it to the named layer (nothing when it is not defined).
void SetLayerInHierarchy(engine::Transform* root, const char* layerName);
/// An instance of `prefab` at `position` looking along `lookAlong` (none: unturned) under the mode
/// controller, destroyed after `lifetime` s; null without a prefab.
engine::GameObject* SpawnEffect(engine::GameObject* prefab, engine::Vector3 position, engine::Vector3 lookAlong,
                                float lifetime);

/// One physics step of a lobbed flight: `startTime` grows by the step, `t` goes to the ballistic
/// point and spins by `rotationSpeed` (degrees per second about its own axes). True when it came
/// within 0.3 of `endPoint`; it is then put there.
bool FlyStep(engine::Transform* t, engine::Vector3 startPoint, engine::Vector3 throwDirection, float& startTime,
             engine::Vector3 rotationSpeed, engine::Vector3 endPoint);

}  // namespace arena
