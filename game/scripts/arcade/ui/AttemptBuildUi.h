#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ArcadeGameController;
class ArcadeSetting;

/// An attention marker on the hero-upgrade place: shown while an upgrade is affordable.
class AttemptBuildUi : public engine::Component {
public:
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<ArcadeSetting> _setting;
    float _timeToCheck = 0.5f;
    engine::Ref<engine::GameObject> _attempt;

    void Start() override;

    static void Bind(engine::ClassInfo<AttemptBuildUi>& c);

    /// Some hero upgrade is affordable with the campaign money held.
    bool AnyAffordable() const;

private:
    engine::Routine Poll();
};
