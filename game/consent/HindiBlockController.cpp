/*
 * Chooses between two prepared layouts by the length of the company name and writes the name into
 * the one that is shown.
 */
#include "game/consent/HindiBlockController.h"

#include "engine/core/Log.h"
#include "game/consent/ConsentText.h"

ENGINE_REGISTER_CLASS(HindiBlockController)

void HindiBlockController::SetCompanyName(const std::string& name) {
    engine::Log::Info("TADAA!");
    // Counts code points, not bytes: a Devanagari letter takes three bytes in UTF-8, so a byte
    // count would call a name of four letters long. 11 characters are short, 12 are long.
    const bool isShort = consent_text::CharCount(name) < LongNameChars;
    if (shortCompanyNameBlock) shortCompanyNameBlock->SetActive(isShort);
    if (longCompanyNameBlock) longCompanyNameBlock->SetActive(!isShort);
    engine::Ref<engine::Text> view = isShort ? shortCompanyNameTextView : longCompanyNameTextView;
    if (view) view->text = name;
}

void HindiBlockController::Bind(engine::ClassInfo<HindiBlockController>& c) {
    c.Field("shortCompanyNameBlock", &HindiBlockController::shortCompanyNameBlock);
    c.Field("longCompanyNameBlock", &HindiBlockController::longCompanyNameBlock);
    c.Field("shortCompanyNameTextView", &HindiBlockController::shortCompanyNameTextView);
    c.Field("longCompanyNameTextView", &HindiBlockController::longCompanyNameTextView);
}
