#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in a row or a column with `spacing` between them. Controlling child size sets their
/// size from their preferred sizes (grown by flexible sizes into the free space); force-expand
/// shares the free space out to them (into their slots when their size is not controlled).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;  ///< UI units between neighbours.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    float totalMinSize(int axis) const override;
    float totalPreferredSize(int axis) const override;

    static void Bind(ClassInfo<HorizontalOrVerticalLayoutGroup>& c);

protected:
    /// Lays out along `axis`; `isVertical` says which axis is the main one.
    void SetChildrenAlongAxis(int axis, bool isVertical);
    float Total(int axis, bool isVertical, bool preferred) const;
    virtual bool isVertical() const { return false; }

private:
    void Sizes(const RectTransform& child, int axis, float& min, float& pref, float& flex) const;
};

}  // namespace engine
