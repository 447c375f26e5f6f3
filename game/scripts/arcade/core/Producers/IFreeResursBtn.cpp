/*
 * Holds the ad-offer logic that carts and buildings share. RewardedOfferFlow ties one ad's reward
 * and cancel events to a single callback, while GrantOffer pays a building's offer and starts the
 * countdown that TickOffer runs down to make it available again.
 */
#include "game/scripts/arcade/core/Producers/IFreeResursBtn.h"

#include "engine/core/Time.h"
#include "game/foundation/MaxAdsArcade.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

bool RewardedOfferFlow::Running() const { return _running && engine::Time::time() - _startedAt < 2.0f; }

bool RewardedOfferFlow::Start(const std::string& placement, std::function<void()> onReward) {
    if (Running()) return false;
    MaxAdsArcade* ads = MaxAdsArcade::Instance.get();
    if (!ads) return false;
    // An ad whose guard lapsed unanswered still has its handlers attached; if they stayed, one
    // reward would pay twice.
    Detach();
    _ads = ads;
    _reward = ads->onRewardCompliteEvent.Add([this, onReward = std::move(onReward)] {
        Detach();
        _running = false;
        onReward();
    });
    _cancel = ads->onRewardCancelEvent.Add([this] {
        Detach();
        _running = false;
    });
    // Set before ShowRewards, since an answer inside that call clears _running and setting it
    // afterwards would raise the guard again.
    _running = true;
    _startedAt = engine::Time::time();
    ads->ShowRewards(placement);
    return true;
}

void RewardedOfferFlow::Detach() {
    if (MaxAdsArcade* ads = _ads.get()) {
        if (_reward) ads->onRewardCompliteEvent.Remove(_reward);
        if (_cancel) ads->onRewardCancelEvent.Remove(_cancel);
    }
    _reward = _cancel = 0;
    _ads = nullptr;
}

void TickOffer(FreeAdsBtnDataSave& offer, float& countdown, float dt) {
    if (countdown <= 0) return;
    countdown -= dt;
    if (countdown <= 0) offer.CanShow = true;
}

void GrantOffer(FreeAdsBtnDataSave& offer, float& countdown, bool onlyAds) {
    if (ArcadeGameController* gc = ArcadeGameController::Instance.get())
        gc->SetResurse(offer.TypeResurs, offer.Count, true);
    offer.CanShow = false;
    // TickOffer skips a countdown that is not above 0, so RespawnTime has to be positive for the
    // offer to return.
    countdown = offer.RespawnTime;
    if (ArcadeMainUi* ui = ArcadeMainUi::Instanse.get()) {
        if (onlyAds)
            ui->HideAdsBtnUniversal(true);
        else
            ui->HideAdsBtnUniversal();
    }
}
