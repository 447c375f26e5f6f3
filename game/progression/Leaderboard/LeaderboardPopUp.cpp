/*
 * Fills the season-end popup on its first enable and then carries a single claim through to the
 * close. The plain claim goes straight to GetReward, while the ad claim first hangs two handlers
 * on MaxAds and reaches GetReward from the reward event. GetReward latches _claimed and starts a
 * StartCoin routine per reward item; each routine pays its currency and reports to Landed, which
 * counts _pending down, saves the game and calls Close. Close rolls the league over to its next
 * season, so the reward has to be read from LeagueController before it runs.
 */
#include "game/progression/Leaderboard/LeaderboardPopUp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/math/Mathf.h"
#include "game/UI/FooterBtnController.h"
#include "game/UI/MainUI.h"
#include "game/UI/PrefabWindowsUiConteyner.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MaxAds.h"

ENGINE_REGISTER_CLASS(LeaderboardPopUp)

namespace {
void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->text = value;
}
void ShowBlock(engine::Text* amount, bool show) {
    if (amount != nullptr && amount->transform()->parent() != nullptr)
        amount->transform()->parent()->gameObject()->SetActive(show);
}
void SetInteractable(engine::Button* button, bool value) {
    if (button != nullptr) button->setInteractable(value);
}
bool AdReady() {
    MaxAds* ads = EntitiesLocator::Instance()->maxAds.get();
    return ads != nullptr && ads->getIsLoadRevard();
}
}  // namespace

// A place of -1, meaning no player row was found, falls on the losing side; with 10 as
// numberOfPlayers, places 0 to 9 move up and 10 does not.
std::string LeaderboardPopUp::MoveToText(int place, int numberOfPlayers) {
    return place >= 0 && place < numberOfPlayers ? "Move to the next league" : "You did not move to the next league";
}

// The flag limits the fill to the first enable, which also keeps the relative shift of the money
// block from being applied again when the object is switched off and on.
void LeaderboardPopUp::OnEnable() {
    if (_initialised) return;
    _initialised = true;
    UpdatePopUpText();
    if (PrefabWindowsUiConteyner* registry = EntitiesLocator::Instance()->prefabWindowsUiConteyner.get())
        registry->StartTryHideFooret();
}

void LeaderboardPopUp::OnDestroy() { Unsubscribe(); }

void LeaderboardPopUp::UpdatePopUpText() {
    LeagueController* league = LeagueController::Instance();
    if (league == nullptr || league->GetLeaderboardData() == nullptr) {
        engine::Log::Warning("LeaderboardPopUp: no league service");
        return;
    }
    const int place = league->GetPlayerPlaceInLegue();
    const RewardsForPlace rewards = league->GetRewardForPlace(place);
    ShowBlock(reward1.get(), false);
    ShowBlock(reward2.get(), false);
    SetText(reward1.get(), "");
    SetText(reward2.get(), "");
    bool gold = false;
    for (const RewardItem& item : rewards.rewardItems) {
        const bool isGold = item.rewardType == RewardTypes::gold;
        gold = gold || isGold;
        SetText(isGold ? reward2.get() : reward1.get(), "+" + std::to_string(item.amount));
        ShowBlock(isGold ? reward2.get() : reward1.get(), true);
    }
    if (!gold && reward1 && reward1->transform()->parent() != nullptr)
        if (auto* block = dynamic_cast<engine::RectTransform*>(reward1->transform()->parent())) {
            engine::Vector2 p = block->anchoredPosition();
            p.x -= kMoneyShift;
            block->setAnchoredPosition(p);
        }
    const std::size_t chest = place == 0 ? 0 : place == 1 || place == 2 ? 1 : 2;
    if (chestImage && chest < chests.size()) chestImage->sprite = chests[chest];
    const auto& leagues = league->GetLeaguesList();
    const int current = league->GetLeaderboardData()->league;
    const int last = std::max(static_cast<int>(leagues.size()) - 1, 0);
    // Follows the same promotion rule as LeagueController::UpdateLeague, which Close calls, so the
    // two have to change together. With five leagues, a promoted player in league 4 gets min(5, 4)
    // = 4 and stays in the top one.
    const bool promoted = place >= 0 && place < league->NumberOfPlayers();
    const int next = promoted ? std::min(current + 1, last) : current;
    if (currentLeagueImage && current >= 0 && current < static_cast<int>(leagues.size()))
        currentLeagueImage->sprite = leagues[static_cast<std::size_t>(current)].leagueImage;
    if (nextLeagueImage && next >= 0 && next < static_cast<int>(leagues.size()))
        nextLeagueImage->sprite = leagues[static_cast<std::size_t>(next)].leagueImage;
    SetText(moveTo.get(), MoveToText(place, league->NumberOfPlayers()));
}

