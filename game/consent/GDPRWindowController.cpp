/*
 * Fills a prebuilt window with prepared texts, fonts, logos and links while it is transparent,
 * then reveals it. Initialize hides the window, cancels earlier routines and starts Setup, which
 * does all its work before its first wait. Setup first chooses the font by language, then the
 * outlines and overflow, then assigns the texts and attaches the button listeners. References to
 * scene objects are tested before use, so a template may leave some of them unset.
 */
#include "game/consent/GDPRWindowController.h"

#include <utility>

#include "game/consent/ConsentPlatform.h"
#include "game/consent/ConsentText.h"
#include "game/consent/HeaderBlockController.h"
#include "game/consent/HindiBlockController.h"
#include "game/consent/UnicodeToKruti.h"
#include "game/consent/UserConsentManager.h"

ENGINE_REGISTER_CLASS(GDPRWindowController)

namespace {
void UseFont(const engine::Ref<engine::Text>& text, const engine::Ref<engine::Font>& font) {
    if (text) text->font = font;
}
}  // namespace

// Trimming each line also drops the carriage return of a Windows line break: "Terms \r\n of use"
// becomes "Terms of use". The blank is added for every line after the first, even an empty one, so
// "a\n\nb" keeps two blanks.
std::string GDPRWindowController::ToOneLine(const std::string& text) {
    std::string out;
    bool first = true;
    for (const std::string& line : consent_text::Split(text, '\n')) {
        out += (first ? "" : " ") + consent_text::Trim(line);
        first = false;
    }
    return out;
}

void GDPRWindowController::ActivateEventSystem() {
    if (!eventSystem) return;
    // Only another enabled event system may take the input; with none the window needs its own.
    eventSystem->setEnabled(false);
    // Asked while the window's own system is off, so that it does not count itself as the current
    // one.
    eventSystem->setEnabled(engine::EventSystem::current() == nullptr);
}

void GDPRWindowController::AddOnClickListener(std::function<void()> onConfirmed) {
    // The callback must hold a function, as it is called without the test that Setup makes for
    // onAccept. It is added beside the listeners already there and replaces none.
    if (acceptButton) acceptButton->onClick.AddListener([fn = std::move(onConfirmed)] { fn(); });
}

void GDPRWindowController::Initialize(std::function<void()> onAccept, const GdprWindowTexts& texts,
                                      const std::string& linkTerms, const std::string& linkPrivacy,
                                      const std::string& companyName, engine::Ref<engine::Sprite> companyLogo,
                                      engine::Ref<engine::Sprite> sharkLogo) {
    if (canvasGroup) canvasGroup->alpha = 0;
    // An earlier Setup may still be counting its frames; left running, it would make the window
    // visible in the middle of the new setup.
    StopAllCoroutines();
    StartCoroutine(Setup(std::move(onAccept), texts, linkTerms, linkPrivacy, companyName, std::move(companyLogo),
                         std::move(sharkLogo)));
}

