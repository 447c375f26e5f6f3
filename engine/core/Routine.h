#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
class Coroutine;

namespace detail {
struct RoutineState;
/// What a suspended routine waits for.
enum class WaitKind : std::uint8_t { None, Seconds, Realtime, NextFrame, EndOfFrame, FixedUpdate, Until, While, Child };
}  // namespace detail

/// A resumable routine written as a C++20 coroutine returning Routine. It runs once started on a
/// component (Component::StartCoroutine); the first step runs inside that call, later steps in the
/// frame phase its awaited condition belongs to. A Routine that is never started is destroyed
/// without running.
///
///     Routine Blink() {
///         for (;;) { co_await WaitForSeconds(0.5f); Toggle(); }
///     }
///     StartCoroutine(Blink());
class Routine {
public:
    struct promise_type {
        // The scheduler's per-resume fields live in the frame, beside its resume pointer, so a
        // resume after NextFrame touches one cache line. Set and read by the scheduler only.
        Component* host = nullptr;              ///< Null once the host is gone (or it stopped).
        detail::RoutineState* state = nullptr;  ///< Set when the routine is started; lives while the frame does.
        int slot = -1;                          ///< Index in the next-frame list, -1 when not in it.
        detail::WaitKind wait = detail::WaitKind::None;
        bool running = false;
        bool stopped = false;

        /// Frames come from the engine's frame pool (close together, reused).
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// True while it holds a coroutine that has not been handed to a scheduler.
    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    /// Awaiting a Routine inside another routine starts it on the same host (its first step runs
    /// at once) and resumes the caller when it ends.
    struct Awaiter {
        Routine* routine;
        std::shared_ptr<detail::RoutineState> child;
        bool await_ready();
        void await_suspend(std::coroutine_handle<promise_type> caller);
        void await_resume() {}
    };
    Awaiter operator co_await() && { return Awaiter{this, nullptr}; }

private:
    Handle handle_;
};

/// Handle to a started routine: stop it, test whether it still runs, or await its end.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    /// True while the routine has neither finished nor been stopped.
    [[nodiscard]] bool running() const;
    explicit operator bool() const { return running(); }
    /// The exception that ended the routine (it is logged and the routine ends, as any routine
    /// that throws); null while it runs and after a normal end. Lets a caller that awaited it,
    /// such as a flow of steps, treat a thrown step as a failure.
    [[nodiscard]] std::exception_ptr exception() const;
    bool operator==(const Coroutine& o) const { return state_ == o.state_; }
    [[nodiscard]] const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

    /// Awaiting a handle resumes the caller when that routine ends (at once if it already did).
    struct Awaiter {
        std::shared_ptr<detail::RoutineState> target;
        [[nodiscard]] bool await_ready() const;
        void await_suspend(std::coroutine_handle<Routine::promise_type> caller);
        void await_resume() {}
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

/// Resumes after `seconds` of game time (scaled; does not advance at time scale 0), in the routine
/// phase after Update. Zero or less resumes in the next frame, also at time scale 0.
struct WaitForSeconds {
    float seconds = 0;  ///< Game seconds.
    explicit WaitForSeconds(float s) : seconds(s) {}
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Resumes after `seconds` of unscaled (real) time, in the routine phase after Update.
struct WaitForSecondsRealtime {
    float seconds = 0;  ///< Unscaled seconds.
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the next frame's routine phase (after Update).
struct NextFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    // Nothing to note: the scheduler queues a routine that names no other wait for the next frame.
    void await_suspend(std::coroutine_handle<Routine::promise_type>) const noexcept {}
    void await_resume() const noexcept {}
};

/// Resumes at the end of the current frame, after animation and rendering, before destruction.
struct WaitForEndOfFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Resumes after the next fixed (physics) step, once FixedUpdate and the physics of that step ran.
struct WaitForFixedUpdate {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first routine phase where `predicate` returns true (checked once per frame,
/// starting with the next frame; true at the await itself continues at once).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    [[nodiscard]] bool await_ready() const { return predicate && predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

/// Resumes in the first routine phase where `predicate` returns false.
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    [[nodiscard]] bool await_ready() const { return !predicate || !predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

}  // namespace engine
