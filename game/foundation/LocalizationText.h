#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalisationNoAds.h"

/// Writes the text of its id into its widget (a plain or a rich text widget, exactly one) in the
/// player's language each time it is enabled. The language is the preference "system_language"
/// (stored at start-up from the consent library), else the consent library's current language,
/// else "en-en".
class LocalizationText : public engine::Component {
public:
    std::string TagID;  ///< The text id, set in the scene.

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RichText> _textMesh;
    std::shared_ptr<const LocalisationNoAds::LocalisationConfig> _local;  ///< The table, once one was loaded.
    std::string _currlocalization;                                        ///< The language code in use.
    bool _isDebug = false;  ///< A developer language is forced for this one update.

    void Awake() override;
    void OnEnable() override;

    /// Sets the widget's text for `tagg` (which becomes the id), or for TagID when none is given.
    void localizationSwich(std::optional<std::string> tagg = std::nullopt);
    /// Developer aid: updates the widget once in language `val`.
    void SetDebugLocal(const std::string& val);

    static void Bind(engine::ClassInfo<LocalizationText>& c);

private:
    void TakeTable();
};
