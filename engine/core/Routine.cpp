#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/internal/WorldState.h"

namespace engine {

using detail::RoutineState;
using detail::W;
using detail::WaitKind;

void Routine::promise_type::unhandled_exception() {
    if (state) state->exception = std::current_exception();
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Coroutine::running() const { return state_ && !state_->done; }

std::exception_ptr Coroutine::exception() const { return state_ ? state_->exception : nullptr; }

namespace {

RoutineState& StateOf(std::coroutine_handle<Routine::promise_type> h) { return *h.promise().state; }

void SetTimed(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, float seconds) {
    auto& w = W();
    RoutineState& s = StateOf(h);
    s.wait = kind;
    const double now = kind == WaitKind::Seconds ? (w.inFixed ? w.fixedTime : w.time) : w.unscaledTime;
    s.due = now + std::max(0.0f, seconds);
    s.minFrame = w.frameCount + 1;
}

}  // namespace

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    SetTimed(h, WaitKind::Seconds, seconds);
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    SetTimed(h, WaitKind::Realtime, seconds);
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    StateOf(h).wait = WaitKind::EndOfFrame;
}

void WaitForFixedUpdate::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    StateOf(h).wait = WaitKind::FixedUpdate;
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState& s = StateOf(h);
    s.wait = WaitKind::Until;
    s.predicate = std::move(predicate);
}

void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState& s = StateOf(h);
    s.wait = WaitKind::While;
    s.predicate = std::move(predicate);
}

bool Coroutine::Awaiter::await_ready() const { return !target || target->done; }

void Coroutine::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> caller) {
    RoutineState& s = StateOf(caller);
    s.wait = WaitKind::Child;
    s.child = target;
    target->waiters.push_back(caller.promise().state);
}

bool Routine::Awaiter::await_ready() {
    auto& w = W();
    if (w.resuming == nullptr || w.resuming->host == nullptr) return true;  // nothing to run it on
    Component* host = w.resuming->host;
    child = host->StartCoroutine(std::move(*routine)).state();
    return !child || child->done;
}

void Routine::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> caller) {
    RoutineState& s = StateOf(caller);
    s.wait = WaitKind::Child;
    s.child = child;
    child->waiters.push_back(caller.promise().state);
}

namespace detail {

namespace {

void Forget(const std::shared_ptr<RoutineState>& s) {
    if (s->host != nullptr) {
        auto& list = WorldAccess::RoutinesOf(s->host);
        list.erase(std::remove(list.begin(), list.end(), s), list.end());
        s->host = nullptr;
    }
}

// Ends a routine that is not running: frees its frame and wakes what awaited it.
void Finish(const std::shared_ptr<RoutineState>& s) {
    if (s->done && !s->handle) return;
    s->done = true;
    if (s->handle) {
        auto h = s->handle;
        s->handle = {};
        h.destroy();
    }
    s->predicate = nullptr;
    s->child.reset();
    --W().routineCount;
    Forget(s);
    std::vector<std::weak_ptr<RoutineState>> waiters;
    waiters.swap(s->waiters);
    if (W().tearingDown) return;
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (waiter && !waiter->done && waiter->wait == WaitKind::Child && waiter->child == s) {
            waiter->child.reset();
            ResumeRoutine(waiter);
        }
    }
}

template <class Heap>
void PushTimed(Heap& heap, const std::shared_ptr<RoutineState>& s) {
    s->ticket = W().nextSeq++;
    heap.push_back({s->due, s->ticket, s});
    std::push_heap(heap.begin(), heap.end(), LaterFirst<TimedRoutine>);
}

}  // namespace

namespace {
// Runs the routine's next step; true when it waits again (the caller queues it).
bool StepRoutine(const std::shared_ptr<RoutineState>& s, WorldState& w = W()) {
    if (s->done || s->running || !s->handle) return false;
    s->wait = WaitKind::None;
    s->running = true;
    RoutineState* outer = w.resuming;  // a routine may start (and so step) another
    w.resuming = s.get();
    s->handle.resume();
    w.resuming = outer;
    s->running = false;
    if (s->handle.done() || s->stopped || s->host == nullptr) {
        Finish(s);
        return false;
    }
    return true;
}
}  // namespace

void ResumeRoutine(const std::shared_ptr<RoutineState>& s) {
    if (StepRoutine(s)) EnqueueRoutine(s);
}

void EnqueueRoutine(const std::shared_ptr<RoutineState>& s) {
    auto& w = W();
    switch (s->wait) {
        case WaitKind::Seconds:
            PushTimed(w.scaledWaits, s);
            break;
        case WaitKind::Realtime:
            PushTimed(w.realtimeWaits, s);
            break;
        case WaitKind::NextFrame:
            s->frame = w.frameCount;
            w.nextFrameWaits.push_back(s);
            break;
        case WaitKind::EndOfFrame:
            w.endOfFrameWaits.push_back(s);
            break;
        case WaitKind::FixedUpdate:
            w.fixedWaits.push_back(s);
            break;
        case WaitKind::Until:
        case WaitKind::While:
            w.predicateWaits.push_back(s);
            break;
        case WaitKind::Child:
            break;  // woken by the child's end
        case WaitKind::None:
            // Suspended on an awaitable we do not know: resume next frame.
            s->wait = WaitKind::NextFrame;
            s->frame = w.frameCount;
            w.nextFrameWaits.push_back(s);
            break;
    }
}

