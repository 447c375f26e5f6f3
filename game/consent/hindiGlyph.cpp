/*
 * Converts the component's text once at start, skipping an unset reference.
 */
#include "game/consent/hindiGlyph.h"

#include "game/consent/UnicodeToKruti.h"

ENGINE_REGISTER_CLASS(hindiGlyph)

void hindiGlyph::Start() {
    if (hindiText) hindiText->text = UnicodeToKruti::Convert(hindiText->text);
}
