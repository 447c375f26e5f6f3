#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

namespace engine {

/// Overrides the sizes a layout group reads for its object (UI units; negative: not set).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;  ///< Groups leave this child alone.
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    static void Bind(ClassInfo<LayoutElement>& c);
};

}  // namespace engine
