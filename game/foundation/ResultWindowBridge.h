#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// A result window outside the campaign canvas (the arena's win window) that the campaign's
/// win-multiplier widget reads and claims through. The window fills it in when it is created and
/// the widget uses it only while `owner` lives; cleared on every world reset.
struct ResultWindowBridge {
    engine::Ref<engine::Component> owner;             ///< The window; the bridge is dead without it.
    std::function<int()> fullReward;                  ///< The unmultiplied reward.
    std::function<void()> claim;                      ///< The plain claim.
    std::function<void(float)> claimOnMultiply;       ///< The claim after the widget's rewarded ad.
    std::function<void(std::string_view)> playSound;  ///< A sound by its table name ("Get_coins").

    [[nodiscard]] bool live() const { return static_cast<bool>(owner); }

    /// The window now registered.
    static ResultWindowBridge& Current();
};
