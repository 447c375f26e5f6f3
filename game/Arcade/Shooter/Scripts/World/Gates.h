#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

/// A room's exit gate: opens once the last enemy is dead, every chest has paid out and no coin
/// is left, and shows its hint arrow.
class Gates : public engine::Component {
public:
    engine::Ref<engine::GameObject> arrowHint;  ///< Hidden at creation, shown on opening; optional.
    /// The live gate (the last created wins).
    static inline engine::Ref<Gates> Instance;
    engine::Ref<engine::Transform> fence1;  ///< The two wings.
    engine::Ref<engine::Transform> fence2;
    float openAngle = 120;  ///< Degrees.

    void Awake() override;
    void OnDestroy() override;
    /// The opening sequence: waits for the chests, then the coins, then swings the wings.
    engine::Routine OpenGatesCor();
    /// Starts OpenGatesCor on this gate.
    void OpenGates();

    static void Bind(engine::ClassInfo<Gates>& c);
};
