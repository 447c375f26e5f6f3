#pragma once
#include <memory>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}
class AndroidBackButton;

/// The arena's lose window: retry the contract, revive in the same room after a rewarded ad at
/// "skarrow_continue_play", or decline (its "NO, THANKS", bound to ShooterUI's DefeatQuit). While
/// it is open the back key presses the decline, as the back key closes every other window.
class LoseUI : public engine::Component {
public:
    engine::Ref<engine::Button> restartButton;   ///< Retry.
    engine::Ref<engine::Button> restart2Button;  ///< The decline (second button): off with the retry.
    engine::Ref<engine::Button> adsButton;       ///< Revive after a rewarded ad.
    bool checkAdsState = true;                   ///< The poll may set the ad button.

    /// Retry buttons on, the ad-button poll running while the window is active.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Closes the window and restarts the contract.
    void DefeatTryAgain();
    /// ReviveAds.
    void DefeatRevive();
    /// Revive after a rewarded ad.
    void ReviveAds();
    /// The back key: presses the decline, so nothing happens while an ad runs.
    void BackPressed();

    static void Bind(engine::ClassInfo<LoseUI>& c);

    struct AdHandlers;

private:
    engine::Routine AdsButtonPoll();
    void SetRetries(bool value);
    void Revived();
    std::shared_ptr<AdHandlers> ad_;
    engine::Ref<AndroidBackButton> router_;
};
