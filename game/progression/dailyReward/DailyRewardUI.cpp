/*
 * Shows the reward calendar, takes one claim and closes the window once the rewards have flown to
 * the backpack. LoadAllReward copies the controller's calendar and picks the first unclaimed day
 * as _currReward, the index that the claim, the flight and the payment all use. ClaimCurrReward
 * starts the flight and then pays; a final day with a skin first waits in a coroutine for the
 * bundle window. The flags _claimedNow, _paid and _closing each let their step happen once, since
 * buttons, the back key and coroutines can reach the same methods.
 */
#include "game/progression/dailyReward/DailyRewardUI.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/math/Mathf.h"
#include "game/UI/AndroidBackButton.h"
#include "game/UI/MainUI.h"
#include "game/UI/PrefabWindowsUiConteyner.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/dailyReward/CanvasBackPack.h"
#include "game/progression/dailyReward/DailyRewardManager.h"

ENGINE_REGISTER_CLASS(DailyRewardUI)

namespace {
// Returns null for a null root or a path that does not exist, and the setters below ignore null.
// Calls can therefore be nested, and an element absent from the prefab is skipped.
engine::GameObject* Find(engine::GameObject* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    engine::Transform* t = root->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
}
void SetActive(engine::GameObject* go, bool v) {
    if (go != nullptr) go->SetActive(v);
}
void SetInteractable(engine::GameObject* go, bool v) {
    if (go != nullptr)
        if (auto* b = go->GetComponent<engine::Button>()) b->setInteractable(v);
}
void SetText(engine::GameObject* go, const std::string& v) {
    if (go != nullptr)
        if (auto* t = go->GetComponent<engine::Text>()) t->text = v;
}
void SetIcon(engine::GameObject* go, const DailyRewardManager* m, RewardType type) {
    if (go != nullptr && m != nullptr)
        if (auto* i = go->GetComponent<engine::Image>()) i->sprite = m->IconOf(type);
}
bool HasSkin(const OneDayRewards& d) {
    return d.Rewards && std::any_of(d.Rewards->begin(), d.Rewards->end(),
                                    [](const OneReward& r) { return r.Type == RewardType::Skin; });
}
constexpr std::string_view kFinalIcons[] = {"Icon_1", "Icon_2", "Icon_3"};
}  // namespace

std::string DailyRewardUI::TimeText(engine::TimeSpan left) {
    // A claim that is already due gives zero or negative time and shows as zero. Otherwise the
    // hours are the total, not the hour of a day: 26 hours and 5 minutes give "26h 05m".
    if (left.ticks <= 0) return "00h 00m";
    char text[32];
    std::snprintf(text, sizeof text, "%02dh %02dm", static_cast<int>(left.ticks / engine::TimeSpan::TicksPerHour),
                  left.Minutes());
    return text;
}

void DailyRewardUI::Start() {
    if (!_built) LoadAllReward();
}

void DailyRewardUI::OnEnable() {
    if (AndroidBackButton* back = AndroidBackButton::Instance())
        back->onPressBackEvent.Add(this, &DailyRewardUI::BackBtn);
}

// Pairs with OnEnable: without the removal, the back event would still call a disabled window, and
// enabling it again would add a second handler.
void DailyRewardUI::OnDisable() {
    if (AndroidBackButton* back = AndroidBackButton::Instance()) back->onPressBackEvent.RemoveAll(this);
}

// An ordinary day is found by its position, so index 0 gives "Slot_dayRew_1". The final day is
// found by its flag and contents instead, whatever its index.
engine::GameObject* DailyRewardUI::SlotOf(int index) const {
    if (index < 0 || !_dailyRewardsDate.Days || index >= static_cast<int>(_dailyRewardsDate.Days->size()))
        return nullptr;
    const OneDayRewards& day = (*_dailyRewardsDate.Days)[static_cast<std::size_t>(index)];
    if (day.IsFinalReward) return Find(gameObject(), HasSkin(day) ? "Slot_7_newHero" : "Slot_7");
    return Find(gameObject(), "Slot_dayRew_" + std::to_string(index + 1));
}

