#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/internal/RoutineFramePool.h"
#include "engine/core/internal/WorldState.h"

namespace engine {

using detail::RoutineState;
using detail::W;
using detail::WaitKind;

void* Routine::promise_type::operator new(std::size_t size) { return detail::RoutineFramePool::Allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    detail::RoutineFramePool::Free(frame, size);
}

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

Routine::promise_type& PromiseOf(std::coroutine_handle<Routine::promise_type> h) { return h.promise(); }

void SetTimed(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, float seconds) {
    auto& w = W();
    Routine::promise_type& p = h.promise();
    RoutineState& s = *p.state;
    p.wait = kind;
    const double now = kind == WaitKind::Seconds ? (w.inFixed ? w.fixedTime : w.time) : w.unscaledTime;
    s.due = now + std::max(0.0f, seconds);
    s.minFrame = w.frameCount + 1;
}

void AwaitChild(std::coroutine_handle<Routine::promise_type> caller, const std::shared_ptr<RoutineState>& child) {
    Routine::promise_type& p = caller.promise();
    p.wait = WaitKind::Child;
    p.state->child = child;
    child->waiters.push_back(p.state->self);
}

}  // namespace

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    SetTimed(h, WaitKind::Seconds, seconds);
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    SetTimed(h, WaitKind::Realtime, seconds);
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    PromiseOf(h).wait = WaitKind::EndOfFrame;
}

void WaitForFixedUpdate::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    PromiseOf(h).wait = WaitKind::FixedUpdate;
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    PromiseOf(h).wait = WaitKind::Until;
    h.promise().state->predicate = std::move(predicate);
}

void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    PromiseOf(h).wait = WaitKind::While;
    h.promise().state->predicate = std::move(predicate);
}

bool Coroutine::Awaiter::await_ready() const { return !target || target->done; }

void Coroutine::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> caller) {
    AwaitChild(caller, target);
}

bool Routine::Awaiter::await_ready() {
    auto& w = W();
    if (w.resuming == nullptr || w.resuming->host == nullptr) return true;  // nothing to run it on
    Component* host = w.resuming->host;
    child = host->StartCoroutine(std::move(*routine)).state();
    return !child || child->done;
}

void Routine::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> caller) { AwaitChild(caller, child); }

namespace detail {

namespace {

// What a routine waits for now; None once it ended.
WaitKind WaitOf(const RoutineState& s) { return s.done || !s.handle ? WaitKind::None : s.handle.promise().wait; }

void Forget(const std::shared_ptr<RoutineState>& s) {
    if (!s->handle) return;
    Routine::promise_type& p = s->handle.promise();
    if (p.host != nullptr) {
        auto& list = WorldAccess::RoutinesOf(p.host);
        list.erase(std::remove(list.begin(), list.end(), s), list.end());
        p.host = nullptr;
    }
}

// Squeezes the holes out of the next-frame list (outside its pass), keeping the order.
void CompactNextFrame(WorldState& w) {
    auto& list = w.nextFrameWaits;
    std::size_t kept = 0;
    std::size_t due = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const RoutineHandle h = list[i];
        if (!h) continue;
        if (i < w.nextFrameDue) ++due;
        h.promise().slot = static_cast<int>(kept);
        list[kept++] = h;
    }
    list.resize(kept);
    w.nextFrameDue = due;
    w.nextFrameHoles = 0;
}

void LeaveNextFrame(WorldState& w, Routine::promise_type& p) {
    if (p.slot < 0) return;
    w.nextFrameWaits[static_cast<std::size_t>(p.slot)] = {};
    p.slot = -1;
    ++w.nextFrameHoles;
    if (!w.inNextFramePass && static_cast<std::size_t>(w.nextFrameHoles) * 2 > w.nextFrameWaits.size() + 64)
        CompactNextFrame(w);
}

// Ends a routine that is not running: frees its frame and wakes what awaited it.
void Finish(const std::shared_ptr<RoutineState>& s) {
    if (s->done && !s->handle) return;
    s->done = true;
    Forget(s);
    if (s->handle) {
        auto h = s->handle;
        s->handle = {};
        LeaveNextFrame(W(), h.promise());
        h.destroy();
        s->self.reset();  // the caller's reference keeps `s` alive
    }
    s->predicate = nullptr;
    s->child.reset();
    --W().routineCount;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    waiters.swap(s->waiters);
    if (W().tearingDown) return;
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (waiter && WaitOf(*waiter) == WaitKind::Child && waiter->child == s) {
            waiter->child.reset();
            ResumeRoutine(waiter);
        }
    }
}

// The routine ended its step for good (returned, stopped or lost its host): finish it.
void FinishStepped(Routine::promise_type& p) {
    const std::shared_ptr<RoutineState> s = p.state->self;  // the frame (and with it p) goes
    Finish(s);
}

template <class Heap>
void PushTimed(Heap& heap, const std::shared_ptr<RoutineState>& s) {
    s->ticket = W().nextSeq++;
    heap.push_back({s->due, s->ticket, s});
    std::push_heap(heap.begin(), heap.end(), LaterFirst<TimedRoutine>);
}

// Runs the routine's next step; true when it waits again (the caller queues it), false when it
// ended (the caller finishes it).
inline bool Step(RoutineHandle h, Routine::promise_type& p, WorldState& w) {
    p.wait = WaitKind::None;
    p.running = true;
    Routine::promise_type* outer = w.resuming;  // a routine may start (and so step) another
    w.resuming = &p;
    h.resume();
    w.resuming = outer;
    p.running = false;
    return !(h.done() || p.stopped || p.host == nullptr);
}

