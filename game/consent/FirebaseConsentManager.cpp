/*
 * Hands four consent flags to the analytics layer behind ConsentPlatform and, when that answers
 * NotReady, parks them in one shared state for a coroutine to try again. ApplyConsentFromUmp and
 * SetConsent both end in SetConsentSignals, which records the flags, makes the call and, on
 * success, also switches collection on. Consent and collection have their own pending and running
 * flags, but both loops are built from the same Retry routine. A retry simply calls the public
 * setter again, so another NotReady sets the pending flag anew and keeps the loop going.
 */
#include "game/consent/FirebaseConsentManager.h"

#include <functional>

#include "engine/io/LogEscape.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/consent/ConsentPlatform.h"
#include "game/consent/UserConsentManager.h"
#include "game/consent/UserConsentRunner.h"

namespace {
// A pending flag says that work is waiting; a running flag says that a loop is already looking
// after it. The two kinds of work never share a flag, so one can finish or give up without
// touching the other.
struct BridgeState {
    bool hasPendingConsent = false;
    bool pending[4] = {false, false, false, false};
    bool retryRunning = false;
    bool hasPendingCollection = false;
    bool retryCollectionRunning = false;
    // Written before the platform is asked, so it also holds signals that were refused with an
    // error.
    std::optional<std::array<bool, 4>> last;
};
BridgeState& S() {
    static BridgeState state;
    return state;
}
// The function-local state lives as long as the process, so the hook puts it back to its defaults
// on an engine reset. The comma expression makes the registration an initialiser, which needs no
// explicit call.
[[maybe_unused]] const bool resetRegistered = (engine::World::AddResetHook([] { S() = BridgeState{}; }), true);

void Log(const std::string& text) { UserConsentManager::Log(std::string(FirebaseConsentManager::LogPrefix) + text); }
void Warn(const std::string& text) {
    UserConsentManager::LogWarning(std::string(FirebaseConsentManager::LogPrefix) + text);
}
void Error(const std::string& text) {
    UserConsentManager::LogError(std::string(FirebaseConsentManager::LogPrefix) + text);
}
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// One retry loop for both calls: every second (real time) while `pending` is set, at most 60 times.
engine::Routine Retry(bool BridgeState::*pending, bool BridgeState::*running, std::function<void()> apply,
                      std::string gaveUp) {
    S().*running = true;
    int attempts = 0;
    while (S().*pending) {
        // Tested before the wait: if the service stays NotReady, the loop makes 60 waits and 60
        // calls, and the next pass clears the flag and warns.
        if (attempts >= FirebaseConsentManager::MaxRetryAttempts) {
            S().*pending = false;
            Warn(gaveUp);
            break;
        }
        co_await engine::WaitForSecondsRealtime(1.0f);
        ++attempts;
        // Must come before apply(): a new NotReady sets the flag again inside that call, and
        // clearing it afterwards would end the loop after one attempt.
        S().*pending = false;
        apply();  // sets the flag again while analytics is still not ready
    }
    // Reached after success, a final error and giving up alike, so a later NotReady can start a
    // new loop with a fresh count.
    S().*running = false;
}

void StartConsentRetry() {
    // A retry that meets NotReady comes back here from inside the running loop; returning lets
    // that loop carry on instead of starting a second one.
    if (S().retryRunning) return;
    UserConsentRunner::Host().StartCoroutine(Retry(
        &BridgeState::hasPendingConsent, &BridgeState::retryRunning,
        [] {
            // Read when the retry fires, not when it was scheduled, so the signals of the most
            // recent NotReady call are the ones applied.
            const BridgeState& now = S();
            Log("Applying pending consent now that analytics has started.");
            FirebaseConsentManager::SetConsentSignals(now.pending[0], now.pending[1], now.pending[2], now.pending[3]);
        },
        "Gave up waiting for analytics to start after 60 s; consent signals were not applied."));
}

void StartCollectionRetry() {
    if (S().retryCollectionRunning) return;
    UserConsentRunner::Host().StartCoroutine(Retry(
        &BridgeState::hasPendingCollection, &BridgeState::retryCollectionRunning,
        [] { FirebaseConsentManager::SetAnalyticsCollectionEnabled(true); },
        "Gave up waiting for analytics to start after 60 s; collection was not switched on."));
}
}  // namespace