void StopRoutine(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    s->stopped = true;
    if (s->running) {
        Forget(s);  // ends when it next suspends
        return;
    }
    Finish(s);
}

namespace {

void RunTimedHeap(std::vector<TimedRoutine>& heap, double now) {
    auto& w = W();
    std::vector<TimedRoutine> early;  // due already, but started this frame
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), LaterFirst<TimedRoutine>);
        TimedRoutine e = std::move(heap.back());
        heap.pop_back();
        RoutineState& s = *e.state;
        if (s.done || (s.wait != WaitKind::Seconds && s.wait != WaitKind::Realtime) || s.ticket != e.seq) continue;
        if (s.minFrame > w.frameCount) {
            early.push_back(std::move(e));
            continue;
        }
        ResumeRoutine(e.state);
    }
    for (auto& e : early) {
        heap.push_back(std::move(e));
        std::push_heap(heap.begin(), heap.end(), LaterFirst<TimedRoutine>);
    }
}

void RunList(std::vector<std::shared_ptr<RoutineState>>& list, WaitKind kind) {
    std::vector<std::shared_ptr<RoutineState>> batch;
    batch.swap(list);
    for (auto& s : batch) {
        if (s->done || s->wait != kind) continue;
        ResumeRoutine(s);
    }
}

// Stopped routines leave entries in the time heaps until due; drop them when they pile up.
void PurgeStale(std::vector<TimedRoutine>& heap) {
    if (heap.size() <= 2 * static_cast<std::size_t>(W().routineCount) + 64) return;
    std::erase_if(heap, [](const TimedRoutine& e) { return e.state->done || e.state->ticket != e.seq; });
    std::make_heap(heap.begin(), heap.end(), LaterFirst<TimedRoutine>);
}

}  // namespace

void RunTimedRoutines() {
    auto& w = W();
    PurgeStale(w.scaledWaits);
    PurgeStale(w.realtimeWaits);
    // One frame's wait: everything queued before this pass. A routine that waits again keeps its
    // place in the list (no copy, no reference counting); routines queued during the pass follow.
    {
        auto& list = w.nextFrameBatch;
        list.swap(w.nextFrameWaits);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto& s = list[i];
            if (s->done || s->wait != WaitKind::NextFrame) continue;
            if (s->frame < w.frameCount && !StepRoutine(s, w)) continue;
            if (s->wait == WaitKind::NextFrame || s->wait == WaitKind::None) {
                s->wait = WaitKind::NextFrame;
                s->frame = w.frameCount;
                if (kept != i) list[kept] = std::move(s);
                ++kept;
            } else {
                EnqueueRoutine(s);
            }
        }
        list.resize(kept);
        for (auto& s : w.nextFrameWaits) list.push_back(std::move(s));
        w.nextFrameWaits.clear();
        list.swap(w.nextFrameWaits);
    }
    // At time scale 0 game time stands still, so only zero-second waits fall due.
    RunTimedHeap(w.scaledWaits, w.time);
    RunTimedHeap(w.realtimeWaits, w.unscaledTime);
    {
        std::vector<std::shared_ptr<RoutineState>> batch;
        batch.swap(w.predicateWaits);
        for (auto& s : batch) {
            if (s->done || (s->wait != WaitKind::Until && s->wait != WaitKind::While)) continue;
            bool value = s->predicate ? s->predicate() : true;
            if (s->done) continue;  // the predicate stopped it
            const bool go = s->wait == WaitKind::Until ? value : !value;
            if (go) {
                s->predicate = nullptr;
                ResumeRoutine(s);
            } else {
                w.predicateWaits.push_back(s);
            }
        }
    }
}

void RunFixedRoutines() { RunList(W().fixedWaits, WaitKind::FixedUpdate); }

void RunEndOfFrameRoutines() { RunList(W().endOfFrameWaits, WaitKind::EndOfFrame); }

}  // namespace detail

std::vector<std::shared_ptr<RoutineState>>& WorldAccess::RoutinesOf(Component* c) { return c->routines_; }

void WorldAccess::StopRoutinesOf(Component* c) {
    if (c->routines_.empty()) return;
    std::vector<std::shared_ptr<RoutineState>> list;
    list.swap(c->routines_);
    // Mark all first so a stopped child does not wake a parent that is about to stop too.
    for (auto& s : list) s->stopped = true;
    for (auto& s : list) {
        s->host = nullptr;
        if (!s->running) detail::Finish(s);
    }
}

}  // namespace engine
