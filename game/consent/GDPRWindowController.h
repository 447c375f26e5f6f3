#pragma once
#include <functional>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

class HeaderBlockController;
class HindiBlockController;

/// The five texts of the GDPR window and how to draw them, prepared from the texts asset.
struct GdprWindowTexts {
    std::string header, main, terms, privacy, accept;
    bool isHindi = false;       ///< Kruti Dev font and conversion, the Hindi block instead of the main text.
    bool goesOverflow = false;  ///< The main text does not wrap (Arabic, Hebrew: lines are prepared).
    bool isThai = false;        ///< Thai font and sizes.
    bool isArabic = false;      ///< Outline colours of the right-to-left layouts.
};

/// The GDPR window on the window template: header, main text, terms and privacy link buttons and
/// the accept button. It sets itself up invisible and becomes visible four frames later.
class GDPRWindowController : public engine::Component {
public:
    engine::Ref<engine::Text> headerText, mainText, termsText, privacyText, acceptText;
    engine::Ref<engine::Outline> termsOutline, privacyOutline, acceptOutline;  ///< Effects of the button labels.
    engine::Ref<engine::Button> acceptButton, termsButton, privacyButton;
    engine::Ref<engine::EventSystem> eventSystem;  ///< The window's own; enabled only when the scene has none.
    engine::Ref<engine::Font> thaiFont, hindiFontChankaya, defaultFont;
    engine::Ref<HeaderBlockController> headerBlockController;
    engine::Ref<HindiBlockController> hindiBlockController;
    engine::Ref<engine::Text> isoIosText;          ///< Hidden in development builds.
    engine::Ref<engine::CanvasGroup> canvasGroup;  ///< 0 while setting up, 1 when shown.

    /// Sets the window up and shows it four frames later; `onAccept` runs on the accept button.
    void Initialize(std::function<void()> onAccept, const GdprWindowTexts& texts, const std::string& linkTerms,
                    const std::string& linkPrivacy, const std::string& companyName,
                    engine::Ref<engine::Sprite> companyLogo, engine::Ref<engine::Sprite> sharkLogo);
    /// One more listener on the accept button.
    void AddOnClickListener(std::function<void()> onConfirmed);
    /// The text's lines trimmed and joined with single blanks.
    static std::string ToOneLine(const std::string& text);
    /// Enables the window's own event system exactly when no other enabled one exists.
    void ActivateEventSystem();

    static void Bind(engine::ClassInfo<GDPRWindowController>& c);

private:
    engine::Routine Setup(std::function<void()> onAccept, GdprWindowTexts texts, std::string linkTerms,
                          std::string linkPrivacy, std::string companyName, engine::Ref<engine::Sprite> companyLogo,
                          engine::Ref<engine::Sprite> sharkLogo);
};
