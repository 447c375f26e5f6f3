#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

/// Pools of the hit effects of wood, rock and mainMoney.
class EffectPools : public engine::Component {
public:
    static inline engine::Ref<EffectPools> instance;  ///< Set in Awake.

    int _startCountEffect = 2;  ///< Effects of each kind made at creation.
    engine::Ref<engine::GameObject> _effectWood, _effectRock, _effectMainMoney;  ///< Templates.
    std::vector<engine::Ref<engine::GameObject>> _effectWoodList, _effectRockList,
        _effectMainMoneyList;  ///< Effects of each kind.

    void Awake() override;
    /// Plays the hit effect of `type` at `pos`; other kinds play nothing.
    void PlayEffectResurs(ResursTypeEnum type, engine::Vector3 pos);
    void AddWood();
    void AddRock();
    void AddMainMoney();

    /// The idle list of `type`'s effects, or null for a kind without one.
    std::vector<engine::Ref<engine::GameObject>>* ListFor(ResursTypeEnum type);

    static void Bind(engine::ClassInfo<EffectPools>& c);

private:
    engine::Routine BackToList(engine::Ref<engine::GameObject> effect, ResursTypeEnum type, float seconds);
};
