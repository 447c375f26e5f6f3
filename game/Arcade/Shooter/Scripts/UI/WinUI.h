#pragma once
#include <memory>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine
class UIResourceParticlesFx;

/// The arena's win window: shows the contract's base reward and the loot; a claim flies coins to
/// the money counter, counts it up over 2 s, pays (× x_multy after a rewarded ad), writes the
/// save, reports "result_window" and returns to the campaign. The win-multiplier widget reads
/// FullRewardWinMoney and claims through Claim and ClaimOnMiltiply.
class WinUI : public engine::Component {
public:
    /// The open window (set when its object is created).
    static inline engine::Ref<WinUI> Instance;

    engine::Ref<engine::Text> levelRewardText;           ///< Shows the base reward.
    engine::Ref<engine::Text> lootRewardText;            ///< Shows the loot.
    engine::Ref<engine::Transform> coinStartPointMain;   ///< Coin flights start here...
    engine::Ref<engine::Transform> coinStartPointBonus;  ///< ...and here,
    engine::Ref<engine::Transform> endPosForParticle;    ///< and end at the money counter.
    engine::Ref<engine::Button> claimButton;             ///< Plain claim.
    engine::Ref<engine::Button> claimAdsButton;          ///< Claim after a rewarded ad.
    engine::Ref<UIResourceParticlesFx> particlesFx;      ///< The coin flights.
    int levelReward = 100;                               ///< Base reward of a contract.
    bool x3_wached = false;                              ///< The claim is multiplied.
    float x_multy = 1;                                   ///< The multiplier.
    engine::Ref<engine::Animator> animator;              ///< The window's own, taken at start.
    bool checkAdsState = true;                           ///< The poll may set the ad button.
    bool claimStart = false;                             ///< The claim has begun; ends the poll.

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// levelReward + the contract's loot, unmultiplied.
    [[nodiscard]] int FullRewardWinMoney() const;
    /// The claim: coins, count-up, then pay, save, report and return.
    void Claim();
    /// A multiplied claim: x3_wached, x_multy := milt, then Claim.
    void ClaimOnMiltiply(float milt);
    /// Claim after a rewarded ad at "bonus_x" + n (a button binding).
    void ShowAds(int x3_or_x5);
    /// Disables the window's animator (the show clip's last event).
    void animEnd();

    static void Bind(engine::ClassInfo<WinUI>& c);

    struct AdHandlers;  ///< One rewarded show's handler pair (once-flag, started flag).

private:
    engine::Routine AdsButtonPoll();
    engine::Routine PayOut(float reward, float loot);
    std::shared_ptr<AdHandlers> ad_;
};