// Takes its arguments by value because the coroutine can outlive the call that started it, and
// references could dangle after the first wait. The copy also lets the Hindi branch rewrite the
// texts without changing the caller's.
engine::Routine GDPRWindowController::Setup(std::function<void()> onAccept, GdprWindowTexts texts,
                                            std::string linkTerms, std::string linkPrivacy, std::string companyName,
                                            engine::Ref<engine::Sprite> companyLogo,
                                            engine::Ref<engine::Sprite> sharkLogo) {
    if (headerBlockController) headerBlockController->Setup(companyLogo, sharkLogo);

    if (texts.isHindi) {
        // Font and conversion belong together: the converted strings are meant for this font only.
        // The main text gets neither, because its object is hidden below and the Hindi block takes
        // its place.
        for (auto* t : {&headerText, &termsText, &privacyText, &acceptText}) UseFont(*t, hindiFontChankaya);
        texts.header = UnicodeToKruti::Convert(texts.header);
        texts.terms = UnicodeToKruti::Convert(texts.terms);
        texts.privacy = UnicodeToKruti::Convert(texts.privacy);
        texts.accept = UnicodeToKruti::Convert(texts.accept);
        if (hindiBlockController) {
            hindiBlockController->gameObject()->SetActive(true);
            hindiBlockController->SetCompanyName(companyName);
        }
        if (mainText) mainText->gameObject()->SetActive(false);
    } else if (texts.isThai) {
        for (auto* t : {&headerText, &mainText, &termsText, &privacyText, &acceptText}) UseFont(*t, thaiFont);
        auto bestFit = [](const engine::Ref<engine::Text>& t, int maxSize) {
            if (t) t->resizeTextMaxSize = maxSize;
        };
        bestFit(headerText, 80);
        bestFit(mainText, 60);
        bestFit(acceptText, 80);
        // The two link labels get a fixed size of 80 with fitting off, while header, main and
        // accept texts only get a new upper limit.
        for (auto* t : {&termsText, &privacyText})
            if (*t) {
                (*t)->resizeTextForBestFit = false;
                (*t)->fontSize = 80;
            }
    } else {
        // Arabic has no branch of its own here and uses the default font; it differs only in the
        // outlines set next.
        for (auto* t : {&headerText, &mainText, &termsText, &privacyText, &acceptText}) UseFont(*t, defaultFont);
    }

    // Kept apart from the font choice because Arabic shares these outlines but not the special
    // fonts. An alpha of 128 out of 255 makes the link outlines about half transparent.
    if (texts.isHindi || texts.isThai || texts.isArabic) {
        const engine::Color linkColour = engine::Color32{27, 81, 232, 128}.toColor();
        for (auto* o : {&termsOutline, &privacyOutline})
            if (*o) {
                (*o)->effectDistance = {0.3f, -0.3f};
                (*o)->effectColor = linkColour;
            }
        if (acceptOutline) {
            acceptOutline->effectDistance = {1.0f, -1.0f};
            acceptOutline->effectColor = engine::Color32{56, 165, 36, 255}.toColor();
        }
    }
    if (texts.goesOverflow && mainText) mainText->horizontalOverflow = engine::Text::HorizontalWrap::Overflow;

    // Must follow the Hindi branch, which replaces the strings in texts by their converted form.
    if (headerText) headerText->text = texts.header;
    if (mainText) mainText->text = texts.main;
    if (termsText) termsText->text = ToOneLine(texts.terms);
    if (privacyText) privacyText->text = ToOneLine(texts.privacy);
    if (acceptText) acceptText->text = texts.accept;

    if (acceptButton)
        acceptButton->onClick.AddListener([onAccept] {
            if (onAccept) onAccept();
        });
    // The address is captured by value, since the listener is still needed after this routine and
    // its parameters are gone.
    if (privacyButton) privacyButton->onClick.AddListener([linkPrivacy] { ConsentPlatform::OpenUrl(linkPrivacy); });
    if (termsButton) termsButton->onClick.AddListener([linkTerms] { ConsentPlatform::OpenUrl(linkTerms); });

    if (ConsentPlatform::IsDevelopmentBuild() && isoIosText) isoIosText->gameObject()->SetActive(false);
    ActivateEventSystem();

    // The window stays transparent for these four frames. If Initialize runs again meanwhile, this
    // routine is stopped and never reaches the line that shows the window.
    for (int frame = 0; frame < 4; ++frame) co_await engine::NextFrame{};
    if (canvasGroup) canvasGroup->alpha = 1;
}

void GDPRWindowController::Bind(engine::ClassInfo<GDPRWindowController>& c) {
    c.Field("headerText", &GDPRWindowController::headerText);
    c.Field("mainText", &GDPRWindowController::mainText);
    c.Field("termsText", &GDPRWindowController::termsText);
    c.Field("privacyText", &GDPRWindowController::privacyText);
    c.Field("acceptText", &GDPRWindowController::acceptText);
    c.Field("termsOutline", &GDPRWindowController::termsOutline);
    c.Field("privacyOutline", &GDPRWindowController::privacyOutline);
    c.Field("acceptOutline", &GDPRWindowController::acceptOutline);
    c.Field("acceptButton", &GDPRWindowController::acceptButton);
    c.Field("termsButton", &GDPRWindowController::termsButton);
    c.Field("privacyButton", &GDPRWindowController::privacyButton);
    c.Field("eventSystem", &GDPRWindowController::eventSystem);
    c.Field("thaiFont", &GDPRWindowController::thaiFont);
    c.Field("hindiFontChankaya", &GDPRWindowController::hindiFontChankaya);
    c.Field("defaultFont", &GDPRWindowController::defaultFont);
    c.Field("headerBlockController", &GDPRWindowController::headerBlockController);
    c.Field("hindiBlockController", &GDPRWindowController::hindiBlockController);
    c.Field("isoIosText", &GDPRWindowController::isoIosText);
    c.Field("canvasGroup", &GDPRWindowController::canvasGroup);
}