void DailyRewardUI::LoadAllReward() {
    _built = true;
    _gc = GameController::gameController;
    _dailyManager = DailyRewardManager::Instance();
    DailyRewardManager* m = _dailyManager.get();
    // The service clears _canClaimOnStartGame after a claim. Setting both flags here lets a window
    // opened after midnight offer the next day in the same session.
    if (m != nullptr && m->CanShowAttention()) {
        m->_canClaimToday = true;
        m->_canClaimOnStartGame = true;
    }
    // This is a copy, so a claim has to be marked both here and in the controller's calendar, as
    // SetRewardAndSave does.
    if (GameController* gc = _gc.get(); gc != nullptr && gc->GetSave().DailyRewardsDate)
        _dailyRewardsDate = *gc->GetSave().DailyRewardsDate;
    const bool due = m != nullptr && m->CanClaimToday();
    _currReward = -1;
    if (_dailyRewardsDate.Days)
        for (std::size_t i = 0; i < _dailyRewardsDate.Days->size(); ++i) {
            const OneDayRewards& day = (*_dailyRewardsDate.Days)[i];
            engine::GameObject* slot = SlotOf(static_cast<int>(i));
            if (day.IsFinalReward) {
                SetActive(Find(gameObject(), "Slot_7_newHero"), HasSkin(day));
                SetActive(Find(gameObject(), "Slot_7"), !HasSkin(day));
                const std::size_t shown = HasSkin(day) ? 2 : 3;
                for (std::size_t r = 0; r < shown && day.Rewards && r < day.Rewards->size(); ++r) {
                    SetIcon(Find(slot, kFinalIcons[r]), m, (*day.Rewards)[r].Type);
                    SetText(Find(slot, "Text_count_" + std::to_string(r + 1)),
                            std::to_string((*day.Rewards)[r].Amount));
                }
            } else if (day.Rewards && !day.Rewards->empty()) {
                SetIcon(Find(slot, "Icon"), m, day.Rewards->front().Type);
                SetText(Find(slot, "Text_count"), std::to_string(day.Rewards->front().Amount));
            }
            engine::GameObject* lock = Find(slot, "Btn_close");
            SetActive(lock, day.IsClaimed);
            if (day.IsClaimed) SetInteractable(lock, false);
            // The first unclaimed day becomes the current one, even if it is not due yet. If every
            // day is claimed, _currReward stays -1 and ClaimCurrReward refuses.
            if (!day.IsClaimed && _currReward < 0) {
                _currReward = static_cast<int>(i);
                _currSlot = slot;
                SetActive(lock, due);
                if (engine::GameObject* header = Find(slot, "Header"))
                    if (auto* image = header->GetComponent<engine::Image>()) image->sprite = _capCurrent;
                if (_rays && slot != nullptr) _rays->transform()->setPosition(slot->transform()->position());
            }
        }
    if (!due) {
        SetActive(Find(gameObject(), "CLAIM_Button"), false);
        SetActive(Find(gameObject(), "CLOSE_Button"), true);
        SetActive(Find(gameObject(), "Header/headerStandart"), false);
        SetActive(Find(gameObject(), "Next_reward"), true);
        ShowTime();
    }
}

// Works out the text once per call; it does not count down by itself. A claim stored as Monday's
// midnight, seen on Monday at 16:55, leaves "07h 05m" until Tuesday 00:00.
void DailyRewardUI::ShowTime() {
    const std::optional<engine::DateTime> last = DailyRewardManager::ReadLastClaimDate();
    const engine::DateTime stored = last ? *last : engine::DateTime::MinValue();
    SetText(Find(gameObject(), "Next_reward/timeText"), TimeText(stored.AddDays(1) - engine::DateTime::Now()));
}

