#pragma once
#include <string_view>

/// How a consent flow ended, for the start-up scene.
enum class ConsentFlowOutcome {
    Obtained,     ///< The player answered the consent form (now or in the last 30 days) and allowed analytics storage.
    NotRequired,  ///< The player's region needs no consent form; all signals granted.
    Denied,       ///< The player's answer (or no answer) leaves analytics storage denied.
    Failed,       ///< The consent-form service failed or the flow ended by an error; signals denied.
};

constexpr std::string_view ToString(ConsentFlowOutcome o) {
    switch (o) {
        case ConsentFlowOutcome::Obtained:
            return "Obtained";
        case ConsentFlowOutcome::NotRequired:
            return "NotRequired";
        case ConsentFlowOutcome::Denied:
            return "Denied";
        default:
            return "Failed";
    }
}
