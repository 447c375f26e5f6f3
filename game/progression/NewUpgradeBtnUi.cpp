/*
 * Drives a lobby button that raises one upgrade by a level, for gold or for a rewarded ad.
 * LoadData reads the saved level and the gold, caches level, gold and cost, and picks the gold or
 * the ad look; it runs at the start, on each gold update and after an upgrade. ClickToBtn decides
 * from those cached values whether to pay, to ask for an ad or to show "NO GOLD". Both paid and
 * advertised upgrades end in GetReward, which raises the level, redraws and saves.
 */
#include "game/progression/NewUpgradeBtnUi.h"

#include <algorithm>
#include <charconv>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/UI/MainUI.h"
#include "game/campaign/GameController.h"
#include "game/foundation/CheckLockBtnAds.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MaxAds.h"
#include "game/foundation/Save.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/UiLookup.h"

ENGINE_REGISTER_CLASS(NewUpgradeBtnUi)

using progression::SetActive;
using progression::SetLabel;

namespace {
/// Shortest text that reads back as the same float, with '.' (the invariant culture's form).
std::string FloatText(float v) {
    char buf[32];
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, v);
    // The fallback applies only if the number doesn't fit the buffer.
    return error == std::errc() ? std::string(buf, end) : std::to_string(v);
}
}  // namespace

std::string NewUpgradeBtnUi::KindName(TypeUpgradeEnum type) {
    switch (type) {
        case TypeUpgradeEnum::rewBonus:
            return "rewBonus";
        case TypeUpgradeEnum::fortuneCrit:
            return "fortuneCrit";
        case TypeUpgradeEnum::none:
            break;
    }
    return "none";
}

// Each level adds 10 up to level 10, 7 up to level 20 and 5 beyond. Level 23 gives 100 + 70 + 15 =
// 185; level 0 or below gives 0.
int NewUpgradeBtnUi::BonusReward(int level) {
    return std::clamp(level, 0, 10) * 10 + std::clamp(level - 10, 0, 10) * 7 + std::max(level - 20, 0) * 5;
}

std::string NewUpgradeBtnUi::LevelLabel(TypeUpgradeEnum type, int level) {
    switch (type) {
        case TypeUpgradeEnum::rewBonus:
            // The figure starts at 1 on level 1 and gains 0.1 per level: level 6 shows 5 * 0.1 + 1
            // = 1.5.
            return "CRIT. CHANCE <color=#00bb00>\n" + FloatText(static_cast<float>(level - 1) * 0.1f + 1) +
                   " \u25B2</color>";
        case TypeUpgradeEnum::fortuneCrit:
            return "BONUS REWARD <color=#00bb00>\n" + std::to_string(BonusReward(level)) + " \u25B2</color>";
        case TypeUpgradeEnum::none:
            break;
    }
    return "";
}

// Finds this button's entry in the save and creates the list if it is absent, but not the entry.
// The pointer leads into a vector, so don't keep it across an insertion.
UpgradeSystemDescription* NewUpgradeBtnUi::_data() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return nullptr;
    auto& list = gc->GetSave().UpgradeSystemSaveData;
    if (!list) list.emplace();
    for (UpgradeSystemDescription& d : *list)
        if (d.TypeUpgrade == TypeUpgrade) return &d;
    return nullptr;
}

void NewUpgradeBtnUi::Awake() {
    _gc = GameController::gameController;
    _ads = EntitiesLocator::Instance()->maxAds;
    GameController* gc = _gc.get();
    // The first run adds an entry at level 1 and saves it. The _data() call in the condition has
    // already created the list, so the push_back below has one to use.
    if (gc != nullptr && _data() == nullptr) {
        gc->GetSave().UpgradeSystemSaveData->push_back(UpgradeSystemDescription(TypeUpgrade, 1));
        gc->saveGame();
    }
    _anim = gameObject()->GetComponent<engine::Animator>();
    _clickBtn = gameObject()->GetComponent<engine::Button>();
    if (engine::Button* b = _clickBtn.get()) b->onClick.AddListener(this, &NewUpgradeBtnUi::ClickToBtn);
    if (gc != nullptr) {
        gc->OnGoldUpdateEvent.Add(this, &NewUpgradeBtnUi::LoadData);
        // Remembered so that OnDestroy unsubscribes from the same controller that was subscribed
        // to.
        _subscribedGc = gc;
    }
}

void NewUpgradeBtnUi::Start() {
    LoadData();
    // Arms the no-gold pause in LoadData if the gold covers the cost now, so that a later drop
    // below it triggers the pause.
    if (GameController* gc = _gc.get())
        _waitBeforeNoGold = gc->MoneyGold() >= StaticSetting::GetCostUpgradeLobby(_currLevel, TypeUpgrade);
}