void DailyRewardUI::ClaimCurrReward() {
    if (_claimedNow || _closing) return;
    DailyRewardManager* m = _dailyManager.get();
    if (m == nullptr || !m->CanClaimToday() || _currReward < 0) return;
    // Set before any effect or coroutine starts, so a second press during the flight or the skin
    // wait is turned away.
    _claimedNow = true;
    SetActive(_claimBtn ? _claimBtn.get() : Find(gameObject(), "CLAIM_Button"), false);
    SetInteractable(Find(_currSlot.get(), "Btn_close"), false);
    if (_effect) {
        _effect->SetActive(true);
        if (_currSlot) _effect->transform()->setPosition(_currSlot->transform()->position());
    }
    if (SoundControll* sound = SoundControll::sound.get()) sound->playSound("sound/Arcade_sounds/Get_coins");
    const OneDayRewards& day = (*_dailyRewardsDate.Days)[static_cast<std::size_t>(_currReward)];
    if (day.IsFinalReward && HasSkin(day)) return OpenFillBox();
    // The flight must start before the payment, because it reads the current balances as the start
    // values of the counting labels; paid first, they would start from the raised totals. If the
    // flight cannot run, it calls Close, which only begins a fade, so the payment still follows.
    StartFlyParticleReward();
    SetRewardAndSave();
}

void DailyRewardUI::OpenFillBox() {
    // Raised before the bundle window is created and before the coroutine starts, since the
    // coroutine pays as soon as it finds the flag down.
    if (DailyRewardManager* m = _dailyManager.get()) m->ShowPopapRewardHero = true;
    PrefabWindowsUiConteyner* registry = EntitiesLocator::Instance()->prefabWindowsUiConteyner.get();
    engine::GameObject* prefab =
        registry != nullptr ? registry->GetPrefab(PrefabWindowsUiConteyner::PrefabTypeEnym::FILLBOX) : nullptr;
    if (prefab != nullptr)
        engine::Object::Instantiate(prefab);
    else
        engine::Log::Warning("DailyRewardUI: no bundle window; the skin waits for it");
    StartCoroutine(WaitForSkinThenPay());
}

// Nothing is paid or marked as claimed until the flag is cleared. The service is tested on each
// pass too, so an empty reference ends the wait.
engine::Routine DailyRewardUI::WaitForSkinThenPay() {
    while (_dailyManager && _dailyManager->ShowPopapRewardHero) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds(0.5f);
    StartFlyParticleReward();
    SetRewardAndSave();
}

