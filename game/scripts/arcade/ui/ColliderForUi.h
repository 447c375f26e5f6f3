#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ArcadeMainUi;
class IFreeResursBtn;
class IUpgradeBuild;

/// A building's trigger: shows the building popup while the hero stands in it.
class ColliderForUi : public engine::Component {
public:
    engine::Ref<ArcadeMainUi> _mainUi;
    bool _showing = false;
    engine::Ref<IUpgradeBuild> _upgradeBuild;
    engine::Ref<IFreeResursBtn> _freeAdsBuild;  ///< Optional.

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<ColliderForUi>& c);

private:
    /// The building object the popup stands over: the trigger's parent.
    engine::Transform* Anchor() const;
};
