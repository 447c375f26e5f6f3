#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

/// Pools of the flying resource pieces, one per kind (boards fly as rock). Pools only grow.
class ResursPartPools : public engine::Component {
public:
    static inline engine::Ref<ResursPartPools> Instance;  ///< Set in Awake.

    int _startCountResursPart = 5;  ///< Pieces of each kind made at creation.
    engine::Ref<engine::GameObject> _wood, _rock, _arcadeMoney, _mainMoney, _moneyCoin;  ///< Templates.
    std::vector<engine::Ref<engine::GameObject>> _woodPoolList, _rockPoolList, _arcadeMoneyPoolList, _mainMoneyPoolList,
        _monetCoinPoolList;  ///< Idle pieces.

    void Awake() override;
    /// An inactive piece of `type`, made when the pool is empty; none outside 1..6.
    engine::GameObject* GetPoolPart(ResursTypeEnum type);
    /// Deactivates `val` and returns it to its kind's pool (kind none: only deactivated).
    void SetToPool(ResursTypeEnum type, engine::GameObject& val);
    void AddWood();
    void AddRock();
    void AddArcadeMoney();
    void AddMainMoney();
    void AddMoneyCoin();
    /// The pool of `type`, or null.
    std::vector<engine::Ref<engine::GameObject>>* PoolFor(ResursTypeEnum type);

    static void Bind(engine::ClassInfo<ResursPartPools>& c);
};