void DailyRewardUI::StartFlyParticleReward() {
    EntitiesLocator* locator = EntitiesLocator::Instance();
    if (!locator->canvasBackPack)
        if (PrefabWindowsUiConteyner* registry = locator->prefabWindowsUiConteyner.get()) registry->InitNewBackPack();
    _backPack = locator->canvasBackPack;
    CanvasBackPack* pack = _backPack.get();
    _particlesFx = pack != nullptr ? pack->particlesFx : engine::Ref<UIResourceParticlesFx>{};
    const OneDayRewards& day = (*_dailyRewardsDate.Days)[static_cast<std::size_t>(_currReward)];
    GameController* gc = _gc.get();
    if (pack == nullptr || !_particlesFx || gc == nullptr || !day.Rewards) {
        // Nothing to fly to: the rewards are paid all the same, and the window closes.
        Close(true);
        return;
    }
    pack->gameObject()->SetActive(true);
    // An ordinary day flies its first reward, the final day all but the skin.
    const auto flies = [&day](std::size_t r) {
        return (*day.Rewards)[r].Type != RewardType::Skin && (day.IsFinalReward || r == 0);
    };
    // Indexed by the numeric value of RewardType, as are kSlot and kParticle below, so the order
    // of money, gold and card must match in all of them. Skin entries never reach these arrays,
    // because flies rejects them.
    bool kinds[3] = {false, false, false};
    for (std::size_t r = 0; r < day.Rewards->size(); ++r)
        if (flies(r)) kinds[static_cast<int>((*day.Rewards)[r].Type)] = true;
    // The slots are shown first: their labels count the flights in.
    pack->ShowBackPack(kinds[0], kinds[1], kinds[2], false);
    for (std::size_t r = 0; r < day.Rewards->size(); ++r) {
        if (!flies(r)) continue;
        const OneReward& reward = (*day.Rewards)[r];
        const int kind = static_cast<int>(reward.Type);
        static constexpr std::string_view kSlot[] = {"money_1", "gold", "card"};
        static constexpr CurrencyType kParticle[] = {CurrencyType::Cash, CurrencyType::Gold, CurrencyType::CharCard3};
        const CardsData* cards = gc->GetSave().Cards ? &*gc->GetSave().Cards : nullptr;
        using Card = CardsData::CardTypeEnum;
        const int start = kind == 0   ? gc->Money()
                          : kind == 1 ? gc->MoneyGold()
                          : cards     ? cards->GetCartCount(Card::blue) + cards->GetCartCount(Card::yellow) +
                                        cards->GetCartCount(Card::pink)
                                  : 0;
        engine::GameObject* source =
            day.IsFinalReward ? Find(_currSlot.get(), kFinalIcons[kind]) : Find(_currSlot.get(), "Icon");
        engine::GameObject* dest = pack->GetContainerTo(kSlot[kind]);
        // At most ten particles fly however large the reward is: 2500 sends 10 particles that
        // stand for 2500, and 3 sends 3.
        const int count = std::min(reward.Amount, 10);
        const bool observe = r == 0;
        // Shared by the arrival callback and the closing coroutine, which both outlive this call,
        // so a local variable would not do.
        auto arrived = std::make_shared<int>(0);
        UIResourceParticlesFx::SpawnData data;
        data.particlesCount = count;
        data.type = kParticle[kind];
        if (source != nullptr) data.from = source->transform();
        if (dest != nullptr) {
            data.to = dest->transform();
            data.toLabel = dest->GetComponentInChildren<engine::Text>();
            data.scaleOnDest = data.toLabel ? data.toLabel->transform() : nullptr;
        }
        engine::Ref<CanvasBackPack> packRef = pack;
        // The number passed in is stored, not added, so it has to be the running total of arrivals
        // for CloseAfterFlight to reach its count.
        data.onDestination = [arrived, observe, packRef](int n) {
            *arrived = n;
            if (observe && packRef) packRef->StartAnim();
        };
        data.toLabelStartValue = start;
        data.resourceCount = reward.Amount;
        // Without both ends there is no flight and no callback. Setting the counter to its target
        // keeps CloseAfterFlight from waiting forever.
        if (data.from && data.to)
            (void)_particlesFx->SpawnParticles(UIResourceParticlesFx::EffectType::Swap, data);
        else
            *arrived = count;
        // Only the first entry's flight drives the closing, so a final day with several flights
        // does not start several closing coroutines.
        if (observe) StartCoroutine(CloseAfterFlight(arrived, count));
    }
}

engine::Routine DailyRewardUI::CloseAfterFlight(std::shared_ptr<int> arrived, int count) {
    while (*arrived < count) co_await engine::NextFrame{};
    if (_backPack) _backPack->Hide();
    co_await engine::WaitForSeconds(0.184f);
    co_await engine::WaitForEndOfFrame{};
    Close(true);
}

