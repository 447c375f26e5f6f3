#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// A shootable trap: a load held in place (a hanging crate, a beam) with a part the player
/// shoots. Bullets and blasts reach it through StaticSetting::ActivationTraps, which takes the
/// nearest one on the hit object or above it. Scene content under the root: shootable parts
/// tagged "traps"; a child "trigger", removed at the activation; a child "visualObject" whose
/// pieces each carry a collider and a kinematic body; optional children "killBox"
/// (KillBoxCollider) and "saveArea" (SaveArea), unarmed until the trap goes.
class TrapsActivation : public engine::Component {
public:
    /// What set the trap off.
    enum class TrapsActivationTypeEnum : std::int32_t { none = 0, bullet = 1, explosiv = 2 };

    /// Sets the trap off, whatever the cause: "trigger" goes, the pieces fall, the volumes under
    /// it are armed. A trap whose "trigger" is gone already does nothing more. Prop kinds override it.
    virtual void ActivateTrap(TrapsActivationTypeEnum typeActive);

    static void Bind(engine::ClassInfo<TrapsActivation>& c);
};
