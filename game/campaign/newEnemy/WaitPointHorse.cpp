/*
 * Exposes the Wait field by name; the component has no behaviour itself.
 */
#include "game/campaign/newEnemy/WaitPointHorse.h"

ENGINE_REGISTER_CLASS(WaitPointHorse)

void WaitPointHorse::Bind(engine::ClassInfo<WaitPointHorse>& c) { c.Field("Wait", &WaitPointHorse::Wait); }
