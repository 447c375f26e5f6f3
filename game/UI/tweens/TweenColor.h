#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/tweens/TweenBase.h"

/// A colour tween written to its object's image, text and renderer material.
class TweenColor : public TweenBase {
public:
    engine::Color startingColor{0, 0, 0, 255};  ///< Channels as floats; the default alpha is 255.
    engine::Color endColor{0, 0, 0, 255};
    engine::Color colorResults{0, 0, 0, 255};  ///< The current result.
    engine::Ref<engine::Image> imageColor;
    engine::Ref<engine::Text> textColor;
    engine::Ref<engine::Material> materialColor;  ///< The renderer's own material.

    void Awake() override;
    void Update() override;
    void Begin() override;
    /// Only starts the tween (the two colours are not stored).
    void Begin(engine::Color start, engine::Color end);
    void SwitchTargets() override;
    void Completed() override;
    engine::Color getColorResults() const { return colorResults; }

    static void Bind(engine::ClassInfo<TweenColor>& c);

private:
    void Write();
};
