#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// The Hindi main text of the GDPR window, prepared in the template, in a short- and a
/// long-company-name layout.
class HindiBlockController : public engine::Component {
public:
    static constexpr std::size_t LongNameChars = 12;

    engine::Ref<engine::GameObject> shortCompanyNameBlock, longCompanyNameBlock;
    engine::Ref<engine::Text> shortCompanyNameTextView, longCompanyNameTextView;

    /// Shows the block that fits the name (under 12 characters: short) with the name in it.
    void SetCompanyName(const std::string& name);

    static void Bind(engine::ClassInfo<HindiBlockController>& c);
};
