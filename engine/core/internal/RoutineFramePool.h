#pragma once
// Internal to engine/core: where routine coroutine frames live.
#include <cstddef>

namespace engine::detail {

/// Routine frames come from per-size free lists in large blocks, so the frames the scheduler walks
/// each frame lie close together (the general heap scatters them between other allocations) and
/// starting a routine reuses a freed frame. Each thread has its own lists; a frame freed on another
/// thread joins that thread's lists. Blocks are kept for the life of the program (a thread's free
/// frames go with it when it ends). Sanitizer builds use the plain heap, so they still see every
/// frame's lifetime.
class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;
};

}  // namespace engine::detail
