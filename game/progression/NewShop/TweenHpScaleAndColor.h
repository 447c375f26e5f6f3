#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

/// The hero page's health-bonus figure: a pop of body and text, a highlight colour, and the
/// figure counting from the old bonus to the new one over 1.2 s.
class TweenHpScaleAndColor : public engine::Component {
public:
    engine::Ref<engine::RectTransform> body;         ///< Scales with the pop.
    engine::Ref<engine::Text> text;                  ///< The figure ("+" and the value).
    engine::Color textHighlight{1, 0.85f, 0.2f, 1};  ///< Colour at the pop's height.
    engine::Color defaultTextColor;                  ///< The text's colour at creation.
    engine::Sequence::SequencePtr bodySeq;           ///< The body's pop.
    engine::Sequence::SequencePtr textSeq;           ///< The text's pop and colour.

    void Awake() override;
    /// Pops and counts "+prev" to "+next".
    void PlayUpgradeAnim(int prevValue, int newValue);
    /// The editor hook: 100 to 123.
    void Test() { PlayUpgradeAnim(100, 123); }

    static void Bind(engine::ClassInfo<TweenHpScaleAndColor>& c);
};
