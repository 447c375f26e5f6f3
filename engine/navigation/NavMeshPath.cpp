/*
 * Empties a path for reuse and sums the straight gaps between neighbouring corners, giving 0 for
 * fewer than two.
 */
#include "engine/navigation/NavMeshPath.h"

namespace engine {

void NavMeshPath::ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
}

float NavMeshPath::length() const {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

}  // namespace engine
