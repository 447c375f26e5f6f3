#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/scripts/arcade/core/FreeAdsBtnDataSave.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

class MaxAdsArcade;

/// A rewarded-ad offer of resources (producers, converters, the blacksmith, the carts).
class IFreeResursBtn {
public:
    virtual ~IFreeResursBtn() = default;
    virtual ResursTypeEnum GetResurs() = 0;
    virtual int GetCount() = 0;
    /// Starts the rewarded ad; the HUD's ad button calls it.
    virtual void AdsComplited() = 0;
    /// CanShow, a kind and a count above 0.
    virtual bool CanShowAds() = 0;
};

/// The rewarded flow every offer shares: one ad at a time (a guard that also clears itself after
/// 2 s of game time), both handlers attached before the ad starts, since the service may answer
/// inside ShowRewards.
class RewardedOfferFlow {
public:
    RewardedOfferFlow() = default;
    RewardedOfferFlow(const RewardedOfferFlow&) = delete;
    RewardedOfferFlow& operator=(const RewardedOfferFlow&) = delete;
    ~RewardedOfferFlow() { Detach(); }

    /// Starts the ad on `placement`; `onReward` runs once on the reward. False while guarded or
    /// without an ad service.
    bool Start(const std::string& placement, std::function<void()> onReward);
    /// The guard is up.
    bool Running() const;

private:
    void Detach();
    engine::Ref<MaxAdsArcade> _ads;
    unsigned long long _reward = 0, _cancel = 0;
    float _startedAt = -1000;
    bool _running = false;
};

/// CanShow, a kind and a count above 0.
inline bool OfferCanShow(const FreeAdsBtnDataSave& offer) {
    return offer.CanShow && offer.TypeResurs != ResursTypeEnum::none && offer.Count > 0;
}
/// The reward of a building's offer: its units into the inventory (past the backpack limit), then
/// unavailable for RespawnTime; the HUD hides its ad button (only the button when `onlyAds`).
void GrantOffer(FreeAdsBtnDataSave& offer, float& countdown, bool onlyAds);

/// The offer's availability countdown of producers, converters and the blacksmith: run by `dt`.
void TickOffer(FreeAdsBtnDataSave& offer, float& countdown, float dt);
