#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class IEnemiesVisibility;

/// Shows an actor's world health bar only while the actor can be seen from the sniper camera:
/// a sight ray to the bar and one to the head, one actor on every second frame whatever their
/// number. A bar is first shown when bar and head are both in sight; from then on either keeps
/// it. The level controller adds it at level start and calls Init. Main thread.
class EnemiesVisibilityManager : public engine::Component {
public:
    std::vector<engine::Ref<IEnemiesVisibility>> all;                     ///< The actors, in test order.
    engine::Ref<engine::Transform> camera;                                ///< The sniper camera.
    std::unordered_map<const IEnemiesVisibility*, bool> isShownOnceDict;  ///< Bar shown at least once.
    engine::LayerMask layerMask;  ///< Every layer but "Human", "ForNotBULLET" and "UI".
    int currentIndex = 0;         ///< The next actor to test.

    /// Stores the actors and the camera, sets every bar at once without animation and records
    /// which are shown.
    void Init(const std::vector<engine::Ref<IEnemiesVisibility>>& all);
    /// Tests one actor, sets its bar (animated when `shownOnceCheck`) and returns whether it is seen.
    bool CheckVisibility(IEnemiesVisibility& h, bool shownOnceCheck);

    /// On even frames, tests the next actor.
    void Update() override;

    static void Bind(engine::ClassInfo<EnemiesVisibilityManager>& c);

private:
    bool Blocked(engine::Vector3 target) const;
};
