/*
 * Places children in two passes, axis 0 and then axis 1, both flagged vertical for the shared
 * base.
 */
#include "engine/ui/VerticalLayoutGroup.h"

ENGINE_REGISTER_CLASS(engine::VerticalLayoutGroup)

namespace engine {

void VerticalLayoutGroup::Bind(ClassInfo<VerticalLayoutGroup>& c) { c.Base<HorizontalOrVerticalLayoutGroup>(); }

void VerticalLayoutGroup::SetLayout() {
    SetChildrenAlongAxis(0, true);
    SetChildrenAlongAxis(1, true);
}

}  // namespace engine
