#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

/// Who a blast, a kill box or a falling killer kills: the person a body part tagged "human"
/// belongs to, its Human first, else its CivilHumans. Shared by the traps' volumes and the barrel.
class BlastVictims {
public:
    BlastVictims() = delete;

    /// The living Human above `part`, else the living CivilHumans above it; null for neither, for
    /// a dead one, or when `part` is not tagged "human".
    static engine::Component* PersonOf(engine::GameObject* part);
    /// Kills `person` (a Human or a CivilHumans) by explosion, the loot blown away from `from`
    /// when given. A boss takes a heavy hit instead of dying (the Human decides).
    static void Kill(engine::Component* person, std::optional<engine::Vector3> from);
    /// PersonOf, then Kill; the person's object, or null when nobody was there.
    static engine::GameObject* KillByExplosion(engine::GameObject* part, std::optional<engine::Vector3> from);
};
