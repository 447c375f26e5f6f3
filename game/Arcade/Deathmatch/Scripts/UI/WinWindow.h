#pragma once
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Deathmatch {

/// The deathmatch results window: works out the loot (hero kills × k) and the match reward, fills
/// the top eight by kills, and pays them (× 3 after a rewarded ad at "bonus_x" + N) with a 2 s
/// count-up, then advances the match counters, saves and returns to the campaign.
class WinWindow : public engine::Component {
public:
    engine::Ref<engine::GameObject> playerListContainer;  ///< Row i is its child i.
    engine::Ref<engine::GameObject> moneyCountContainer;  ///< The coin images flown at the claim.
    engine::Ref<engine::Text> levelRewardText;
    engine::Ref<engine::Text> lootRewardText;
    engine::Ref<engine::Transform> coinStartPoint;
    engine::Ref<engine::Transform> coinEndPoint;  ///< Not used.
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> claimAdsButton;
    bool checkAdsState = true;  ///< The poll sets the ad button.
    int lootReward = 0;
    int levelReward = 0;
    bool x3_wached = false;  ///< The claim pays three times.

    /// Coin value of one kill for `multiMoney`: max(10, 10 × round-half-even(M × 0.5 / 7 / 10)).
    static int KillCoinValue(int multiMoney);
    /// The match reward for `multiMoney`: 10 × ceil(M × 0.5 / 10), single precision.
    static int MatchReward(int multiMoney);

    void Start() override;
    void OnDestroy() override;

    /// The plain claim (and the claim after a watched ad).
    void Claim();
    /// The ad button: a rewarded ad at "bonus_x" + N, then a × 3 claim.
    void ShowAds(int x3_or_x5);

    static void Bind(engine::ClassInfo<WinWindow>& c);

private:
    engine::Routine CheckAdsState();
    engine::Routine CountUp(int from, int level, int loot);
    void FillTable(int k);
    void SendAdEvent(std::string_view eventName, std::string_view result);
    void Unsubscribe();
    std::string placement_;
    bool showStarted_ = false;  ///< The started mark of the current rewarded request.
    std::uint64_t rewardToken_ = 0, hiddenToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Deathmatch
