#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

/// Children one below the other, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayout() override;
    static void Bind(ClassInfo<VerticalLayoutGroup>& c);

protected:
    bool isVertical() const override { return true; }
};

}  // namespace engine
