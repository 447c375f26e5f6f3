#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

/// Second part of the path-finding agent: searches a path on the navmesh when asked (the
/// PathFollower asks it). Searches finish at once. Switched off, it refuses every search.
class Seeker : public Component {
public:
    /// Searches from `from` to `to` into `path`; false when switched off or no path exists
    /// (partial paths count as found).
    bool StartPath(Vector3 from, Vector3 to, NavMeshPath& path);
    /// Status of the last search.
    NavMeshPathStatus lastStatus() const { return lastStatus_; }
    /// Searches run so far.
    int searchCount() const { return searchCount_; }

    static void Bind(ClassInfo<Seeker>& c);

private:
    NavMeshPathStatus lastStatus_ = NavMeshPathStatus::PathInvalid;
    int searchCount_ = 0;
};

}  // namespace engine
