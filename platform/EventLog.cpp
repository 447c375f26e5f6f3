/*
 * Writes a service's records as single lines of JSON and reports a failed append once per log.
 */
#include "platform/EventLog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Storage.h"

namespace platform {

std::string EventLog::Dump(const nlohmann::ordered_json& line) {
    // Indent -1 keeps the object on one line; a line break inside a text is escaped, so a record
    // never spans two.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void EventLog::Append(nlohmann::ordered_json line) const {
    if (!enabled_) return;
    line["time"] = engine::Time::time();
    const engine::Result<void> appended = engine::io::Storage::Append(fileName_, Dump(line) + "\n");
    if (appended || failureReported_) return;
    failureReported_ = true;
    engine::Log::Error("could not record to " + fileName_ + " (" + appended.message() +
                       "); its records are lost until it can be written again");
}

}  // namespace platform
