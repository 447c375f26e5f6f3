#pragma once
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/AndroidBackButton.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class GameController;

/// The settings window ("prebaf/NEW_WINDOWS_UI/OPTIONS_window_new"): music and vibration
/// switches, the privacy and terms pages and the privacy-options button. The back key hides it.
class OptionsSettingWindowsUI : public engine::Component {
public:
    static constexpr std::string_view PrivacyPath = "/policy#privacy";
    static constexpr std::string_view TermsPath = "/policy#terms";

    engine::Ref<GameController> _gc;                  ///< Taken when created.
    engine::Ref<engine::RectTransform> BodyForPaste;  ///< Follows BodyForCope's height.
    engine::Ref<engine::RectTransform> BodyForCope;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Deactivates the window, unpauses the level and shows the footer (also the back key).
    void HideWindows();
    void ClickGdpr();
    void ClickTerm();
    /// Toggles the music, saves, and mutes or restores the listener volume.
    void SetMusic();
    /// Toggles the vibration and saves.
    void SetVibro();

    static void Bind(engine::ClassInfo<OptionsSettingWindowsUI>& c);

private:
    engine::Ref<AndroidBackButton> _router;  ///< The router subscribed to while enabled.

    static void OpenPolicy(std::string_view path);
};
