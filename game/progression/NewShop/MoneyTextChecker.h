#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameController;
namespace engine {
class Text;
}

/// A shop counter: polls its value every 0.2 s and counts to a changed value over 0.7 s with a pop.
class MoneyTextChecker : public engine::Component {
public:
    /// What it counts.
    enum class MonetTypeEnum : std::int32_t { MONEY = 0, GOLD = 1, ALL_CARD = 2 };

    engine::Ref<GameController> _gc;                  ///< The level controller.
    MonetTypeEnum _moneyType = MonetTypeEnum::MONEY;  ///< What it counts.
    engine::Ref<engine::Text> _textUI;                ///< The counter text (its own when unset).
    int _lastCount = 0;                               ///< The value shown.
    float _timeInnet = 0;                             ///< Seconds since the last poll.
    bool _playEffect = false;                         ///< A count animation runs.

    void Awake() override;
    void Update() override;
    /// Money, gold or all cards; 0 for any other kind or without a level controller.
    int GetMoneyCount() const;
    /// Starts the count when the value changed.
    void CheckChangeMoney();

    static void Bind(engine::ClassInfo<MoneyTextChecker>& c);
};
