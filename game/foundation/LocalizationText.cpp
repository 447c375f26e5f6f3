/*
 * Puts the translated text for a text id into the object's one text widget whenever the object is
 * enabled. An update settles the language, takes the table if it is still missing, settles the id,
 * looks up the row and writes the widget. A forced developer language follows the same path and
 * skips only the read of the stored preference.
 */
#include "game/foundation/LocalizationText.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/consent/UserConsentLocalization.h"
#include "game/consent/UserConsentManager.h"
#include "game/foundation/MyDebug.h"

ENGINE_REGISTER_CLASS(LocalizationText)

namespace {
constexpr std::string_view kDotlessI = "\xC4\xB1";  // U+0131, which some keyboards give for "i"
}

void LocalizationText::TakeTable() {
    // The shared table may arrive after Awake, so each update tries again; once taken, it is kept.
    if (!_local) _local = LocalisationNoAds::LocalisationConfigNoAds;
}

void LocalizationText::Awake() {
    _text = GetComponent<engine::Text>();
    _textMesh = GetComponent<engine::RichText>();
    TakeTable();
}

void LocalizationText::OnEnable() { localizationSwich(); }

void LocalizationText::localizationSwich(std::optional<std::string> tagg) {
    if (!_isDebug) _currlocalization = engine::io::Prefs::GetString("system_language", "");
    // The letter takes two bytes and its replacement one, so the search goes on from at + 1, just
    // behind the new "i".
    if (tagg)
        for (std::size_t at = tagg->find(kDotlessI); at != std::string::npos; at = tagg->find(kDotlessI, at + 1))
            tagg->replace(at, kDotlessI.size(), "i");
    TakeTable();
    if (_currlocalization.empty()) {
        try {
            _currlocalization = UserConsentManager::Instance().UserConsentLocalization().currentLanguage;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("localizationSwich error get _currlocalization:") + e.what());
            _currlocalization = "en-en";
        }
    }
    if (tagg) TagID = *tagg;
    if (TagID.empty()) return;
    if (!_local) return;  // no table yet: the widget keeps its designed text

    std::string result;
    // An id without a row leaves the result empty, which clears the widget.
    if (const auto* row = _local->Find(TagID)) result = row->TextFor(_currlocalization);

    engine::Text* plain = _text.get();
    engine::RichText* rich = _textMesh.get();
    if ((plain != nullptr) == (rich != nullptr)) {
        engine::Log::Error("LocalizationText on \"" + gameObject()->name() +
                           "\" needs exactly one text widget (a plain or a rich one)");
        return;
    }
    std::string& shown = plain ? plain->text : rich->text;
    if (shown != result) shown = result;
    MyDebug::Log("localizationSwich end " + gameObject()->name() + " :->" + result + "<-");
}

void LocalizationText::SetDebugLocal(const std::string& val) {
    // The forced value stays until the next ordinary update reads the preference again; an empty
    // one falls back to the consent language.
    _currlocalization = val;
    _isDebug = true;
    localizationSwich();
    _isDebug = false;
}

void LocalizationText::Bind(engine::ClassInfo<LocalizationText>& c) {
    c.Field("TagID", &LocalizationText::TagID);
    c.Method("SetDebugLocal", &LocalizationText::SetDebugLocal);
}