void NewUpgradeBtnUi::OnDestroy() {
    if (engine::Button* b = _clickBtn.get()) b->onClick = {};
    if (GameController* gc = _subscribedGc.get()) gc->OnGoldUpdateEvent.Remove(this, &NewUpgradeBtnUi::LoadData);
    Unsubscribe();
}

void NewUpgradeBtnUi::LoadData() {
    GameController* gc = _gc.get();
    UpgradeSystemDescription* data = _data();
    if (gc == nullptr || data == nullptr) return;
    _currGold = gc->MoneyGold();
    _currLevel = data->CurrLevel;
    _currCost = StaticSetting::GetCostUpgradeLobby(_currLevel, TypeUpgrade);
    SetLabel(LvlText.get(), "LVL. " + std::to_string(_currLevel));
    SetLabel(CostText.get(), std::to_string(_currCost));
    // Gold equal to the cost is enough: 100 gold buys an upgrade costing 100.
    const bool shortOfGold = _currGold < _currCost;
    // Once the single ad is used up, the gold look stays even when gold is short.
    if (_enableOnlyGoldBtn) {
        SetActive(MoneyBtn.get(), true);
        SetActive(AdsBtn.get(), false);
    } else {
        SetActive(MoneyBtn.get(), !shortOfGold);
        SetActive(AdsBtn.get(), shortOfGold);
    }
    // Runs when gold falls short after being enough. For 2 s clicks answer "NO GOLD" and the ad
    // button is held, so a quick second tap after spending doesn't start an ad. Clearing the flag
    // keeps further gold updates from starting the pause again.
    if (shortOfGold && _waitBeforeNoGold) {
        _waitBeforeNoGold = false;
        _showNoGold = true;
        if (AdsBtn)
            if (auto* lock = AdsBtn->GetComponent<CheckLockBtnAds>()) lock->SetWait(true);
        StartCoroutine(ReleaseNoGold());
    }
}

engine::Routine NewUpgradeBtnUi::ReleaseNoGold() {
    co_await engine::WaitForSeconds(2);
    if (AdsBtn)
        if (auto* lock = AdsBtn->GetComponent<CheckLockBtnAds>()) lock->SetWait(false);
    // An OnlyOneShowAds button that has used its ad keeps refusing.
    if (!_enableOnlyGoldBtn) _showNoGold = false;
}

void NewUpgradeBtnUi::ShowInfo(const std::string& text) {
    if (engine::Animator* info = InfoAnim.get()) {
        engine::Transform* t = info->transform();
        engine::Vector3 p = t->localPosition();
        // Brings the message over this button by x alone; its height and depth stay as laid out.
        p.x = transform()->localPosition().x;
        t->setLocalPosition(p);
    }
    SetLabel(InfoText.get(), text);
    if (engine::Animator* info = InfoAnim.get()) info->Play("UP_info", -1, 0);
}

void NewUpgradeBtnUi::ClickToBtn() {
    OnTapAnim();
    if (_currGold < _currCost) {
        if (_showNoGold)
            ShowInfo("NO GOLD");
        else
            TryBuyAds();
        return;
    }
    ActionOnUpgrade("GOLD");
    BuyOnGold();
}

void NewUpgradeBtnUi::OnPressAnim() {
    if (engine::Animator* a = _anim.get()) a->Play("Lobby_Up_Press", -1, 0);
}

void NewUpgradeBtnUi::OnTapAnim() {
    if (engine::Animator* a = _anim.get()) a->Play("Lobby_Up_Release", -1, 0);
}

// Records how a rewBonus upgrade was obtained, creating the record on first use. Other upgrade
// kinds, and a value other than "GOLD" or "ADS", change nothing.
void NewUpgradeBtnUi::ActionOnUpgrade(const std::string& val) {
    if (TypeUpgrade != TypeUpgradeEnum::rewBonus) return;
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    auto& cycle = gc->GetSave().CritBonusUpgradeLogic;
    if (!cycle) cycle.emplace();
    if (val == "GOLD")
        cycle->UpgadeForGold();
    else if (val == "ADS")
        cycle->UpgadeForAds();
}

// Pays the cached cost of the present level; GetReward then raises the level and so the cost.
void NewUpgradeBtnUi::BuyOnGold() {
    if (GameController* gc = _gc.get()) gc->SpendMoneyGold(_currCost, "buy", "lobby_btn_upgrade");
    GetReward();
}

