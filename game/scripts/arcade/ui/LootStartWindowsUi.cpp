/*
 * Shows the resources waiting in the arcade save and pays them out, either as they stand or
 * tripled after an ad. Awake binds the buttons and fills the texts. The free button goes straight
 * to FreeClime; the ad button subscribes to the ad events, and AdsDone triples the stored values
 * before it joins the same payout. `_showRewartStart` blocks both buttons while an ad is being
 * started.
 */
#include "game/scripts/arcade/ui/LootStartWindowsUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/math/Mathf.h"
#include "game/foundation/MaxAdsArcade.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

ENGINE_REGISTER_CLASS(LootStartWindowsUi)

namespace {
// With stored values 40 and 5, index 1 gives "+5"; index 2, or a missing list, gives "+0".
std::string Plus(const std::optional<engine::io::List<ResursDataSave>>& list, std::size_t i) {
    return "+" + std::to_string(list && i < list->size() ? (*list)[i].Val : 0);
}
}  // namespace

void LootStartWindowsUi::Awake() {
    Instance = this;
    _arcadeCont = ArcadeGameController::Instance;
    _ads = MaxAdsArcade::Instance;
    if (_arcadeCont) {
        // This points into the controller's own save, so changes made here are what its Save calls
        // see, and the pointer is good only while the controller lives.
        _saveArcade = &_arcadeCont->_save;
    }
    if (_freeBtn) {
        _freeBtn->onClick = {};
        _freeBtn->onClick.AddListener(this, &LootStartWindowsUi::FreeClime);
    }
    if (_adsBtn) {
        _adsBtn->onClick = {};
        _adsBtn->onClick.AddListener(this, &LootStartWindowsUi::AdsClime);
    }
    if (!_saveArcade) {
        return;
    }
    if (_win_text) {
        _win_text->text = Title(_saveArcade->CountWinLevelmain);
    }
    engine::Text* texts[] = {_reward_1_text.get(), _reward_2_text.get(), _reward_3_text.get()};
    for (std::size_t i = 0; i < 3; ++i) {
        if (texts[i]) {
            texts[i]->text = Plus(_saveArcade->SaveResursToWin, i);
        }
    }
}

void LootStartWindowsUi::OnEnable() {}

void LootStartWindowsUi::OnDestroy() {
    if (_ads) {
        _ads->onRewardCompliteEvent.RemoveAll(this);
        _ads->onRewardCancelEvent.RemoveAll(this);
    }
}

void LootStartWindowsUi::FreeClime() {
    if (_showRewartStart || !_arcadeCont || !_saveArcade) {
        return;
    }
    // Dropping both handlers keeps a further click from claiming again.
    if (_freeBtn) {
        _freeBtn->onClick = {};
    }
    if (_adsBtn) {
        _adsBtn->onClick = {};
    }
    if (_saveArcade->SaveResursToWin) {
        for (ResursDataSave& r : *_saveArcade->SaveResursToWin) {
            _arcadeCont->SetResurse(r.Type, r.Val, false);
            // Paid amounts are zeroed before the save below, so a reload does not find the same
            // reward waiting.
            r.Val = 0;
        }
    }
    _saveArcade->CountWinLevelmain = 0;
    _arcadeCont->Save();
    _arcadeCont->SaveMain();
    if (ArcadeMainUi::Instanse) {
        ArcadeMainUi::Instanse->SetResursCountUi(true);
    }
    if (QuestController::Instance) {
        QuestController::Instance->RewardLevlWinWindowsClose();
    }
    gameObject()->SetActive(false);
}

void LootStartWindowsUi::AdsClime() {
    if (_showRewartStart || !_ads) {
        return;
    }
    SetStateShowReward();
    // The listeners go in before the ad is requested, so a result raised during the call is not
    // missed.
    _ads->onRewardCompliteEvent.Add(this, &LootStartWindowsUi::AdsDone);
    _ads->onRewardCancelEvent.Add(this, &LootStartWindowsUi::AdsCancel);
    _ads->ShowRewards("arcade_extra_reward");
}

void LootStartWindowsUi::AdsDone() {
    // AdsCancel comes first because it clears `_showRewartStart`; with the flag still set,
    // FreeClime would return without paying.
    AdsCancel();
    if (_saveArcade && _saveArcade->SaveResursToWin) {
        for (ResursDataSave& r : *_saveArcade->SaveResursToWin) {
            // A stored 50 becomes 150, and a product too large for the type stops at its limit
            // instead of wrapping.
            r.Val = engine::Mathf::MulSaturating(r.Val, 3);
        }
    }
    // The list already holds the tripled amounts, so the ordinary payout hands them over.
    Claim(3);
}

void LootStartWindowsUi::AdsCancel() {
    if (_ads) {
        _ads->onRewardCompliteEvent.RemoveAll(this);
        _ads->onRewardCancelEvent.RemoveAll(this);
    }
    _showRewartStart = false;
}

void LootStartWindowsUi::SetStateShowReward() {
    _showRewartStart = true;
    StartCoroutine(GuardLater());
}

std::string LootStartWindowsUi::Title(int levels) {
    return "REWARD FOR " + std::to_string(levels) + " LEVEL" + (levels == 1 ? "" : "S");
}

void LootStartWindowsUi::Claim(int) { FreeClime(); }

// Frees the buttons after 2 s even when neither ad event has arrived.
engine::Routine LootStartWindowsUi::GuardLater() {
    co_await engine::WaitForSeconds(2);
    _showRewartStart = false;
}

void LootStartWindowsUi::Bind(engine::ClassInfo<LootStartWindowsUi>& c) {
    c.Field("_win_text", &LootStartWindowsUi::_win_text);
    c.Field("_reward_1_text", &LootStartWindowsUi::_reward_1_text);
    c.Field("_reward_2_text", &LootStartWindowsUi::_reward_2_text);
    c.Field("_reward_3_text", &LootStartWindowsUi::_reward_3_text);
    c.Field("_freeBtn", &LootStartWindowsUi::_freeBtn);
    c.Field("_adsBtn", &LootStartWindowsUi::_adsBtn);
    c.Method("FreeClime", &LootStartWindowsUi::FreeClime);
    c.Method("AdsClime", &LootStartWindowsUi::AdsClime);
    c.Method("SetStateShowReward", &LootStartWindowsUi::SetStateShowReward);
}
