#include "engine/core/internal/RoutineFramePool.h"

#include <new>

namespace engine::detail {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;      // frame sizes round up to this
constexpr std::size_t kLargest = 1024;  // larger frames go to the heap
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::size_t kBlockAlign = 64;  // a 64-byte frame fills one cache line
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeFrame {
    FreeFrame* next;
};

struct Lists {
    FreeFrame* free[kClasses] = {};
};

thread_local Lists lists;

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

// Carves a new block into frames of one class; they go on the list in address order.
FreeFrame* Refill(std::size_t cls) {
    const std::size_t bytes = (cls + 1) * kGrain;
    const std::size_t count = kBlockBytes / bytes;
    auto* block = static_cast<unsigned char*>(::operator new (kBlockBytes, std::align_val_t{kBlockAlign}));
    FreeFrame* head = nullptr;
    for (std::size_t i = count; i-- > 0;) {
        auto* f = reinterpret_cast<FreeFrame*>(block + i * bytes);
        f->next = head;
        head = f;
    }
    return head;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    FreeFrame*& head = lists.free[ClassOf(size)];
    if (head == nullptr) head = Refill(ClassOf(size));
    FreeFrame* f = head;
    head = f->next;
    return f;
}

void RoutineFramePool::Free(void* frame, std::size_t size) noexcept {
    if (frame == nullptr) return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(frame);
        return;
    }
    FreeFrame*& head = lists.free[ClassOf(size)];
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = head;
    head = f;
}

}  // namespace engine::detail
