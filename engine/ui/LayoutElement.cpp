/*
 * Binds the size overrides by name; LayoutUtility takes a value of zero or more as set and
 * otherwise goes on to its next source for that size.
 */
#include "engine/ui/LayoutElement.h"

ENGINE_REGISTER_CLASS(engine::LayoutElement)

namespace engine {

void LayoutElement::Bind(ClassInfo<LayoutElement>& c) {
    c.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    c.Field("minWidth", &LayoutElement::minWidth);
    c.Field("minHeight", &LayoutElement::minHeight);
    c.Field("preferredWidth", &LayoutElement::preferredWidth);
    c.Field("preferredHeight", &LayoutElement::preferredHeight);
    c.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    c.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace engine
