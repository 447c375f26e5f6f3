#pragma once
#include <functional>
#include <string_view>

namespace engine::io::detail {

/// Severity of an io log line.
enum class IoLogLevel { Info, Warning, Error };

/// Receives every io log line; called from any thread (HTTP workers log too), possibly from two
/// threads at once, and without any io lock held (a sink may log through io again).
using IoLogSink = std::function<void(IoLogLevel level, std::string_view text)>;

/// Writes one line through the current sink (stderr until the engine log takes over).
void IoLog(IoLogLevel level, std::string_view text);
/// Replaces the sink; an empty function restores the stderr sink.
void SetIoLogSink(IoLogSink sink);

}  // namespace engine::io::detail
