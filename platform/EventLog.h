#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

/// A service's record on disk: one JSON object per line, appended to a file in the data folder,
/// each line ending with the game time ("time", seconds) at which it was written. Each line is one
/// append (Storage::Append: whole lines only, a torn tail gets its line break, new files 0600):
/// the log is a record for tests and players, not state the game reads back. The first failed
/// append of a log (a full disk, a folder or a FIFO in its place) is reported, the later ones
/// are not. Main thread only.
class EventLog {
public:
    /// `fileName` inside the data folder; with `enabled` false nothing is written.
    EventLog(std::string fileName, bool enabled) : fileName_(std::move(fileName)), enabled_(enabled) {}

    /// Appends `line` with "time" added; invalid UTF-8 in texts is replaced, never thrown.
    void Append(nlohmann::ordered_json line) const;
    /// The text Append writes for `line`, without the line break and the time.
    static std::string Dump(const nlohmann::ordered_json& line);

    const std::string& fileName() const { return fileName_; }

private:
    std::string fileName_;
    bool enabled_;
    mutable bool failureReported_ = false;
};

}  // namespace platform
