#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RichText;
}

/// Shifts every visible copy of one glyph of the text on its object by `yOffset` before the text
/// is drawn (a font whose glyph sits off the line).
class TMPCharacterPosFix : public engine::Component {
public:
    char character = ' ';                  ///< The glyph to move.
    float yOffset = -9;                    ///< UI units on the y axis.
    engine::Ref<engine::RichText> m_Text;  ///< The text on this object.

    void OnEnable() override;
    void OnDisable() override;
    /// Moves the glyph's quads (the text's pre-render handler).
    void OnPreRender(engine::RichText& text);

    static void Bind(engine::ClassInfo<TMPCharacterPosFix>& c);
};
