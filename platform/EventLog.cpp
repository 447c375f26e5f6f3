#include "platform/EventLog.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/io/Storage.h"

namespace platform {

std::string EventLog::Dump(const nlohmann::ordered_json& line) {
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void EventLog::Append(nlohmann::ordered_json line) const {
    if (!enabled_) return;
    const auto path = engine::io::Storage::PathFor(fileName_);
    if (!path) return;
    line["time"] = engine::Time::time();
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    std::ofstream out(*path, std::ios::app | std::ios::binary);
    if (out) out << Dump(line) << '\n';
}

}  // namespace platform
