#include "engine/core/Log.h"

#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {

namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    bool console = true;
    bool delivering = false;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState* s = [] {
        auto* st = new LogState();
        st->logger = std::make_shared<spdlog::logger>("engine", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        st->logger->set_pattern("[%l] %v");
        st->logger->set_level(spdlog::level::trace);
        return st;
    }();
    return *s;
}

}  // namespace

struct LogWriter {
    static void Write(LogType type, std::string_view text) {
        LogState& s = State();
        if (s.console) {
            switch (type) {
                case LogType::Error:
                case LogType::Assert:
                case LogType::Exception:
                    s.logger->error("{}", text);
                    break;
                case LogType::Warning:
                    s.logger->warn("{}", text);
                    break;
                case LogType::Log:
                    s.logger->info("{}", text);
                    break;
            }
        }
        const std::string line(text);
        for (LogCapture* c : s.captures) c->lines_.push_back({type, line});
        // A line written by a handler is not handed to the handlers again (it would loop).
        if (s.delivering) return;
        s.delivering = true;
        static const std::string noStack;
        Log::messageReceived().Invoke(line, noStack, type);
        s.delivering = false;
    }
};

void Log::Info(std::string_view text) { LogWriter::Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { LogWriter::Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { LogWriter::Write(LogType::Error, text); }

Event<const std::string&, const std::string&, LogType>& Log::messageReceived() {
    static auto* event = new Event<const std::string&, const std::string&, LogType>();
    return *event;
}

void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }

LogCapture::LogCapture(bool quiet) : quiet_(quiet), previousConsole_(State().console) {
    State().captures.push_back(this);
    if (quiet_) State().console = false;
}

LogCapture::~LogCapture() {
    auto& caps = State().captures;
    std::erase(caps, this);
    State().console = previousConsole_;
}

int LogCapture::Count(LogType type, std::string_view fragment) const {
    int n = 0;
    for (const Line& l : lines_) {
        if (l.type == type && l.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const Line& l : lines_) {
        if (l.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
