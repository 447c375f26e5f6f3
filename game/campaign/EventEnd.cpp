#include "game/campaign/EventEnd.h"

ENGINE_REGISTER_CLASS(EventEnd)

void EventEnd::AnimEnd() {}

void EventEnd::Bind(engine::ClassInfo<EventEnd>& c) { c.Method("AnimEnd", &EventEnd::AnimEnd); }
