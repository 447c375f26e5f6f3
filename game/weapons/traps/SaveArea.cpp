/*
 * Makes alerted, living, non-civil humans that touch the armed volume stop and shoot, with enter
 * and stay contacts handled by one routine.
 */
#include "game/weapons/traps/SaveArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/campaign/newEnemy/Human.h"

ENGINE_REGISTER_CLASS(SaveArea)

void SaveArea::activation() { start = true; }

void SaveArea::OnTriggerEnter(engine::Collider& other) { Contact(other); }

void SaveArea::OnTriggerStay(engine::Collider& other) { Contact(other); }

void SaveArea::Contact(engine::Collider& other) {
    // The tag test comes first, so other colliders never cost a search up their parents.
    if (!start || !other.CompareTag("human")) return;
    Human* human = other.GetComponentInParent<Human>(true);
    if (human == nullptr || human->_isDead || !human->_isAttempt ||
        human->humanBanditType == Human::HumanBanditType::civil)
        return;
    human->stopAndShot();
}

void SaveArea::Bind(engine::ClassInfo<SaveArea>& c) {
    c.Field("start", &SaveArea::start);
    c.Method("activation", &SaveArea::activation);
}
