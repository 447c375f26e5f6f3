#pragma once
#include <string_view>

/// Logging that prints only in debug builds, at the engine log's information level.
class MyDebug {
public:
    MyDebug() = delete;
    /// Writes `message` to the information log in debug builds; nothing in release builds.
    static void Log(std::string_view message);
    /// The same as Log: errors of this channel are information lines too.
    static void LogError(std::string_view message);
};
