/*
 * Points `anim` at the model child's animator and sets both base flags before calling
 * Human::Start, so the base start already finds them in place.
 */
#include "game/campaign/newEnemy/HumanBaseOverride.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(HumanBaseOverride)

void HumanBaseOverride::Start() {
    _needInitAiSystem = false;
    _overrideAnimator = true;
    if (engine::Transform* model = transform()->Find("Bandit_double_hide_v2"))
        anim = model->gameObject()->GetComponent<engine::Animator>();
    Human::Start();
}

void HumanBaseOverride::Bind(engine::ClassInfo<HumanBaseOverride>& c) { c.Base<Human>(); }
