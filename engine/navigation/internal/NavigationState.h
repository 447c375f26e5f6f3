#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/navigation/internal/Crowd.h"
#include "engine/navigation/internal/NavMeshData.h"

namespace engine {

/// The navigation module's own state: the loaded navmesh and the moving agents (in the order
/// they were enabled), hashed into the world's state and cleared by World::Reset. The movers
/// walk after Update, together, in that order, through the mesh's crowd.
class NavigationState {
public:
    /// The module's state.
    static NavigationState& Get();
    /// Registers the reset, the walk after Update and the "navigation" state hash once per
    /// process (NavMesh::Install).
    static void Install();

    std::unique_ptr<detail::NavMeshData> data;
    /// Agents and path followers, in enable order.
    std::vector<Component*> movers;

    void AddMover(Component* c);
    /// Takes `c` out of the movers and the crowd.
    void RemoveMover(Component* c);
    /// Takes `c` out of the crowd until the next step puts it back where it then stands (after a
    /// warp or a teleport).
    void LeaveCrowd(Component* c);
    /// One step of every mover: each plans its own walk, the crowd steps, each ends where it may.
    void Step(float dt);
    /// Movers that have an agent in the crowd of the loaded mesh.
    [[nodiscard]] int crowdAgentCount() const;

private:
    NavigationState() = default;
    void ForgetStaleCrowd();
    std::vector<int> agents_;  ///< Each mover's agent in the crowd (-1: none), beside movers.
    std::vector<detail::WalkPlan> plans_;
    std::uint64_t crowdSerial_ = 0;  ///< The bake that agents_ refer to.
};

}  // namespace engine
