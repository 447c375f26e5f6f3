#include "engine/navigation/internal/NavigationState.h"

#include <algorithm>

#include "engine/core/StateHash.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/PathFollower.h"

namespace engine {

NavigationState& NavigationState::Get() {
    static NavigationState* state = new NavigationState();
    return *state;
}

void NavigationState::Install() {
    static bool done = false;
    if (done) return;
    done = true;
    NavigationState* s = &Get();
    World::AddResetHook([s] {
        s->data.reset();
        s->movers.clear();
    });
    AddStateHashHook("navigation", [s](Fnv1a64& h) {
        h.U32(s->data ? static_cast<std::uint32_t>(s->data->polyCount()) : 0u);
        h.U32(static_cast<std::uint32_t>(s->movers.size()));
        for (Component* c : s->movers) {
            const Vector3 p = c->transform()->position();
            h.F32(p.x);
            h.F32(p.y);
            h.F32(p.z);
            if (auto* a = dynamic_cast<NavMeshAgent*>(c)) {
                h.F32(a->currentSpeed_);
                h.U32(static_cast<std::uint32_t>(a->nextCorner_));
                h.F32(a->remainingDistance());
            } else if (auto* f = dynamic_cast<PathFollower*>(c)) {
                h.F32(f->currentSpeed());
                h.F32(f->maxSpeed);
                h.F32(f->remainingDistance());
            }
        }
    });
}

void NavigationState::AddMover(Component* c) {
    if (std::find(movers.begin(), movers.end(), c) == movers.end()) movers.push_back(c);
}

void NavigationState::RemoveMover(Component* c) {
    movers.erase(std::remove(movers.begin(), movers.end(), c), movers.end());
}

}  // namespace engine
