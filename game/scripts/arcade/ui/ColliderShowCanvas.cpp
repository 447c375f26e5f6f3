#include "game/scripts/arcade/ui/ColliderShowCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

ENGINE_REGISTER_CLASS(ColliderShowCanvas)

void ColliderShowCanvas::Start() {
    if (ObjectToShow) {
        _anim = ObjectToShow->GetComponent<engine::Animator>();
        ObjectToShow->SetActive(false);
    }
}

void ColliderShowCanvas::OnTriggerStay(engine::Collider&) {}

void ColliderShowCanvas::OnTriggerExit(engine::Collider&) {}

void ColliderShowCanvas::Bind(engine::ClassInfo<ColliderShowCanvas>& c) {
    c.Field("ObjectToShow", &ColliderShowCanvas::ObjectToShow);
}
