#pragma once
#include <memory>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}

/// The arena's lose window: retry the contract, or revive in the same room after a rewarded ad
/// at "skarrow_continue_play".
class LoseUI : public engine::Component {
public:
    engine::Ref<engine::Button> restartButton;   ///< Retry.
    engine::Ref<engine::Button> restart2Button;  ///< Retry (second button).
    engine::Ref<engine::Button> adsButton;       ///< Revive after a rewarded ad.
    bool checkAdsState = true;                   ///< The poll may set the ad button.

    /// Retry buttons on, the ad-button poll running while the window is active.
    void OnEnable() override;
    void OnDestroy() override;
    /// Closes the window and restarts the contract.
    void DefeatTryAgain();
    /// ReviveAds.
    void DefeatRevive();
    /// Revive after a rewarded ad.
    void ReviveAds();

    static void Bind(engine::ClassInfo<LoseUI>& c);

    struct AdHandlers;

private:
    engine::Routine AdsButtonPoll();
    void SetRetries(bool value);
    void Revived();
    std::shared_ptr<AdHandlers> ad_;
};
