/*
 * Keeps the player's consent answers in the engine preferences and one flow error in memory. Each
 * setter changes its key and then calls the file's save helper, while the readers ask the
 * preferences again on each call, so there is no cached copy to keep in step. The flow error is
 * never stored and lasts until it is cleared.
 */
#include "game/consent/UserConsentContext.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/io/Prefs.h"
#include "engine/math/DateTime.h"
#include "game/consent/UserConsentManager.h"

using engine::io::Prefs;

namespace {
// A failed save is only logged: the setters return normally, so their callers can't tell that the
// answer may be lost.
void Save() {
    if (auto saved = Prefs::Save(); !saved)
        UserConsentManager::LogWarning("Could not save the consent preferences: " + saved.message());
}
}  // namespace

// The members are assigned only after the whole text has passed, so a failed parse leaves the
// version as it was.
bool ConsentVersion::Parse(const std::string& text) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('.', start);
        if (end == std::string::npos) end = text.size();
        // An empty piece rejects "", "1..2" and "1."; the limit of six digits keeps a piece at
        // 999999 or less, so the int can't overflow.
        if (end == start || end - start > 6) return false;
        int value = 0;
        for (std::size_t i = start; i < end; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            value = value * 10 + (text[i] - '0');
        }
        parts.push_back(value);
        start = end + 1;
        if (end == text.size()) break;
    }
    if (parts.empty() || parts.size() > 3) return false;
    major = parts[0];
    minor = parts.size() > 1 ? parts[1] : 0;
    // A missing build becomes -1, not 0, so "2.1" gives 2, 1, -1 and stays distinct from "2.1.0".
    build = parts.size() > 2 ? parts[2] : -1;
    return true;
}

bool UserConsentContext::GdprConsent() const { return Prefs::GetInt(PrefsConsentKey, 0) > 0; }

// Because false deletes the key, GdprEverAnswered also turns false: a withdrawn consent looks the
// same as one never given.
void UserConsentContext::SetGdprConsent(bool value) {
    if (value)
        Prefs::SetInt(PrefsConsentKey, 1);
    else
        Prefs::DeleteKey(PrefsConsentKey);
    Save();
}

bool UserConsentContext::GdprEverAnswered() const { return Prefs::HasKey(PrefsConsentKey); }
bool UserConsentContext::AttEverAnswered() const { return Prefs::HasKey(PrefsAttKey); }

void UserConsentContext::SetAttAnswered() {
    Prefs::SetInt(PrefsAttKey, 1);
    Save();
}

bool UserConsentContext::CmpEverShown() const {
    const std::string stored = Prefs::GetString(PrefsCmpKey, "");
    if (stored.empty()) return false;
    const std::optional<engine::DateTime> answered = engine::DateTime::Parse(stored);
    if (!answered) {
        Prefs::DeleteKey(PrefsCmpKey);
        Save();
        return false;
    }
    return (engine::DateTime::UtcNow() - *answered).TotalDays() < CmpAnswerValidDays;
}

void UserConsentContext::SetCmpAnswered() {
    Prefs::SetString(PrefsCmpKey, engine::DateTime::UtcNow().ToString());
    Save();
}

void UserConsentContext::ResetCmpAnswered() {
    Prefs::DeleteKey(PrefsCmpKey);
    Save();
}

void UserConsentContext::SaveVersionOfQuillonAsCurrent() {
    Prefs::SetString(PrefsQuillonVersion, version.ToString());
    Save();
}

bool UserConsentContext::IsTermsPrivacyVersionMatch(const ConsentVersion& v) const {
    const std::string stored = Prefs::GetString(PrefsTermsPrivacyVersion, "");
    return !stored.empty() && stored == v.ToString();
}

void UserConsentContext::SaveTermsPrivacyVersion(const ConsentVersion& v) {
    Prefs::SetString(PrefsTermsPrivacyVersion, v.ToString());
    Save();
}

void UserConsentContext::FailFlow(std::string message) {
    if (flowFailed_) return;  // the first error is the one that ended the flow
    flowFailed_ = true;
    flowError_ = std::move(message);
}

// Until this runs, FailFlow drops further messages, so an old error would hide those of the next
// flow.
void UserConsentContext::ClearFlowError() {
    flowFailed_ = false;
    flowError_.clear();
}