void DailyRewardUI::SetRewardAndSave() {
    if (_paid || _currReward < 0) return;
    _paid = true;
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    OneDayRewards& day = (*_dailyRewardsDate.Days)[static_cast<std::size_t>(_currReward)];
    if (day.Rewards)
        for (const OneReward& r : *day.Rewards) {
            if (r.Amount < 0) {
                // An edited or damaged calendar: a reward never takes anything away.
                engine::Log::Warning("save file: day " + std::to_string(_currReward + 1) + "'s daily reward of " +
                                     std::to_string(r.Amount) + " is below 0; it is refused and nothing is paid");
                // Skips this entry alone: the day's other rewards are still paid, and the day
                // still counts as claimed.
                continue;
            }
            switch (r.Type) {
                case RewardType::Money:
                    gc->Money() = engine::Mathf::AddSaturating(gc->Money(), r.Amount);
                    break;
                case RewardType::Gold:
                    gc->MoneyGold() = engine::Mathf::AddSaturating(gc->MoneyGold(), r.Amount);
                    break;
                case RewardType::Card:
                    // Each colour gets the full amount, so a reward of 2 adds six cards in all.
                    for (auto colour : {CardsData::CardTypeEnum::blue, CardsData::CardTypeEnum::yellow,
                                        CardsData::CardTypeEnum::pink})
                        gc->SetCart(colour, r.Amount, "dailyReward", "day");
                    break;
                case RewardType::Skin:
                    break;  // granted by the bundle window
            }
        }
    // The controller's own calendar takes the claim, so its save neither loses nor undoes it.
    if (gc->GetSave().DailyRewardsDate && gc->GetSave().DailyRewardsDate->Days &&
        _currReward < static_cast<int>(gc->GetSave().DailyRewardsDate->Days->size()))
        (*gc->GetSave().DailyRewardsDate->Days)[static_cast<std::size_t>(_currReward)].IsClaimed = true;
    // The window's own copy is marked and passed on, so the reference stays valid when SetClaimDay
    // replaces the controller's calendar after a final day.
    day.IsClaimed = true;
    // The controller must save before SetClaimDay runs. After a final day the service reads the
    // file again, installs a new calendar and hands that save back to the controller; a payment
    // not yet written would be lost.
    gc->saveGame();
    if (DailyRewardManager* m = _dailyManager.get()) m->SetClaimDay(day);
    if (MainUI* main = EntitiesLocator::Instance()->mainUI.get()) main->setMoneyUI();
}

void DailyRewardUI::BackBtn() {
    // Once a claim has started the window closes itself when the rewards have landed.
    if (_claimedNow) return;
    Close(true);
}

// Several paths can ask for the close, such as the back key and the end of the flight; the first
// one wins, and later calls leave the queue and the fade alone.
void DailyRewardUI::Close(bool showButton) {
    if (_closing) return;
    _closing = true;
    if (showButton)
        if (MainUI* main = EntitiesLocator::Instance()->mainUI.get()) main->ShowOrHideDailyRewardBtn(true);
    if (GameController* gc = _gc.get()) {
        auto& queue = gc->AnyWindowsIsOpenQueue;
        if (auto it = std::find(queue.begin(), queue.end(), WindowsNameEnum::Name::daily_reward); it != queue.end())
            queue.erase(it);
    }
    StartCoroutine(FadeAndDestroy());
}

engine::Routine DailyRewardUI::FadeAndDestroy() {
    // Alpha falls in a straight line over 0.3 seconds, so it is 0.5 at 0.15. The last frame may
    // stop just above 0, and the deactivation after the loop hides what remains.
    for (float t = 0; t < 0.3f; t += engine::Time::deltaTime()) {
        if (_canvasGroup) _canvasGroup->alpha = 1 - t / 0.3f;
        co_await engine::NextFrame{};
    }
    if (GameController* gc = _gc.get()) gc->pause = false;
    gameObject()->SetActive(false);
    // The whole parent object goes, not just this one. Without a parent the window is only
    // deactivated.
    if (engine::Transform* parent = transform()->parent()) engine::Object::Destroy(parent->gameObject());
}

void DailyRewardUI::Bind(engine::ClassInfo<DailyRewardUI>& c) {
    c.Field("_rays", &DailyRewardUI::_rays);
    c.Field("_capCurrent", &DailyRewardUI::_capCurrent);
    c.Field("_claimBtn", &DailyRewardUI::_claimBtn);
    c.Field("_effect", &DailyRewardUI::_effect);
    c.Field("_canvasGroup", &DailyRewardUI::_canvasGroup);
    c.Method("ClaimCurrReward", &DailyRewardUI::ClaimCurrReward);
    c.Method("BackBtn", &DailyRewardUI::BackBtn);
    c.Method("Close", &DailyRewardUI::Close);
}
