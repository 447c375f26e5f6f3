#include "platform/analytics/Analytics.h"

#include "platform/ServiceSlot.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/io/Storage.h"

namespace platform {

using Slot = ServiceSlot<Analytics, RecordingAnalytics>;

RecordingAnalytics& DefaultAnalyticsRecorder() { return Slot::Fallback(); }
Analytics& Analytics::Service() { return Slot::Get(); }
void Analytics::SetService(std::shared_ptr<Analytics> service) { Slot::Set(std::move(service)); }

RecordingAnalytics::RecordingAnalytics(RecordingAnalyticsSettings settings) : _settings(std::move(settings)) {}

std::string RecordingAnalytics::ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const auto& p : event.parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = p.name;
        std::visit([&](const auto& v) { entry["value"] = v; }, p.value);
        params.push_back(std::move(entry));
    }
    nlohmann::ordered_json line;
    line["event"] = event.name;
    line["params"] = std::move(params);
    // Replace invalid UTF-8 rather than throw: a bad name must not stop the game.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void RecordingAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    _events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    if (!_settings.writeLog) return;

    // A plain append: the log is a record for tests and players, not state the game reads back,
    // so it needs no atomic rewrite.
    auto path = engine::io::Storage::PathFor(_settings.logName);
    if (!path) return;
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    std::ofstream out(*path, std::ios::app | std::ios::binary);
    if (out) out << ToJsonLine(_events.back()) << '\n';
}

}  // namespace platform
