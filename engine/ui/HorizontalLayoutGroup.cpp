/*
 * Spreads children along the width as the main axis, then aligns them across the height, using the
 * shared base.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

ENGINE_REGISTER_CLASS(engine::HorizontalLayoutGroup)

namespace engine {

void HorizontalLayoutGroup::Bind(ClassInfo<HorizontalLayoutGroup>& c) { c.Base<HorizontalOrVerticalLayoutGroup>(); }

void HorizontalLayoutGroup::SetLayout() {
    SetChildrenAlongAxis(0, false);
    SetChildrenAlongAxis(1, false);
}

}  // namespace engine
