#include "engine/io/IoLog.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::io::detail {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

IoLogSink& Sink() {
    static IoLogSink sink;
    return sink;
}

void StderrSink(IoLogLevel level, std::string_view text) {
    const char* tag = level == IoLogLevel::Error ? "error" : level == IoLogLevel::Warning ? "warning" : "info";
    std::fprintf(stderr, "[io] %s: %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

}  // namespace

void IoLog(IoLogLevel level, std::string_view text) {
    std::lock_guard lock(SinkMutex());
    if (Sink()) {
        Sink()(level, text);
    } else {
        StderrSink(level, text);
    }
}

void SetIoLogSink(IoLogSink sink) {
    std::lock_guard lock(SinkMutex());
    Sink() = std::move(sink);
}

}  // namespace engine::io::detail
