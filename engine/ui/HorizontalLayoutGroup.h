#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

/// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayout() override;
    static void Bind(ClassInfo<HorizontalLayoutGroup>& c);

protected:
    bool isVertical() const override { return false; }
};

}  // namespace engine
