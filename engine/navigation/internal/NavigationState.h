#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/navigation/internal/NavMeshData.h"

namespace engine {

/// The navigation module's own state: the loaded navmesh and the moving agents (in the order
/// they were enabled), hashed into the world's state and cleared by World::Reset.
class NavigationState {
public:
    /// The module's state.
    static NavigationState& Get();
    /// Registers the reset and the "navigation" state hash once per process (NavMesh::Install).
    static void Install();

    std::unique_ptr<detail::NavMeshData> data;
    /// Agents and path followers, in enable order.
    std::vector<Component*> movers;

    void AddMover(Component* c);
    void RemoveMover(Component* c);

private:
    NavigationState() = default;
};

}  // namespace engine
