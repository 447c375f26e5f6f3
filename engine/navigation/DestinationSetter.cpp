/*
 * Copies the target's world position into the destination of a PathFollower on the same object, on
 * Update or on a direct Apply call.
 */
#include "engine/navigation/DestinationSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/PathFollower.h"

namespace engine {

void DestinationSetter::Update() { Apply(); }

void DestinationSetter::Apply() {
    Transform* t = target.get();
    // Apply can be called directly, so it checks enabled itself.
    if (t == nullptr || !enabled()) return;
    if (auto* f = GetComponent<PathFollower>()) f->destination = t->position();
}

void DestinationSetter::Bind(ClassInfo<DestinationSetter>& c) {
    c.Field("target", &DestinationSetter::target);
    c.Method("Apply", &DestinationSetter::Apply);
}

ENGINE_REGISTER_CLASS(DestinationSetter)

}  // namespace engine
