#pragma once
#include <cstddef>
#include <functional>

namespace engine::io {

/// Work handed from other threads to the main thread. Any thread posts; the frame loop drains
/// once per frame, so posted work runs at the start of the next frame.
class MainThreadQueue {
public:
    /// Queues `fn` to run on the main thread at the next Drain. Thread-safe.
    static void Post(std::function<void()> fn);
    /// Runs, in posting order, everything posted before the call; work posted while draining
    /// waits for the next Drain. Main thread only. Returns how many ran.
    static std::size_t Drain();
    /// How many are waiting. Thread-safe.
    static std::size_t Pending();
};

}  // namespace engine::io
