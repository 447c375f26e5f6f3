#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SkinnedMeshRenderer;
}
class ArcadeGameController;

/// The shop's skin tab: random unlock of a skin not yet owned, three pages, the preview.
class ArcadeUIShopChar : public engine::Component {
public:
    engine::Ref<engine::GameObject> _dot1_enable;
    engine::Ref<engine::GameObject> _dot2_enable;
    engine::Ref<engine::GameObject> _dot3_enable;
    engine::Ref<engine::GameObject> _dot1_disable;
    engine::Ref<engine::GameObject> _dot2_disable;
    engine::Ref<engine::GameObject> _dot3_disable;
    int _dotCount = 1;
    engine::Ref<ArcadeGameController> _gc;
    int _costNextOpen = 0;
    engine::Ref<engine::GameObject> listItem_1;
    engine::Ref<engine::GameObject> listItem_2;
    engine::Ref<engine::GameObject> listItem_3;
    bool _randomAlreadyStart = false;
    bool _tweenStart = false;
    engine::Ref<engine::GameObject> listTmp;
    engine::Ref<engine::GameObject> hatConteyner;
    engine::Ref<engine::GameObject> riffleConteyner;
    engine::Ref<engine::SkinnedMeshRenderer> clothMesh;

    void Awake() override;
    void OnEnable() override;

    void buyRandom();
    void swichSkin(int id);
    void startTweenLeft();
    void startTweenRight();
    void openAccessSkin();

    /// The price of the next random unlock with `owned` bought so far.
    static int CostFor(int owned);

    static void Bind(engine::ClassInfo<ArcadeUIShopChar>& c);

private:
    engine::Routine Roll(std::vector<int> candidates);
};
