#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/CurrencyType.h"

namespace engine {
class Text;
}

/// Editor data of one reward view of the win window: its currency and its label. The claim's
/// flights start from these views.
class VictoryWindowReward : public engine::Component {
public:
    ::CurrencyType type = ::CurrencyType::Unknown;  ///< The currency shown.
    engine::Ref<engine::Text> rewardText;           ///< The view's label.

    ::CurrencyType CurrencyType() const { return type; }
    engine::Text* RewardText() const { return rewardText.get(); }

    static void Bind(engine::ClassInfo<VictoryWindowReward>& c);
};