bool FirebaseConsentManager::HasPendingConsent() { return S().hasPendingConsent; }
bool FirebaseConsentManager::RetryRunning() { return S().retryRunning; }

std::optional<std::array<bool, 4>> FirebaseConsentManager::LastSignals() { return S().last; }

void FirebaseConsentManager::SetConsentSignals(bool a, bool s, bool u, bool p) {
    S().last = std::array<bool, 4>{a, s, u, p};
    const engine::Result<void> applied = ConsentPlatform::SetAnalyticsConsent(a, s, u, p);
    switch (applied.code()) {
        case engine::ErrorCode::None:
            break;
        case engine::ErrorCode::NotReady: {
            BridgeState& state = S();
            // There is one slot and no queue: a second call that meets NotReady overwrites the
            // signals of the first.
            state.pending[0] = a;
            state.pending[1] = s;
            state.pending[2] = u;
            state.pending[3] = p;
            state.hasPendingConsent = true;
            Warn("Analytics is not initialised yet; consent will be retried automatically.");
            StartConsentRetry();
            return;
        }
        // Any other error ends this call: it schedules no retry and does not go on to switch
        // collection on.
        default:
            Error("Failed to set consent: " + applied.message());
            return;
    }
    Log(std::string("Consent signals applied: analytics=") + TrueFalse(a) + " adStorage=" + TrueFalse(s) +
        " adUserData=" + TrueFalse(u) + " adPersonalization=" + TrueFalse(p));
    // Comes after the signals were accepted, so this path does not start collection ahead of them.
    // It asks the platform directly, so a failure is only logged and starts no collection retry.
    if (const engine::Result<void> on = ConsentPlatform::SetAnalyticsCollectionEnabled(true); !on)
        Warn("Could not switch analytics collection on: " + on.message());
}

void FirebaseConsentManager::SetConsent(bool granted) { SetConsentSignals(granted, granted, granted, granted); }

void FirebaseConsentManager::SetAnalyticsCollectionEnabled(bool enabled) {
    const engine::Result<void> switched = ConsentPlatform::SetAnalyticsCollectionEnabled(enabled);
    switch (switched.code()) {
        case engine::ErrorCode::None:
            Log(std::string("Analytics collection enabled: ") + TrueFalse(enabled));
            return;
        case engine::ErrorCode::NotReady:
            S().hasPendingCollection = true;
            Warn("Analytics is not initialised yet; switching collection will be retried automatically.");
            StartCollectionRetry();
            return;
        default:
            Error("Failed to set analytics collection: " + switched.message());
            return;
    }
}

std::string FirebaseConsentManager::GetAndroidDefaultSharedPrefsString(std::string_view key,
                                                                       std::string_view defaultValue) {
    return ConsentPlatform::DefaultSharedPrefsString(key, defaultValue);
}

void FirebaseConsentManager::ApplyConsentFromUmp() {
    const std::string purposes = GetAndroidDefaultSharedPrefsString(PurposeConsentsKey, "");
    if (purposes.empty()) {
        // No stored answer is no consent: the service's own default would grant everything.
        Log("IABTCF_PurposeConsents is empty, all consent signals denied.");
        SetConsentSignals(false, false, false, false);
        return;
    }
    // Purpose n is the character at index n - 1, and only '1' counts as granted. "1111" grants all
    // four signals, "1100" grants all but personalisation, and "0001" denies all four because
    // personalisation needs purpose 1 as well.
    const bool purpose1 = purposes[0] == '1';
    // The length test keeps the index in range; a shorter text such as "1" counts purpose 4 as not
    // granted.
    const bool purpose4 = purposes.size() >= 4 && purposes[3] == '1';
    Log("IABTCF_PurposeConsents: " + engine::io::EscapeForLog(purposes, 300) + ", purpose1=" + TrueFalse(purpose1) +
        ", purpose4=" + TrueFalse(purpose4));
    SetConsentSignals(purpose1, purpose1, purpose1, purpose1 && purpose4);
}
