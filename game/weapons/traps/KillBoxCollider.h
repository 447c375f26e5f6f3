#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

/// A kill volume under a trap, or one a blast arms (object name with "killBoxExplosiv"): once
/// armed, every person touching it dies as by an explosion, and the volume is removed
/// `destroyTime` seconds after its first armed contact. Needs a trigger collider.
class KillBoxCollider : public engine::Component {
public:
    float destroyTime = 5;  ///< Seconds of game time from the first armed contact to the removal.
    bool _start = false;    ///< Armed.

    /// Arms the volume; it stays armed.
    void activation();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<KillBoxCollider>& c);

private:
    void Contact(engine::Collider& other);
    bool _removalScheduled = false;  // the first schedule stands
};