// The timed block runs alongside the payment. Once GetReward has set _claimed, the routine ends
// without freeing the buttons; if GetReward found no league service, the claim is still open and
// the plain button comes back after 10 seconds.
void LeaderboardPopUp::Claim() {
    if (_claimed) return;
    StartCoroutine(DisableButtons(true, 10));
    GetReward(1);
}

void LeaderboardPopUp::ClaimX3() {
    if (_claimed || _adsSubscribed) return;
    MaxAds* ads = EntitiesLocator::Instance()->maxAds.get();
    if (ads == nullptr || !ads->getIsLoadRevard()) return;
    StartCoroutine(DisableButtons(true, 10));
    // The handlers and _adsSubscribed are in place before the ad is shown, so a result raised
    // during ShowRewards itself is still received and can be unsubscribed.
    ads->onRewardCompliteEvent.Add(this, &LeaderboardPopUp::OnAdReward);
    ads->onRewardCancelEvent.Add(this, &LeaderboardPopUp::OnAdCancel);
    _adsSubscribed = ads;
    ads->ShowRewards(kAdPlacement);
}

void LeaderboardPopUp::OnAdReward() {
    Unsubscribe();
    GetReward(3);
}

void LeaderboardPopUp::OnAdCancel() {
    Unsubscribe();
    if (!_claimed) SetInteractable(claim.get(), true);
}

void LeaderboardPopUp::Unsubscribe() {
    if (MaxAds* ads = _adsSubscribed.get()) {
        ads->onRewardCompliteEvent.Remove(this, &LeaderboardPopUp::OnAdReward);
        ads->onRewardCancelEvent.Remove(this, &LeaderboardPopUp::OnAdCancel);
    }
    _adsSubscribed = nullptr;
}

engine::Routine LeaderboardPopUp::DisableButtons(bool disable, float time) {
    if (disable) {
        SetInteractable(claim.get(), false);
        SetInteractable(claimAds.get(), false);
    }
    co_await engine::WaitForSeconds(time);
    if (_claimed) co_return;  // a claim under way keeps both blocked
    SetInteractable(claim.get(), true);
    // With no ad loaded the routine restarts itself with disable false, which skips the blocking
    // step, so the plain claim stays usable while readiness is polled every 3 seconds.
    if (AdReady())
        SetInteractable(claimAds.get(), true);
    else
        StartCoroutine(DisableButtons(false, 3));
}

void LeaderboardPopUp::GetReward(int count) {
    if (_claimed) return;
    LeagueController* league = LeagueController::Instance();
    if (league == nullptr) return;
    _claimed = true;
    SetInteractable(claim.get(), false);
    SetInteractable(claimAds.get(), false);
    // The stable order keeps the place shown, so this pays what the popup showed.
    const RewardsForPlace rewards = league->GetRewardForPlace(league->GetPlayerPlaceInLegue());
    // The count has to be complete before the first routine starts: a gold item with no effect to
    // play reaches Landed without waiting, and a partial count would close the popup before the
    // other currency is paid.
    _pending = static_cast<int>(rewards.rewardItems.size());
    for (const RewardItem& item : rewards.rewardItems) {
        // First place tripled gives 3 * 20 = 60 gold; the product saturates because a large dollar
        // amount could pass the int range.
        const int a = engine::Mathf::MulSaturating(count, item.amount);
        const bool isGold = item.rewardType == RewardTypes::gold;
        engine::Text* label = isGold ? reward2.get() : reward1.get();
        SetText(label, "+" + std::to_string(a));
        if (count == 3 && particlesFx && claimAds) {
            UIResourceParticlesFx::SpawnData blast;
            blast.particlesCount = 5;
            blast.type = isGold ? CurrencyType::Gold : CurrencyType::Cash;
            blast.from = claimAds->transform();
            engine::GameObject* icon = (isGold ? _goldIkon : _dollorIkon).get();
            if (icon != nullptr) blast.to = icon->transform();
            (void)particlesFx->SpawnParticles(UIResourceParticlesFx::EffectType::Blast, blast);
        }
        StartCoroutine(StartCoin(engine::Ref<engine::Text>(label), item.rewardType, a));
    }
    // An empty reward starts no routine, so the close is triggered here; the counter drops to -1,
    // which Landed treats as finished.
    if (_pending == 0) Landed();
}