// Steps a routine woken by its scheduler; true when it waits again.
bool StepRoutine(const std::shared_ptr<RoutineState>& s, WorldState& w = W()) {
    if (s->done || !s->handle) return false;
    RoutineHandle h = s->handle;
    Routine::promise_type& p = h.promise();
    if (p.running) return false;
    if (Step(h, p, w)) return true;
    Finish(s);
    return false;
}

void QueueNextFrame(WorldState& w, RoutineHandle h, Routine::promise_type& p) {
    p.wait = WaitKind::NextFrame;
    p.slot = static_cast<int>(w.nextFrameWaits.size());
    w.nextFrameWaits.push_back(h);
}

}  // namespace

void ResumeRoutine(const std::shared_ptr<RoutineState>& s) {
    if (StepRoutine(s)) EnqueueRoutine(s);
}

void EnqueueRoutine(const std::shared_ptr<RoutineState>& s) {
    auto& w = W();
    if (s->done || !s->handle) return;
    Routine::promise_type& p = s->handle.promise();
    switch (p.wait) {
        case WaitKind::Seconds:
            PushTimed(w.scaledWaits, s);
            break;
        case WaitKind::Realtime:
            PushTimed(w.realtimeWaits, s);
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
        case WaitKind::NextFrame:
        case WaitKind::None:
            // None: suspended on an awaitable we do not know, so it resumes next frame.
            if (p.slot < 0) QueueNextFrame(w, s->handle, p);
            break;
    }
}

void StopRoutine(const std::shared_ptr<RoutineState>& s) {
    if (s->done || !s->handle) return;
    Routine::promise_type& p = s->handle.promise();
    p.stopped = true;
    if (p.running) {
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
        const WaitKind wait = WaitOf(s);
        if ((wait != WaitKind::Seconds && wait != WaitKind::Realtime) || s.ticket != e.seq) continue;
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
        if (WaitOf(*s) != kind) continue;
        ResumeRoutine(s);
    }
}

// Stopped routines leave entries in the time heaps until due; drop them when they pile up.
void PurgeStale(std::vector<TimedRoutine>& heap) {
    if (heap.size() <= 2 * static_cast<std::size_t>(W().routineCount) + 64) return;
    std::erase_if(heap, [](const TimedRoutine& e) { return e.state->done || e.state->ticket != e.seq; });
    std::make_heap(heap.begin(), heap.end(), LaterFirst<TimedRoutine>);
}

// One frame's wait: everything queued before this frame began, in queue order. A routine that
// waits again keeps its place in the list (handles only: no reference counting, no memory touched
// but its own frame); those queued this frame, before or during the pass, follow on the next.
constexpr std::size_t kPrefetchAhead = 8;

void RunNextFrame(WorldState& w) {
    auto& list = w.nextFrameWaits;
    const std::size_t count = list.size();
    const std::size_t due = std::min(w.nextFrameDue, count);
    w.inNextFramePass = true;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Frames lie apart in memory; fetch a few ahead so the walk does not wait on each.
        if (i + kPrefetchAhead < due) {
            if (const RoutineHandle ahead = list[i + kPrefetchAhead]) __builtin_prefetch(ahead.address(), 1);
        }
        const RoutineHandle h = list[i];
        if (!h) continue;
        Routine::promise_type& p = h.promise();
        if (i < due && !p.running) {
            p.slot = -1;  // out of the list while it runs: it may end or wait elsewhere
            if (!Step(h, p, w)) {
                FinishStepped(p);
                continue;
            }
            if (p.wait != WaitKind::NextFrame && p.wait != WaitKind::None) {
                EnqueueRoutine(p.state->self);
                continue;
            }
            p.wait = WaitKind::NextFrame;
        }
        p.slot = static_cast<int>(kept);
        list[kept++] = h;
    }
    w.inNextFramePass = false;
    // Holes left in the kept part by routines ended during the pass stay until the next one.
    for (std::size_t i = count; i < list.size(); ++i) {
        const RoutineHandle h = list[i];
        if (!h) continue;
        h.promise().slot = static_cast<int>(kept);
        list[kept++] = h;
    }
    list.resize(kept);
    w.nextFrameDue = 0;
    w.nextFrameHoles = 0;  // ignores those holes: it only guards against stops piling up between frames
}

}  // namespace

void RunTimedRoutines() {
    auto& w = W();
    PurgeStale(w.scaledWaits);
    PurgeStale(w.realtimeWaits);
    RunNextFrame(w);
    // At time scale 0 game time stands still, so only zero-second waits fall due.
    RunTimedHeap(w.scaledWaits, w.time);
    RunTimedHeap(w.realtimeWaits, w.unscaledTime);
    {
        std::vector<std::shared_ptr<RoutineState>> batch;
        batch.swap(w.predicateWaits);
        for (auto& s : batch) {
            const WaitKind wait = WaitOf(*s);
            if (wait != WaitKind::Until && wait != WaitKind::While) continue;
            bool value = s->predicate ? s->predicate() : true;
            if (s->done) continue;  // the predicate stopped it
            const bool go = wait == WaitKind::Until ? value : !value;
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
    for (auto& s : list) {
        if (s->handle) s->handle.promise().stopped = true;
    }
    for (auto& s : list) {
        if (!s->handle) continue;
        Routine::promise_type& p = s->handle.promise();
        p.host = nullptr;
        if (!p.running) detail::Finish(s);
    }
}

}  // namespace engine
