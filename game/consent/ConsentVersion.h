#pragma once
#include <string>

#include "engine/core/ClassInfo.h"

/// A version number as the consent settings carry it: major.minor, with .build when set.
struct ConsentVersion {
    int major = 0;
    int minor = 0;
    int build = -1;  ///< -1: not set (the text then has two parts).

    /// "1.0", or "6.0.2" when the build is set.
    [[nodiscard]] std::string ToString() const {
        std::string text = std::to_string(major) + "." + std::to_string(minor);
        if (build >= 0) text += "." + std::to_string(build);
        return text;
    }
    /// Reads "1", "1.0" or "1.0.3"; false (nothing changed) for anything else.
    bool Parse(const std::string& text);
    bool operator==(const ConsentVersion&) const = default;

    static void Bind(engine::ClassInfo<ConsentVersion>& c) {
        c.Field("major", &ConsentVersion::major);
        c.Field("minor", &ConsentVersion::minor);
        c.Field("build", &ConsentVersion::build);
    }
};
