#include "game/campaign/EventEnd.h"

#include "game/campaign/KillWindowsController.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(EventEnd)

void EventEnd::AnimEnd() {
    if (KillWindowsController* controller = EntitiesLocator::Instance()->killWindowsController.get())
        controller->SetCache(gameObject());
    else
        gameObject()->SetActive(false);  // the level's controller is gone: just put the label away
}

void EventEnd::Bind(engine::ClassInfo<EventEnd>& c) { c.Method("AnimEnd", &EventEnd::AnimEnd); }
