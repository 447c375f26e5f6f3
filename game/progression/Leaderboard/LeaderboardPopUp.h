#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progression/Leaderboard/LeagueController.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class MaxAds;
class UIResourceParticlesFx;

/// The season-end popup: shows the reward of the player's place and the promotion line, pays it
/// plainly or tripled after a rewarded ad, then starts the next season and closes. Child 1 of the
/// league canvas. A claim is taken once: both buttons and Close act a single time, and the close
/// follows one completion step after every currency of the claim has landed.
class LeaderboardPopUp : public engine::Component {
public:
    static constexpr const char* kAdPlacement = "leaderboard_get_x3_reward";
    static constexpr float kMoneyShift = 110;  ///< Money block moved left when it stands alone.

    engine::Ref<engine::Text> reward1;                ///< Money amount; its parent is the money block.
    engine::Ref<engine::Text> reward2;                ///< Gold amount; its parent is the gold block.
    engine::Ref<engine::Text> moveTo;                 ///< The promotion line.
    engine::Ref<engine::Button> claim;                ///< The plain claim (Claim).
    engine::Ref<engine::Button> claimAds;             ///< The ad claim (ClaimX3).
    engine::Ref<engine::Image> currentLeagueImage;    ///< This season's league.
    engine::Ref<engine::Image> nextLeagueImage;       ///< The next season's league.
    engine::Ref<engine::Image> chestImage;            ///< The chest of the place.
    std::vector<engine::Ref<engine::Sprite>> chests;  ///< Place 1; places 2-3; the others.
    engine::Ref<UIResourceParticlesFx> particlesFx;   ///< The currency-fly effect.
    engine::Ref<engine::GameObject> _dollorIkon;      ///< Money icon of its block.
    engine::Ref<engine::GameObject> _goldIkon;        ///< Gold icon of its block.
    std::function<void()> ClosePopUpCallback;         ///< Set by the lobby; called at the close.

    void OnEnable() override;
    void OnDestroy() override;

    /// Fills the amounts, chest, league images and promotion line for the current place.
    void UpdatePopUpText();
    /// The plain claim, once.
    void Claim();
    /// The tripled claim after a rewarded ad, once (nothing while no ad is loaded).
    void ClaimX3();
    /// Shows and pays `count` × the place's reward; the close follows when all of it has landed.
    void GetReward(int count);
    /// Blocks both buttons for `time` s, then frees the plain claim and, once an ad is ready, the ad one.
    engine::Routine DisableButtons(bool disable, float time);
    /// One currency's flight, then its payment.
    engine::Routine StartCoin(engine::Ref<engine::Text> tr, RewardTypes types, int coint);
    /// Ends the season and closes, once.
    void Close();

    /// The promotion line of a 0-based place.
    static std::string MoveToText(int place, int numberOfPlayers);

    bool Claimed() const { return _claimed; }
    bool Closed() const { return _closed; }

    static void Bind(engine::ClassInfo<LeaderboardPopUp>& c);

private:
    bool _initialised = false;
    bool _claimed = false;
    bool _closed = false;
    int _pending = 0;  ///< Currencies of the claim not yet paid.
    engine::Ref<MaxAds> _adsSubscribed;
    void OnAdReward();
    void OnAdCancel();
    void Unsubscribe();
    void Landed();
    engine::Routine FinishAfter(float seconds);
};
