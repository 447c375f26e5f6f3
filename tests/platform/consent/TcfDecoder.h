#pragma once
// The IAB Tech Lab's reference decoder (npm @iabtechlabtcf/core, installed into the build folder
// by cmake/TcfDecoder.cmake) run through tests/platform/consent/decode-tc.js, and the check that
// a string and the IABTCF_* keys written beside it say the same.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/SharedPreferences.h"

/// The IABTCF_* entries of the default shared preferences at one moment.
using TcfKeys = std::map<std::string, platform::SharedPreferences::Value, std::less<>>;

class TcfDecoder {
public:
    /// Why the decoder cannot run here (node or the library missing), empty when it can.
    static std::string Missing();
    /// True where a missing decoder is a failure rather than a skip (CI=true).
    static bool Required();

    /// Decodes each string with the reference library, in one node run; each result holds every
    /// field the library read (see decode-tc.js), or "error" when it refused the string. Empty
    /// when node could not run. `scratch` is a folder for the run's input and output files.
    static std::vector<nlohmann::json> Decode(const std::vector<std::string>& tcStrings,
                                              const std::filesystem::path& scratch);

    /// The IABTCF_* entries of `prefs` now.
    static TcfKeys Snapshot(platform::SharedPreferences& prefs);

    /// Every field where `keys` and the decoded string `decoded` disagree, and every rule of the
    /// framework the string breaks (legitimate interest for purposes 1 and 3 to 6, dates not at
    /// midnight UTC, a language the framework does not know, a policy version 5 string without
    /// its disclosed vendors); one line each, empty when none.
    static std::vector<std::string> Mismatches(const TcfKeys& keys, const nlohmann::json& decoded);
};
