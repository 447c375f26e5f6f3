#include "engine/io/MainThreadQueue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine::io {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(fn));
}

std::size_t MainThreadQueue::Drain() {
    Queue& q = TheQueue();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        batch.swap(q.items);
    }
    for (auto& fn : batch) {
        if (fn) fn();
    }
    return batch.size();
}

std::size_t MainThreadQueue::Pending() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.items.size();
}

}  // namespace engine::io
