#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

/// Delivers the services' answers on the main thread at frame boundaries (the PreUpdate phase),
/// the way the phone's SDKs post their callbacks to the game's thread. Latencies count real time
/// (the sum of the unscaled frame deltas): an ad or a consent form runs on while the game's time
/// scale is 0. An answer is never delivered inside the call that asked for it; at the earliest it
/// comes at the next frame boundary. Answers due in the same frame run in due-time order, then in
/// the order they were asked for, so fixed frames give the same order every run. Pending answers
/// are dropped by World::Reset. Main thread only.
class Dispatcher {
public:
    /// Registers the delivery in PreUpdate and the reset once per process (platform::Install).
    static void Install();
    /// Runs `fn` at the first frame boundary at least `seconds` of real time from now (negative: 0).
    static void After(double seconds, std::function<void()> fn);
    /// Answers waiting to be delivered.
    static std::size_t Pending();
    /// Runs every answer that is due now; the frame hook calls it. Answers asked for while it runs
    /// wait for the next boundary. Returns how many ran.
    static std::size_t DeliverDue();
    /// Drops every pending answer (World::Reset does this).
    static void Clear();
};

/// Ties answers to the service that asked for them: a guarded answer whose service is gone is
/// dropped. A copy has a lifetime of its own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    // Each owner keeps its own token: assigning an owner does not hand over its lifetime.
    Lifetime& operator=(const Lifetime&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    template <class Fn>
    [[nodiscard]] auto Guard(Fn fn) const {
        return [alive = std::weak_ptr<int>(token_), fn = std::move(fn)](auto&&... args) mutable {
            if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    }

    /// A handle that expires with this lifetime.
    [[nodiscard]] std::weak_ptr<int> Watch() const { return token_; }

private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace platform
