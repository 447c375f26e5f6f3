#pragma once

namespace engine {
class Transform;
}

/// A mover of a super-headshot mark. Movers work in the local x-y plane of the mark's parent
/// (which faces the camera), around (0, 0); each is a component added to the mark at run time.
class IMovementStrategy {
public:
    virtual ~IMovementStrategy() = default;
    /// Takes the mark, the radius R of its area (metres, the parent's units) and its speed (m/s;
    /// movers that need none ignore it).
    virtual void Initialize(engine::Transform* objectTransform, float radius, float speed) = 0;
    /// One frame of movement (called by the mark's owner every frame).
    virtual void UpdateMovement() = 0;
};
