/*
 * Decodes UTF-8 to code points before reversing, because reversing the bytes would break every
 * multi-byte Hebrew letter.
 */
#include "game/consent/TextRtlConverter.h"

#include <algorithm>

#include "game/consent/ConsentText.h"

std::string TextRtlConverter::SwitchRTL(const std::string& text) {
    if (text.empty()) return text;
    std::u32string chars = consent_text::ToUtf32(text);
    std::reverse(chars.begin(), chars.end());
    return consent_text::FromUtf32(chars);
}