engine::Routine LeaderboardPopUp::StartCoin(engine::Ref<engine::Text> tr, RewardTypes types, int coint) {
    engine::Ref<LeaderboardPopUp> self(this);
    GameController* gc = GameController::gameController.get();
    MainUI* main = EntitiesLocator::Instance()->mainUI.get();
    const bool gold = types == RewardTypes::gold;
    if (particlesFx && gc != nullptr && main != nullptr) {
        engine::GameObject* counter = (gold ? main->moneyGoldContainer : main->moneyContainer).get();
        engine::GameObject* icon = (gold ? _goldIkon : _dollorIkon).get();
        // Shared with the onDestination callback, which the effect may still hold after this
        // routine has ended; a plain local would dangle then.
        auto arrived = std::make_shared<int>(0);
        UIResourceParticlesFx::SpawnData data;
        data.particlesCount = 10;
        data.type = gold ? CurrencyType::Gold : CurrencyType::Cash;
        if (icon != nullptr) data.from = icon->transform();
        if (counter != nullptr) {
            data.to = counter->transform();
            data.toLabel = counter->GetComponentInChildren<engine::Text>();
        }
        // The wait below ends when the effect reports 10, the particlesCount set above; the two
        // numbers have to change together.
        data.onDestination = [arrived](int n) { *arrived = n; };
        data.fromLabel = tr;
        data.fromLabelStartValue = coint;
        data.toLabelStartValue = gold ? gc->MoneyGold() : gc->Money();
        data.resourceCount = coint;
        if (data.from && data.to) {
            (void)particlesFx->SpawnParticles(UIResourceParticlesFx::EffectType::Swap, data);
            while (*arrived < 10) co_await engine::WaitForEndOfFrame{};
        }
    }
    if (!self) co_return;
    // The controller is fetched again because the one read before the flight may be gone by now.
    if (GameController* live = GameController::gameController.get()) {
        int& balance = gold ? live->MoneyGold() : live->Money();
        balance = engine::Mathf::AddSaturating(balance, coint);
    }
    if (!gold) co_await engine::WaitForSeconds(0.3f);
    if (self) self->Landed();
}

// With two currencies the first call takes _pending from 2 to 1 and returns, and the second
// reaches 0 and goes on. Saving here, ahead of Close, writes the full payment before the next
// season begins.
void LeaderboardPopUp::Landed() {
    // One completion step for the whole claim, after its last currency.
    if (--_pending > 0) return;
    if (GameController* gc = GameController::gameController.get()) gc->saveGame();
    Close();
}

// _closed is set first, so a callback that calls Close again returns at once. The season is rolled
// over before ClosePopUpCallback runs, so the callback already finds the new one, and the object
// is switched off last.
void LeaderboardPopUp::Close() {
    if (_closed) return;
    _closed = true;
    Unsubscribe();
    if (FooterBtnController* footer = EntitiesLocator::Instance()->footerController.get()) footer->ShowFootBar();
    if (LeagueController* league = LeagueController::Instance()) league->UpdateLeague();
    if (ClosePopUpCallback) ClosePopUpCallback();
    if (gameObject() != nullptr) gameObject()->SetActive(false);
}

void LeaderboardPopUp::Bind(engine::ClassInfo<LeaderboardPopUp>& c) {
    c.Field("reward1", &LeaderboardPopUp::reward1);
    c.Field("reward2", &LeaderboardPopUp::reward2);
    c.Field("moveTo", &LeaderboardPopUp::moveTo);
    c.Field("claim", &LeaderboardPopUp::claim);
    c.Field("claimAds", &LeaderboardPopUp::claimAds);
    c.Field("currentLeagueImage", &LeaderboardPopUp::currentLeagueImage);
    c.Field("nextLeagueImage", &LeaderboardPopUp::nextLeagueImage);
    c.Field("chestImage", &LeaderboardPopUp::chestImage);
    c.Field("chests", &LeaderboardPopUp::chests);
    c.Field("particlesFx", &LeaderboardPopUp::particlesFx);
    c.Field("_dollorIkon", &LeaderboardPopUp::_dollorIkon);
    c.Field("_goldIkon", &LeaderboardPopUp::_goldIkon);
    c.Method("Claim", &LeaderboardPopUp::Claim);
    c.Method("ClaimX3", &LeaderboardPopUp::ClaimX3);
    c.Method("Close", &LeaderboardPopUp::Close);
    c.Method("UpdatePopUpText", &LeaderboardPopUp::UpdatePopUpText);
}
