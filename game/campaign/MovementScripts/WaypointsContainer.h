#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// Marks a path: the direct children of its object, in child order, are the waypoints that a
/// WaypointMovementBase walks once an owner hands it the container.
class WaypointsContainer : public engine::Component {
public:
    static void Bind(engine::ClassInfo<WaypointsContainer>& c);
};
