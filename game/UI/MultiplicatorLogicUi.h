#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class Button;
class ParticleSystem;
class Text;
}  // namespace engine
class MainUI;
class MaxAds;
class MultiplicatorTargetX;

/// The multiplier roulette of a result window: a needle swings over factor markers, the ad
/// button shows the reward under the needle, and the player claims plainly or stops the needle
/// and watches a rewarded ad for the multiplied reward. One request at a time: while its reward
/// and cancel handlers are subscribed the ad button stays locked and presses are ignored, and a
/// reward after the claim pays nothing.
class MultiplicatorLogicUi : public engine::Component {
public:
    engine::Ref<MainUI> _mainUi;                  ///< The campaign canvas, taken at creation.
    engine::Ref<MaxAds> _ads;                     ///< The ad service, taken at creation.
    std::string _eventName = "win_bonus_widget";  ///< Rewarded-ad placement.
    engine::Ref<engine::Animation> _anim;         ///< The needle's swing.
    engine::Ref<engine::Button> _noAdsBtn;        ///< Claim plainly.
    engine::Ref<engine::Button> _adsBtn;          ///< Claim after the ad.
    engine::Ref<engine::GameObject> _target;      ///< The needle (an image, child "Chest_Breake_FX").
    std::vector<engine::Ref<MultiplicatorTargetX>> _targetsMultiplicatorX;  ///< The markers.
    int _fullReward = 0;                                                    ///< The unmultiplied reward.
    int _rewardCanClime = 0;                                                ///< The reward under the needle.
    engine::Ref<MultiplicatorTargetX> _currMulti;                           ///< The marker under the needle.
    engine::Ref<engine::Text> _rewartText;                                  ///< _adsBtn's "Text_count".
    bool _clikedToBtn = false;                        ///< A press is being handled: further presses and the poll wait.
    engine::Ref<engine::GameObject> _adsReady;        ///< _adsBtn's "AD_block"/"Image_AD".
    engine::Ref<engine::GameObject> _adsNotReady;     ///< _adsBtn's "AD_block"/"Image_no_AD".
    engine::Ref<engine::ParticleSystem> _effectShot;  ///< The needle's "Chest_Breake_FX".
    bool _subscribed = false;                         ///< The reward and cancel handlers are in place.
    bool _claimed = false;                            ///< The roulette has claimed.

    /// Set-up when first active: reward, buttons, effect, the first marker, the ad-button poll.
    void Awake() override;
    /// The marker under the needle.
    void Update() override;
    void OnDestroy() override;
    /// Plain claim.
    void ClimeNoAds();
    /// Stops the needle and asks for the rewarded ad 0.8 s later.
    void ClimeAdsReward();
    /// Shows the rewarded ad.
    void ShowAdsReward();

    static void Bind(engine::ClassInfo<MultiplicatorLogicUi>& c);

private:
    void ChooseMarker();
    void SetCount(float multiplier);
    void OnReward();
    void OnCancel();
    void Unsubscribe();
    engine::Routine AdsButtonPoll();
    engine::Routine ReleaseClick();
    engine::Ref<MaxAds> _subscribedTo;  // the service the handlers are on
};