void NewUpgradeBtnUi::TryBuyAds() {
    if (_showRewartStart) return;
    if (!_ads) _ads = EntitiesLocator::Instance()->maxAds;
    MaxAds* ads = _ads.get();
    if (ads == nullptr) return;
    // Drops handlers left from an earlier request, so one ad can't grant two levels.
    Unsubscribe();
    ads->onRewardCompliteEvent.Add(this, &NewUpgradeBtnUi::OnAdReward);
    ads->onRewardCancelEvent.Add(this, &NewUpgradeBtnUi::OnAdCancel);
    _subscribedAds = ads;
    // The button stays disabled until the reward or the cancel handler enables it.
    if (engine::Button* b = _clickBtn.get()) b->setInteractable(false);
    // The handlers and the busy flag are in place before the ad is requested, so an answer that
    // comes at once is still handled.
    SetStateShowReward();
    ads->ShowRewards("update_lobby_" + KindName(TypeUpgrade));
}

void NewUpgradeBtnUi::SetStateShowReward() {
    _showRewartStart = true;
    StartCoroutine(ClearRequestLater());
}

// Lifts the block on new requests after 2 s even if no answer came; the button's own disabling is
// separate and isn't undone here.
engine::Routine NewUpgradeBtnUi::ClearRequestLater() {
    co_await engine::WaitForSeconds(2);
    _showRewartStart = false;
}

// Calling it again does nothing, since the reference is already empty. That lets the handlers,
// OnDestroy and TryBuyAds all call it.
void NewUpgradeBtnUi::Unsubscribe() {
    if (MaxAds* ads = _subscribedAds.get()) {
        ads->onRewardCompliteEvent.Remove(this, &NewUpgradeBtnUi::OnAdReward);
        ads->onRewardCancelEvent.Remove(this, &NewUpgradeBtnUi::OnAdCancel);
    }
    _subscribedAds.reset();
}

void NewUpgradeBtnUi::OnAdReward() {
    Unsubscribe();
    _showRewartStart = false;
    if (engine::Button* b = _clickBtn.get()) b->setInteractable(true);
    // Set before GetReward, because its LoadData reads the gold-only flag to choose the button's
    // look. From then on a click without enough gold shows "NO GOLD".
    if (OnlyOneShowAds) {
        _showNoGold = true;
        _enableOnlyGoldBtn = true;
    }
    ActionOnUpgrade("ADS");
    GetReward();
}

void NewUpgradeBtnUi::OnAdCancel() {
    Unsubscribe();
    _showRewartStart = false;
    if (engine::Button* b = _clickBtn.get()) b->setInteractable(true);
}

// Grants the level without checking payment, so callers must have settled it. With no saved entry
// only the sound plays.
void NewUpgradeBtnUi::GetReward() {
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound("sound/other/upgradeBtn", 1, 0, nullptr, 1, false);
    UpgradeSystemDescription* data = _data();
    if (data == nullptr) return;
    data->CurrLevel += 1;
    const int level = data->CurrLevel;
    // Comes after the level is raised, so the label and cost show the new level and the next click
    // uses the new price.
    LoadData();
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get()) ui->setMoneyUI();
    if (engine::ParticleSystem* fx = EffectClick.get()) {
        // Copies the button's local position, which lines up when the effect and the button share
        // a parent space.
        fx->transform()->setLocalPosition(transform()->localPosition());
        fx->Stop(true);
        fx->Play(true);
    }
    ShowInfo(LevelLabel(TypeUpgrade, level));
    // Saved last, once the new level is in the save data.
    if (GameController* gc = _gc.get()) gc->saveGame();
}

void NewUpgradeBtnUi::Bind(engine::ClassInfo<NewUpgradeBtnUi>& c) {
    c.Field("TypeUpgrade", &NewUpgradeBtnUi::TypeUpgrade);
    c.Field("EffectClick", &NewUpgradeBtnUi::EffectClick);
    c.Field("InfoText", &NewUpgradeBtnUi::InfoText);
    c.Field("InfoAnim", &NewUpgradeBtnUi::InfoAnim);
    c.Field("LvlText", &NewUpgradeBtnUi::LvlText);
    c.Field("CostText", &NewUpgradeBtnUi::CostText);
    c.Field("MoneyBtn", &NewUpgradeBtnUi::MoneyBtn);
    c.Field("AdsBtn", &NewUpgradeBtnUi::AdsBtn);
    c.Field("OnlyOneShowAds", &NewUpgradeBtnUi::OnlyOneShowAds);
    c.Method("ClickToBtn", &NewUpgradeBtnUi::ClickToBtn);
    c.Method("OnPressAnim", &NewUpgradeBtnUi::OnPressAnim);
    c.Method("OnTapAnim", &NewUpgradeBtnUi::OnTapAnim);
    c.Method("LoadData", &NewUpgradeBtnUi::LoadData);
    c.Method("SetStateShowReward", &NewUpgradeBtnUi::SetStateShowReward);
}
