/*
 * Walks the registered movers across the loaded navmesh once per Update phase and keeps their
 * shared state for the whole process. Install ties that state to the world's reset, its Update
 * phase and its state hash. In each Step the movers plan, the crowd adjusts the plans, and each
 * mover is then told where it ended. movers, agents_ and plans_ are matched by index, so an entry
 * added to or erased from movers needs the same change in agents_. The numbers in agents_ mean
 * something only for the bake whose serial is in crowdSerial_.
 */
#include "engine/navigation/internal/NavigationState.h"

#include <algorithm>

#include "engine/core/StateHash.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Physics.h"

namespace engine {

// Allocated once and never deleted, so the pointer captured by the hooks stays valid even during
// static destruction at exit.
NavigationState& NavigationState::Get() {
    static NavigationState* state = new NavigationState();
    return *state;
}

void NavigationState::Install() {
    static bool done = false;
    if (done) return;
    done = true;
    NavigationState* s = &Get();
    // Both lists are cleared together to stay matched by index. The crowd belongs to the navmesh
    // and goes with it, so no agent has to be removed one by one.
    World::AddResetHook([s] {
        s->data.reset();
        s->movers.clear();
        s->agents_.clear();
    });
    World::AddPhaseHook(Phase::Update, [s] { s->Step(Time::deltaTime()); });
    // Values go in by mover order, so two runs that enable the same movers in a different order
    // can hash differently.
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

// Adding a mover twice has no effect. A new one starts with -1, no crowd agent, until a step
// prepares it.
void NavigationState::AddMover(Component* c) {
    if (std::find(movers.begin(), movers.end(), c) != movers.end()) return;
    movers.push_back(c);
    agents_.push_back(-1);
}

// The crowd agent is released first, because its number is found through the mover's index, which
// the erasures below remove.
void NavigationState::RemoveMover(Component* c) {
    LeaveCrowd(c);
    const auto it = std::find(movers.begin(), movers.end(), c);
    if (it == movers.end()) return;
    agents_.erase(agents_.begin() + (it - movers.begin()));
    movers.erase(it);
}

// Serial 0 stands for no loaded mesh. After a change of bake the old agent numbers are simply
// dropped: passing them to the new mesh's crowd could remove somebody else's agent.
void NavigationState::ForgetStaleCrowd() {
    const std::uint64_t serial = data ? data->serial() : 0;
    if (serial == crowdSerial_) return;
    std::fill(agents_.begin(), agents_.end(), -1);
    crowdSerial_ = serial;
}

void NavigationState::LeaveCrowd(Component* c) {
    ForgetStaleCrowd();
    const auto it = std::find(movers.begin(), movers.end(), c);
    if (it == movers.end()) return;
    int& agent = agents_[static_cast<std::size_t>(it - movers.begin())];
    if (agent >= 0 && data) data->crowd().Remove(agent);
    agent = -1;
}

// Being const, this can't clear stale numbers, so it reports 0 until the next step or removal
// brings agents_ up to date.
int NavigationState::crowdAgentCount() const {
    if (!data || data->serial() != crowdSerial_) return 0;
    return static_cast<int>(std::count_if(agents_.begin(), agents_.end(), [](int a) { return a >= 0; }));
}

void NavigationState::Step(float dt) {
    ForgetStaleCrowd();
    plans_.assign(movers.size(), detail::WalkPlan{});
    for (std::size_t i = 0; i < movers.size(); ++i) {
        if (auto* a = dynamic_cast<NavMeshAgent*>(movers[i]))
            a->PlanWalk(dt, plans_[i]);
        else if (auto* f = dynamic_cast<PathFollower*>(movers[i]))
            f->PlanWalk(dt, plans_[i]);
    }
    // A search in a plan may not add or drop movers; if one did, walk without the crowd.
    detail::Crowd* crowd = data && dt > 0 && plans_.size() == movers.size() ? &data->crowd() : nullptr;
    // All plans are handed over before the single crowd step, so that step works with this frame's
    // plan of every mover.
    if (crowd != nullptr) {
        for (std::size_t i = 0; i < movers.size(); ++i) crowd->Prepare(plans_[i], agents_[i], dt);
        crowd->Step(dt);
    }
    bool moved = false;
    // Without a crowd each mover ends exactly where it planned. The second bound covers movers
    // added while planning, which have no plan yet.
    for (std::size_t i = 0; i < movers.size() && i < plans_.size(); ++i) {
        const Vector3 at = crowd != nullptr ? crowd->Resolve(plans_[i], dt) : plans_[i].to;
        moved = moved || !(at == plans_[i].from);
        if (auto* a = dynamic_cast<NavMeshAgent*>(movers[i]))
            a->EndWalk(plans_[i], at, dt);
        else if (auto* f = dynamic_cast<PathFollower*>(movers[i]))
            f->EndWalk(plans_[i], at, dt);
    }
    // Colliders on the movers follow them before routines and delayed calls cast rays at them.
    if (moved) Physics::SyncTransforms();
}

}  // namespace engine
