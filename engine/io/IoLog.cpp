#include "engine/io/IoLog.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace engine::io::detail {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

// Shared so a line in flight keeps the sink it started with while another thread replaces it.
std::shared_ptr<const IoLogSink>& Sink() {
    static std::shared_ptr<const IoLogSink> sink;
    return sink;
}

void StderrSink(IoLogLevel level, std::string_view text) {
    const char* tag = level == IoLogLevel::Error ? "error" : level == IoLogLevel::Warning ? "warning" : "info";
    std::fprintf(stderr, "[io] %s: %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

}  // namespace

void IoLog(IoLogLevel level, std::string_view text) {
    std::shared_ptr<const IoLogSink> sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = Sink();
    }
    // Called without the lock: a sink that logs through io again must not deadlock.
    if (sink) {
        (*sink)(level, text);
    } else {
        StderrSink(level, text);
    }
}

void SetIoLogSink(IoLogSink sink) {
    auto next = sink ? std::make_shared<const IoLogSink>(std::move(sink)) : nullptr;
    std::lock_guard lock(SinkMutex());
    Sink() = std::move(next);
}

}  // namespace engine::io::detail
