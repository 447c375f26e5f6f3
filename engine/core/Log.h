#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

/// Severity of a log line, as log-message handlers receive it.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The engine log: lines go to stderr through spdlog and to the handlers of messageReceived().
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    /// Debug-build channel (MyDebug): printed and delivered only when NDEBUG is not defined.
    static void Debug(std::string_view text) {
#ifndef NDEBUG
        Info(text);
#else
        (void)text;
#endif
    }

    /// Raised for every line with (message, stack trace text (empty here), type). A line written
    /// from inside a handler is printed but not delivered to the handlers again.
    static Event<const std::string&, const std::string&, LogType>& messageReceived();

    /// Turns printing to stderr on or off (handlers and captures still get every line).
    static void SetConsoleEnabled(bool enabled);
};

/// Collects every log line written while it lives (tests), nested captures included.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };
    /// `quiet` silences stderr while the capture lives.
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    /// Number of lines of `type` containing `fragment`.
    [[nodiscard]] int Count(LogType type, std::string_view fragment = {}) const;
    [[nodiscard]] bool Contains(std::string_view fragment) const;

private:
    friend struct LogWriter;
    std::vector<Line> lines_;
    bool quiet_;
    bool previousConsole_;
};

}  // namespace engine
