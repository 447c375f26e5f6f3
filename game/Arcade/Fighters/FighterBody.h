#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

/// What the arena's and the deathmatch's fighters do alike with their bodies when hit and killed.
namespace fighters {

/// Every object of `ragdoll`'s hierarchy takes the world position and rotation of the object of
/// the same name in `body`'s (of repeated names the first found counts); with `activeOnly`,
/// inactive objects on either side take no part.
void CopyPose(engine::Transform* body, engine::Transform* ragdoll, bool activeOnly);

/// The ragdoll's torso, child 1 -> child 0 of the template; null when it has none.
engine::GameObject* RagdollTorso(engine::GameObject* ragdoll);

/// The fall's push on `torso`'s body: one physics step later impulses 150 and 100 along
/// `direction`, one step after that another 100. Started on the fighter.
engine::Routine PushRagdoll(engine::Ref<engine::GameObject> torso, engine::Vector3 direction);

/// A bot's fall: one physics step later an impulse of 55 along `direction` on the head, then for
/// four steps 55 on the head and 30 on the body. Started on the bot.
engine::Routine PushCorpse(engine::Ref<engine::Rigidbody> head, engine::Ref<engine::Rigidbody> body,
                           engine::Vector3 direction);

/// The hit flash: `root`'s hierarchy (with `activeOnly`, its active objects) on "HitLightLayer"
/// for 0.1 s, then the objects still there on `backLayer`. `running` is set meanwhile; it belongs
/// to the fighter the routine is started on.
engine::Routine HitFlash(engine::Transform* root, const char* backLayer, bool activeOnly, bool& running);

/// The "direction" blend a run-and-shoot step asks for: 0 when moving by `step` keeps or closes
/// the distance from `here` to `target`, 1 when it opens it.
float RunDirection(engine::Vector3 here, engine::Vector3 step, engine::Vector3 target);

/// The animator's float "direction" toward `val` (0 or 1): 3 a second that way, once a frame for
/// 0.3 s, then exactly `val`.
engine::Routine BlendDirection(engine::Ref<engine::Animator> anim, float val);

}  // namespace fighters
