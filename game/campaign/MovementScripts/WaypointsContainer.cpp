/*
 * Registers the path marker, which has no fields to bind.
 */
#include "game/campaign/MovementScripts/WaypointsContainer.h"

ENGINE_REGISTER_CLASS(WaypointsContainer)

void WaypointsContainer::Bind(engine::ClassInfo<WaypointsContainer>&) {}
