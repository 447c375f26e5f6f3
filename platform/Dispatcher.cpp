#include "platform/Dispatcher.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace platform {
namespace {

struct Entry {
    double due = 0;
    std::uint64_t order = 0;
    int notBeforeFrame = 0;
    std::function<void()> fn;
};

struct Queue {
    std::vector<Entry> entries;
    std::uint64_t next = 0;
};

Queue& TheQueue() {
    static Queue* queue = new Queue();
    return *queue;
}

double Now() { return static_cast<double>(engine::Time::realtimeSinceStartup()); }

}  // namespace

void Dispatcher::Install() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::World::AddPhaseHook(engine::Phase::PreUpdate, [] { Dispatcher::DeliverDue(); });
    engine::World::AddResetHook([] { Dispatcher::Clear(); });
    // No state-hash hook: the answers land in state that is hashed.
}

void Dispatcher::After(double seconds, std::function<void()> fn) {
    Queue& q = TheQueue();
    // Inside a frame the answer waits for the next one; between frames the next boundary will do.
    const int frame = engine::Time::frameCount() + (engine::World::inFrame() ? 1 : 0);
    q.entries.push_back({Now() + std::max(0.0, seconds), q.next++, frame, std::move(fn)});
}

std::size_t Dispatcher::Pending() { return TheQueue().entries.size(); }

std::size_t Dispatcher::DeliverDue() {
    Queue& q = TheQueue();
    const double now = Now();
    const int frame = engine::Time::frameCount();
    std::vector<Entry> due;
    for (auto it = q.entries.begin(); it != q.entries.end();) {
        if (it->due <= now + 1e-9 && it->notBeforeFrame <= frame) {
            due.push_back(std::move(*it));
            it = q.entries.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(),
              [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    // Answers asked for from inside these callbacks land in q.entries with a later frame.
    for (Entry& e : due) e.fn();
    return due.size();
}

void Dispatcher::Clear() { TheQueue().entries.clear(); }

}  // namespace platform
