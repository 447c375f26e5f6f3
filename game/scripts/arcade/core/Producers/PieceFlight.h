#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

namespace engine {
class GameObject;
class Transform;
}

/// Through the shared piece gate: a pooled piece of `kind` from `start` homing onto `target`, or
/// jumping to `end`. On arrival "Collect" plays, the piece goes back to its pool and `then` runs.
/// False (no piece) while the gate is shut or without pools.
bool FlyGatedPieceTo(ResursTypeEnum kind, engine::Vector3 start, engine::Transform& target,
                     std::function<void()> then = {});
bool JumpGatedPieceTo(ResursTypeEnum kind, engine::Vector3 start, engine::Vector3 end, std::function<void()> then = {});
/// A copy of the bought tool's model `prefab`, made under `from` and moved under the hero's parent,
/// homes in on the hero's resource point; on arrival "Collect" plays and the copy is destroyed. Not
/// gated. False (nothing flies) without the model, the hero or the tuning.
bool FlyToolToHero(const engine::GameObject* prefab, engine::Transform& from);
