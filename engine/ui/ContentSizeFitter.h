#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

namespace engine {

/// Sizes its rectangle to its content's minimum or preferred size (a layout group's, a text's).
class ContentSizeFitter : public Component {
public:
    enum class FitMode : std::int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// Applies the fit now.
    void SetLayout();
    static void Bind(ClassInfo<ContentSizeFitter>& c);
};

}  // namespace engine
