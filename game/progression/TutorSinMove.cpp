/*
 * Each frame, places a pointer at a target rectangle plus a world offset, then shifts it along an
 * axis by the tutorial overlay's sine curve.
 */
#include "game/progression/TutorSinMove.h"

#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/TutorialBlockWindow.h"

ENGINE_REGISTER_CLASS(TutorSinMove)

void TutorSinMove::Update() {
    engine::RectTransform* pointer = tip.get();
    engine::RectTransform* target = cloneBtn.get();
    if (pointer == nullptr || target == nullptr) return;
    // The absolute position is written before the anchored one is read, so each bob starts from
    // the target and shifts do not add up over frames.
    pointer->transform()->setPosition(target->transform()->position() + engine::Vector3{offset.x, offset.y, 0});
    const float shift = TutorialBlockWindow::Bob(engine::Time::time());
    const engine::Vector2 p = pointer->anchoredPosition();
    pointer->setAnchoredPosition({p.x + animAxis.x * shift, p.y + animAxis.y * shift});
}

void TutorSinMove::Bind(engine::ClassInfo<TutorSinMove>& c) {
    c.Field("animAxis", &TutorSinMove::animAxis);
    c.Field("offset", &TutorSinMove::offset);
    c.Field("tip", &TutorSinMove::tip);
    c.Field("cloneBtn", &TutorSinMove::cloneBtn);
}
