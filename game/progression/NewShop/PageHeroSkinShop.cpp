/*
 * Draws the hero skin cards and carries out wearing, levelling, the perk popup and the guided
 * first upgrade. A purchase checks the prices, takes the payment, raises the level through
 * LevelUp, which saves, and then redraws everything with RefreshHeroSkinData. If the new level
 * opens a perk, LevelUp hides the footer and leaves a popup waiting; ConfirmPerk, reached by the
 * button or by OnDisable, closes it and brings the footer back. Timed hiding of the stat panels
 * runs in coroutines that each new display cancels first. The tutorial flag _tryToShowTutorHelper
 * links TutorTap with the level-up or confirmation that ends the guided step.
 */
#include "game/progression/NewShop/PageHeroSkinShop.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/FooterBtnController.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/HeroSkinData.h"
#include "game/foundation/ScriptableHeroSkinParams.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/NewShop/NewShopControllet.h"
#include "game/progression/NewShop/ShopUi.h"
#include "game/progression/NewShop/TweenHpScaleAndColor.h"
#include "game/progression/TutorialBlockWindow.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_CLASS(PageHeroSkinShop)

using shopui::Child;
using shopui::SetActive;
using shopui::SetText;

namespace {
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGreen{0.5037736f, 1, 0.5185863f, 1};
const engine::Color kLavender{0.8905661f, 0.835849f, 1, 1};
// Rich text tags shrink and shift the "lv." label; the number is appended after the closing tags,
// so it keeps the text's normal size. The perk variant differs only in its vertical offset.
constexpr const char* kLevelPrefix = "<voffset=0.16em><size=70%>lv.</size></voffset>";
constexpr const char* kPerkLevelPrefix = "<voffset=0em><size=70%>lv.</size></voffset>";

// The returned child name serves twice: as the path to the colour's count text and as the point
// its cards fly from. A value outside the enum falls back to the blue counter.
const char* CardCounter(CardsData::CardTypeEnum colour) {
    switch (colour) {
        case CardsData::CardTypeEnum::blue:
            return "Mod_money_1";
        case CardsData::CardTypeEnum::yellow:
            return "Mod_money_2";
        case CardsData::CardTypeEnum::pink:
            return "Mod_money_3";
    }
    return "Mod_money_1";
}

// A save without card data counts as holding 0 cards.
int Cards(GameController& gc, CardsData::CardTypeEnum colour) {
    return gc.GetSave().Cards ? gc.GetSave().Cards->GetCartCount(colour) : 0;
}

FooterBtnController* Footer() { return EntitiesLocator::Instance()->footerController.get(); }
}  // namespace

void PageHeroSkinShop::Awake() { Init(); }

// Called from RefreshHeroSkinData as well, because the window can ask for a redraw before this
// page's own Awake has run. The flag is set even when no controller was found, so OnEnable looks
// for that one again.
void PageHeroSkinShop::Init() {
    if (_init) return;
    _gc = GameController::gameController;
    _ads = EntitiesLocator::Instance()->maxAds;
    if (!_statHeroInfoCG && _statHero) _statHeroInfoCG = _statHero->GetComponent<engine::CanvasGroup>();
    _init = true;
}

void PageHeroSkinShop::OnEnable() {
    Init();
    if (!_gc) _gc = GameController::gameController;
    SetAttendens(false);
    RefreshHeroSkinData(false, true);
    // Comes last because it may add cards and gold, save and redraw, which needs the controller
    // found above.
    TryOpenTutor();
}

void PageHeroSkinShop::OnDisable() {
    StopAllCoroutines();
    // A shop closed by any path while the perk popup waits confirms it: otherwise the footer
    // stays slid away and deaf to every tab for the rest of the level.
    if (PerkPopupOpen()) ConfirmPerk(false);
    // Hidden directly, since the coroutine that would have hidden it has just been stopped.
    SetActive(_statHero.get(), false);
}

// Purchases pass a skin id here while RefreshHeroSkinData passes list position plus one, so the
// two agree only while the record at position i has Id i + 1.
engine::GameObject* PageHeroSkinShop::Slot(int id) const {
    return Child(listItem.get(), "Slot_iventory_" + std::to_string(id));
}

// Returns a pointer into the save's own list, so changes through it are changes to the save. Don't
// hold it across calls that could alter the list.
HeroSkinData* PageHeroSkinShop::Record(int id) const {
    GameController* gc = _gc.get();
    if (gc == nullptr || !gc->GetSave().HeroSkinsData) return nullptr;
    for (HeroSkinData& r : *gc->GetSave().HeroSkinsData)
        if (r.Id == id) return &r;
    return nullptr;
}

int PageHeroSkinShop::GetHealth() const { return StaticSetting::GetFillHpHero(); }

void PageHeroSkinShop::SetAttendens(bool val) { SetActive(_attemptPage.get(), val); }

// animPlay is handed on to the preview's select clip. refreshPerkBtn decides whether the upgrade
// buttons are worked out again; SwichSkin passes false because wearing a skin changes neither its
// level nor the player's cards.
void PageHeroSkinShop::RefreshHeroSkinData(bool animPlay, bool refreshPerkBtn) {
    Init();
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    for (auto colour : {CardsData::CardTypeEnum::blue, CardsData::CardTypeEnum::yellow, CardsData::CardTypeEnum::pink})
        SetText(Child(gameObject(), std::string(CardCounter(colour)) + "/Text_count"),
                std::to_string(Cards(*gc, colour)));
    SetText(_heroHp.get(), std::to_string(GetHealth()));
    if (gc->GetSave().HeroSkinsData) {
        const auto& skins = *gc->GetSave().HeroSkinsData;
        for (size_t i = 0; i < skins.size(); ++i) {
            const HeroSkinData& record = skins[i];
            engine::GameObject* slot = Slot(static_cast<int>(i) + 1);
            ScriptableHeroSkinParams* asset = StaticSetting::GetHeroDataScriptable(record.Id);
            // A skin without a slot or an asset is skipped, and the rest are still drawn.
            if (slot == nullptr || asset == nullptr) continue;
            shopui::SetSprite(Child(slot, "Frame/Icon"), asset->Icon.get());
            shopui::SetSprite(Child(slot, "Frame/Back"), asset->BackColor.get());
            SetActive(Child(slot, "Open"), record.Open);
            SetText(Child(slot, "Open/Text_lvl"), kLevelPrefix + std::to_string(record.Level));
            SetActive(Child(slot, "Close"), !record.Open);
            SetActive(Child(slot, "Select"), record.Id == gc->CurrSkinPers());
            // The name and stat panels describe only the worn skin. The static empty list stands
            // in when its record has no perks, so the same call covers both cases.
            if (record.Id == gc->CurrSkinPers()) {
                SetText(_heroName.get(), asset->HeroName);
                static const engine::io::List<PerkDataSave> kNoPerks;
                LoadStatOnInfoPanel(record.Perks ? *record.Perks : kNoPerks, asset->Perks);
            }
            if (refreshPerkBtn) LoadUpgradeButton(*asset, record, slot);
        }
    }
    if (NewShopControllet* shop = NewShopControllet::Instance.get()) shop->SwichHeroUi(animPlay);
}

void PageHeroSkinShop::LoadStatOnInfoPanel(const std::vector<PerkDataSave>& perksSave,
                                           const std::vector<PerkData>& perkData) {
    const int hp = GetHealth();
    SetText(Child(_statHero.get(), "heals/Text_value"), "+" + std::to_string(hp));
    // This figure shows only the part above 100: health of 130 reads "+130" in the stat panel and
    // "+30" here.
    SetText(Child(_infoHeroHp.get(), "info_hp/text_hp"), "+" + std::to_string(hp - 100));
    for (size_t i = 0; i < perksSave.size(); ++i) {
        const PerkDataSave& saved = perksSave[i];
        static const PerkData kNone;
        // Saved perks and asset perks are paired by index. A saved perk beyond the end of the
        // asset's list is drawn from an empty entry, so nothing is read out of range.
        const PerkData& perk = i < perkData.size() ? perkData[i] : kNone;
        const std::string n = std::to_string(i + 1);
        engine::GameObject* icon = Child(_perkCont.get(), "Prk_" + n);
        shopui::SetSprite(Child(icon, "Icon"), perk.Icon.get());
        SetActive(Child(icon, "Close"), !saved.Open);
        if (!saved.Open) SetText(Child(icon, "Close/Text"), kPerkLevelPrefix + std::to_string(saved.OnLevelOpening));
        engine::GameObject* row = Child(_statHero.get(), "Perk_" + n);
        SetText(Child(row, "Text_name"), perk.Name);
        SetText(Child(row, "Text_value"), StaticSetting::GetValueAndProcent(perk));
        shopui::SetSprite(Child(row, "Prk/Icon"), perk.Icon.get());
        // Open perks get a white name and a green value; closed ones use lavender for both.
        shopui::SetTextColor(Child(row, "Text_name"), saved.Open ? kWhite : kLavender);
        shopui::SetTextColor(Child(row, "Text_value"), saved.Open ? kGreen : kLavender);
        SetActive(Child(row, "Prk/Close"), !saved.Open);
    }
}

// Leaves one of four states visible: the top-level mark, the card progress bar, the ad button when
// cards suffice but gold doesn't, or the gold button with its price.
void PageHeroSkinShop::LoadUpgradeButton(const ScriptableHeroSkinParams& asset, const HeroSkinData& record,
                                         engine::GameObject* slot) {
    GameController* gc = _gc.get();
    if (gc == nullptr || slot == nullptr) return;
    const int c = Cards(*gc, asset.CardTypeNeedToUpgrade);
    const int a = ScriptableHeroSkinParams::GetCostCard(record.Level);
    const int b = ScriptableHeroSkinParams::GetCostGold(record.Level);
    // Both buttons start hidden, so the early returns below can't leave one over from the previous
    // state.
    SetActive(Child(slot, "Open/Button_money"), false);
    SetActive(Child(slot, "Open/Button_ads"), false);
    const bool max = record.Level >= StaticSetting::MaxLevelHeroSkinUpgrade;
    SetActive(Child(slot, "Open/Max"), max);
    // Having exactly the needed number is enough, so 10 of 10 shows a button, not the bar. As the
    // card count isn't negative, a price of 0 never reaches the division below.
    const bool bar = !max && c < a;
    SetActive(Child(slot, "Open/Bar"), bar);
    if (max) return;
    if (bar) {
        SetText(Child(slot, "Open/Bar/Text_count"), std::to_string(c) + "/" + std::to_string(a));
        shopui::SetSprite(Child(slot, "Open/Bar/Icon"), asset.SmallCard.get());
        const float fill = std::min(static_cast<float>(c) / static_cast<float>(a), 1.0f);
        // Bar_in gets narrower as cards come in: 5 of 20 gives a fill of 0.25 and a width of 3 +
        // 209 * 0.75 = 159.75, while 0 cards gives the full 212.
        shopui::SetWidth(Child(slot, "Open/Bar/Mask/Bar_in"), 3.0f + 209.0f * (1.0f - fill));
        return;
    }
    // The saved copy of the gold: every level-up, equip and tutorial top-up saves before it redraws.
    if (gc->GetSave().moneyGold < b) {
        SetActive(Child(slot, "Open/Button_ads"), true);
        return;
    }
    SetActive(Child(slot, "Open/Button_money"), true);
    SetText(Child(slot, "Open/Button_money/Mod_money/Text_count"), std::to_string(b));
}

// The argument is a skin id, used for the record, the asset and the slot alike. Nothing is taken
// until every check has passed.
void PageHeroSkinShop::TryBuyForMoney(int slot) {
    GameController* gc = _gc.get();
    HeroSkinData* record = Record(slot);
    ScriptableHeroSkinParams* asset = StaticSetting::GetHeroDataScriptable(slot);
    if (gc == nullptr || record == nullptr || asset == nullptr || !record->Open) return;
    // At the top level both prices are 0: a level-up there would be free and go past the top.
    if (record->Level >= StaticSetting::MaxLevelHeroSkinUpgrade) return;
    const CardsData::CardTypeEnum colour = asset->CardTypeNeedToUpgrade;
    // Both prices depend on the current level, so they are read before LevelUp raises it.
    const int a = ScriptableHeroSkinParams::GetCostCard(record->Level);
    const int b = ScriptableHeroSkinParams::GetCostGold(record->Level);
    if (Cards(*gc, colour) < a || gc->MoneyGold() < b) return;
    gc->SetCart(colour, -a, "buy", "skin_upgrade");
    gc->SpendMoneyGold(b, "buy", "skin_upgrade");
    // Puts the upgraded skin on first, so the preview, name and health figures shown afterwards
    // belong to it; does nothing if it is already worn.
    SwichSkin(slot);
    // Looked up again because SwichSkin calls into the controller, after which the earlier pointer
    // isn't relied on.
    record = Record(slot);
    if (record == nullptr) return;
    LevelUp(*record);
    EffectUpgradePlay(slot, colour, a);
    RefreshHeroSkinData(false, true);
    NewShopControllet* shop = NewShopControllet::Instance.get();
    if (shop == nullptr) return;
    // Follows SwichSkin and the redraw so that the upgrade clip replaces the select clip SwichSkin
    // may have started.
    shop->PlayAnumUpgrade();
    if (UIResourceParticlesFx* fx = shop->ParticlesFx.get()) {
        UIResourceParticlesFx::SpawnData data;
        // One coin per gold up to 10: a price of 4 sends 4, a price of 250 sends 10.
        data.particlesCount = std::min(b, 10);
        data.type = CurrencyType::Gold;
        data.from = shop->GoldTo;
        if (engine::GameObject* to = Slot(slot)) data.to = engine::Ref<engine::Transform>(to->transform());
        (void)fx->SpawnParticles(UIResourceParticlesFx::EffectType::SwapFade, data);
    }
}

// The ad replaces only the gold; the cards are still required and taken. Unlike the gold purchase,
// it doesn't put the skin on.
void PageHeroSkinShop::TryBuyForAds(int slot) {
    GameController* gc = _gc.get();
    HeroSkinData* record = Record(slot);
    ScriptableHeroSkinParams* asset = StaticSetting::GetHeroDataScriptable(slot);
    if (gc == nullptr || record == nullptr || asset == nullptr || !record->Open) return;
    // A late reward for a skin that reached the top meanwhile buys nothing.
    if (record->Level >= StaticSetting::MaxLevelHeroSkinUpgrade) return;
    const CardsData::CardTypeEnum colour = asset->CardTypeNeedToUpgrade;
    const int a = ScriptableHeroSkinParams::GetCostCard(record->Level);
    if (Cards(*gc, colour) < a) return;
    LevelUp(*record);
    gc->SetCart(colour, -a, "buy", "skin_upgrade");
    // LevelUp has already saved, but before the cards were taken, so this second save records the
    // payment.
    gc->saveGame();
    EffectUpgradePlay(slot, colour, a);
    RefreshHeroSkinData(false, true);
    if (NewShopControllet* shop = NewShopControllet::Instance.get()) shop->PlayAnumUpgrade();
}

void PageHeroSkinShop::LevelUp(HeroSkinData& record) {
    GameController* gc = _gc.get();
    if (gc == nullptr || record.Level >= StaticSetting::MaxLevelHeroSkinUpgrade) return;
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound("sound/other/upgradeBtn", 1, 0, nullptr, 1, false);
    // Taken before the level rises, so the health figure can count up from the old value to the
    // new one.
    const int startHp = GetHealth() - 100;
    record.Level += 1;
    int first = -1;
    if (record.Perks)
        for (size_t i = 0; i < record.Perks->size(); ++i)
            if ((*record.Perks)[i].LevelUp(record.Level) && first < 0) first = static_cast<int>(i);
    gc->saveGame();
    if (first < 0) {
        ShowNewDataHP(false, startHp);
        // The guided level-up has ended without a popup to confirm: the tutorial ends here, or
        // the back key would stay dead for the rest of the level.
        if (_tryToShowTutorHelper) {
            _tryToShowTutorHelper = false;
            gc->NewShopTutorStart = false;
        }
        return;
    }
    if (FooterBtnController* footer = Footer()) footer->HideFootBar();
    // Kept in members because the effect and the health animation wait until the player confirms.
    _popupPerk = first;
    _popupStartHp = startHp;
    engine::GameObject* popup = Child(_perkOpenPopup.get(), "Perk_popup");
    // Added at each opening and removed by ConfirmPerk, so presses don't pile up over several
    // popups.
    if (engine::GameObject* ok = Child(popup, "Button_free"))
        if (auto* button = ok->GetComponent<engine::Button>())
            button->onClick.AddListener(this, &PageHeroSkinShop::ClickOk);
    ScriptableHeroSkinParams* asset = StaticSetting::GetHeroDataScriptable(record.Id);
    if (asset != nullptr && first < static_cast<int>(asset->Perks.size())) {
        shopui::SetSprite(Child(popup, "prk_icon/Icon"), asset->Perks[first].Icon.get());
        SetText(Child(popup, "Text_perk"), asset->Perks[first].Desctiption);
    }
    // Shown before the states are played, as animation doesn't run on an inactive object.
    SetActive(_perkOpenPopup.get(), true);
    shopui::PlayState(popup, "Perk_popup_in");
    shopui::PlayState(_perkOpenPopup.get(), "Perk_popup_in");
}

void PageHeroSkinShop::ClickOk() { ConfirmPerk(true); }

// Shared end of the popup for the button and for OnDisable; a second call finds no popup open and
// returns. With visible false the effect and health display are skipped, but the footer and the
// tutorial are still released.
void PageHeroSkinShop::ConfirmPerk(bool visible) {
    if (!PerkPopupOpen()) return;
    // Copied before the reset, as the effect below still needs it; perk 0 sits in "Prk_1".
    const int k = _popupPerk;
    _popupPerk = -1;
    engine::GameObject* popup = Child(_perkOpenPopup.get(), "Perk_popup");
    if (engine::GameObject* ok = Child(popup, "Button_free"))
        if (auto* button = ok->GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
    SetActive(_perkOpenPopup.get(), false);
    if (visible) {
        shopui::PlayEffectAt(_effectPerkOpen.get(), Child(_perkCont.get(), "Prk_" + std::to_string(k + 1)));
        ShowNewDataHP(true, _popupStartHp);
    }
    if (FooterBtnController* footer = Footer()) footer->ShowFootBar();
    if (_tryToShowTutorHelper) {
        _tryToShowTutorHelper = false;
        if (FooterBtnController* footer = Footer()) footer->TryShowNextTutor();
        // Without a footer nobody would end the tutorial; end it here.
        else if (GameController* gc = _gc.get())
            gc->NewShopTutorStart = false;
    }
}

// Both ends leave out the same 100: health going from 130 to 145 animates from 30 to 45. The rifle
// page is redrawn afterwards.
void PageHeroSkinShop::ShowNewDataHP(bool showPerk, int startHp) {
    ShowInfoStatOnlyHP(showPerk, startHp, GetHealth() - 100);
    if (NewShopControllet* shop = NewShopControllet::Instance.get()) shop->RefrashRiffleData();
}

// Purely visual and run after payment, so a missing effect, counter or slot just drops the card
// flight. At most 10 cards fly, however many were paid.
void PageHeroSkinShop::EffectUpgradePlay(int slot, CardsData::CardTypeEnum typeCard, int countPart) {
    engine::GameObject* target = Slot(slot);
    shopui::PlayEffectAt(_effectOpen.get(), target);
    shopui::PlayEffectAt(_effectHeroUpgrade.get(), nullptr);
    shopui::PlayState(target, "Shop_slot_hero_Up");
    NewShopControllet* shop = NewShopControllet::Instance.get();
    UIResourceParticlesFx* fx = shop != nullptr ? shop->ParticlesFx.get() : nullptr;
    engine::GameObject* from = Child(gameObject(), CardCounter(typeCard));
    if (fx == nullptr || from == nullptr || target == nullptr) return;
    UIResourceParticlesFx::SpawnData data;
    data.particlesCount = std::min(countPart, 10);
    data.type = static_cast<CurrencyType>(StaticSetting::GetConvestCartType(typeCard));
    data.from = engine::Ref<engine::Transform>(from->transform());
    data.to = engine::Ref<engine::Transform>(target->transform());
    (void)fx->SpawnParticles(UIResourceParticlesFx::EffectType::SwapFade, data);
}

// The choice is stored in the controller before the redraws, because the cards, the preview and
// the rifle page all read it from there.
void PageHeroSkinShop::SwichSkin(int id) {
    GameController* gc = _gc.get();
    if (gc == nullptr || id == gc->CurrSkinPers()) return;
    // Only an owned skin can be worn, whatever the template lets the player tap.
    const HeroSkinData* record = Record(id);
    if (record == nullptr || !record->Open) return;
    ScriptableHeroSkinParams* asset = StaticSetting::GetHeroDataScriptable(id);
    gc->SendEvent("skin_use", {{"skin_type", "hat"}, {"skin_name", asset != nullptr ? asset->HeroName : ""}});
    gc->swichSkinPers(id);
    RefreshHeroSkinData(true, false);
    if (NewShopControllet* shop = NewShopControllet::Instance.get()) shop->RefrashRiffleData();
    ShowInfoStatSwich();
}

void PageHeroSkinShop::ShowInfoStatTab() {
    // Cancels a hide still waiting from an earlier display, and the Kill below stops a fade
    // already under way; either one would make the panel vanish while it is being shown.
    StopAllCoroutines();
    SetActive(Child(_infoHeroHp.get(), "info_hp"), true);
    SetActive(_infoHeroHp.get(), true);
    SetActive(_statHero.get(), true);
    if (engine::CanvasGroup* group = _statHeroInfoCG.get()) {
        engine::Tweens::Kill(group);
        group->alpha = 1;
    }
}

void PageHeroSkinShop::StartHolding(int id) {
    // The panel holds the worn skin's figures only, so holding another card shows nothing.
    if (GameController* gc = _gc.get(); gc != nullptr && id == gc->CurrSkinPers()) ShowInfoStatTab();
}

void PageHeroSkinShop::StopHolding() {
    StopAllCoroutines();
    // Coroutines can't start on an inactive object, hence the check, repeated wherever this page
    // starts one.
    if (gameObject()->activeInHierarchy()) StartCoroutine(HideAfter(0.5f));
}

void PageHeroSkinShop::ShowInfoStatSwich() {
    ShowInfoStatTab();
    if (gameObject()->activeInHierarchy()) StartCoroutine(HideAfter(1));
}

engine::Routine PageHeroSkinShop::HideAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    HideStatHeroTween();
}

// Without a canvas group there is nothing to fade, so both panels are switched off at once.
void PageHeroSkinShop::HideStatHeroTween() {
    engine::CanvasGroup* group = _statHeroInfoCG.get();
    if (group == nullptr) {
        SetActive(_statHero.get(), false);
        SetActive(_infoHeroHp.get(), false);
        return;
    }
    // The callback captures these handles instead of the page, so it doesn't depend on the page
    // still existing when the fade ends.
    engine::Ref<engine::GameObject> stat = _statHero;
    engine::Ref<engine::GameObject> info = _infoHeroHp;
    engine::Tweens::Fade(group, 0, 0.2f)->OnComplete([stat, info] {
        SetActive(stat.get(), false);
        SetActive(info.get(), false);
    });
}

// After a plain level-up only the health figure appears; with a new perk the stat panel is shown
// too. Stopping the coroutines also cancels the one-second hide that SwichSkin started during the
// same purchase.
void PageHeroSkinShop::ShowInfoStatOnlyHP(bool showPerk, int startHp, int endHp) {
    StopAllCoroutines();
    engine::GameObject* figure = Child(_infoHeroHp.get(), "info_hp");
    SetActive(figure, true);
    SetActive(_infoHeroHp.get(), true);
    if (figure != nullptr)
        if (auto* tween = figure->GetComponent<TweenHpScaleAndColor>()) tween->PlayUpgradeAnim(startHp, endHp);
    SetActive(_statHero.get(), showPerk);
    if (engine::CanvasGroup* group = _statHeroInfoCG.get()) {
        engine::Tweens::Kill(group);
        group->alpha = showPerk ? 1 : 0;
    }
    if (gameObject()->activeInHierarchy()) StartCoroutine(HideOnlyHpAfter(showPerk));
}

// After 2 seconds the health figure is switched off at once, and the stat panel, if it was shown,
// fades out.
engine::Routine PageHeroSkinShop::HideOnlyHpAfter(bool showPerk) {
    co_await engine::WaitForSeconds(2);
    SetActive(_infoHeroHp.get(), false);
    if (showPerk) HideStatHeroTween();
}

// True only on level 5 while no open skin is above level 1, so the first upgrade of any skin turns
// it false. TutorTap uses that change to tell whether the upgrade has happened.
bool PageHeroSkinShop::TutorCondition() const {
    GameController* gc = _gc.get();
    if (gc == nullptr || gc->CurrLevel() != 5) return false;
    if (gc->GetSave().HeroSkinsData)
        for (const HeroSkinData& skin : *gc->GetSave().HeroSkinsData)
            if (skin.Open && skin.Level > 1) return false;
    return true;
}

void PageHeroSkinShop::TryOpenTutor() {
    FooterBtnController* footer = Footer();
    if (footer == nullptr) return;
    engine::GameObject* overlay = footer->CharUpgradeTutor.get();
    if (overlay == nullptr) return;
    if (!TutorCondition()) {
        // Once the condition fails the overlay is destroyed and its handle cleared, so later
        // openings of the page return at the null check above.
        engine::Object::Destroy(overlay);
        footer->CharUpgradeTutor = {};
        return;
    }
    GameController* gc = _gc.get();
    HeroSkinData* record = Record(gc->CurrSkinPers());
    ScriptableHeroSkinParams* asset = StaticSetting::GetHeroDataScriptable(gc->CurrSkinPers());
    if (record == nullptr || asset == nullptr) return;
    const CardsData::CardTypeEnum colour = asset->CardTypeNeedToUpgrade;
    const int a = ScriptableHeroSkinParams::GetCostCard(record->Level);
    const int b = ScriptableHeroSkinParams::GetCostGold(record->Level);
    const int count = Cards(*gc, colour);
    const bool cardsAdded = count < a;
    // Adds just the shortfall: with 4 cards and a price of 10, the player gets 6.
    if (cardsAdded) gc->SetCart(colour, a - count, "add", "tutor");
    if (gc->MoneyGold() < b) {
        gc->MoneyGold() = b;
        // Saved before the redraw because LoadUpgradeButton compares the price with the saved
        // gold; in the other order it would still offer the ad button.
        gc->saveGame();
        RefreshHeroSkinData(false, true);
    } else if (cardsAdded) {
        gc->saveGame();
        RefreshHeroSkinData(false, true);
    }
    engine::GameObject* slot = Slot(gc->CurrSkinPers());
    engine::GameObject* goldButton = Child(slot, "Open/Button_money");
    if (auto* block = overlay->GetComponent<TutorialBlockWindow>()) {
        if (goldButton != nullptr) block->OverrideButtonToPress(goldButton->GetComponent<engine::Button>());
        if (slot != nullptr) block->OverrideObjToHighlight(slot->GetComponent<engine::RectTransform>());
        // Removing before adding keeps a single registration when the page is enabled again with
        // the overlay still waiting.
        block->OnClickBtnEvent.Remove(this, &PageHeroSkinShop::TutorTap);
        block->OnClickBtnEvent.Add(this, &PageHeroSkinShop::TutorTap);
    } else if (auto* button = overlay->GetComponentInChildren<engine::Button>(true)) {
        // An overlay without a TutorialBlockWindow uses its own button, whose listeners are
        // replaced by this one.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, &PageHeroSkinShop::TutorTap);
    }
    overlay->SetActive(true);
}

// Detaches itself the same way TryOpenTutor attached it, hides the overlay, then makes sure the
// worn skin gets its upgrade.
void PageHeroSkinShop::TutorTap() {
    FooterBtnController* footer = Footer();
    engine::GameObject* overlay = footer != nullptr ? footer->CharUpgradeTutor.get() : nullptr;
    if (overlay != nullptr) {
        if (auto* block = overlay->GetComponent<TutorialBlockWindow>())
            block->OnClickBtnEvent.Remove(this, &PageHeroSkinShop::TutorTap);
        else if (auto* button = overlay->GetComponentInChildren<engine::Button>(true))
            button->onClick.RemoveAllListeners();
        overlay->SetActive(false);
    }
    // Must be set before the purchase, since LevelUp and ConfirmPerk read it to decide whether
    // they end the tutorial.
    _tryToShowTutorHelper = true;
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    // The tap presses the equipped skin's gold button, whether the copy's press came first or not:
    // a second try finds the price of the next level unpaid and does nothing.
    if (TutorCondition()) TryBuyForMoney(gc->CurrSkinPers());
    // Levelled without a perk to confirm: nothing else would end the tutorial.
    if (!TutorCondition() && !PerkPopupOpen() && _tryToShowTutorHelper) {
        _tryToShowTutorHelper = false;
        gc->NewShopTutorStart = false;
    }
}

// The skin methods registered here take a skin id. LevelUp and ConfirmPerk are left out, so
// templates go through the purchase checks and ClickOk.
void PageHeroSkinShop::Bind(engine::ClassInfo<PageHeroSkinShop>& c) {
    c.Field("listItem", &PageHeroSkinShop::listItem);
    c.Field("_attemptPage", &PageHeroSkinShop::_attemptPage);
    c.Field("_effectOpen", &PageHeroSkinShop::_effectOpen);
    c.Field("_effectHeroUpgrade", &PageHeroSkinShop::_effectHeroUpgrade);
    c.Field("_effectPerkOpen", &PageHeroSkinShop::_effectPerkOpen);
    c.Field("_heroName", &PageHeroSkinShop::_heroName);
    c.Field("_infoHeroHp", &PageHeroSkinShop::_infoHeroHp);
    c.Field("_statHero", &PageHeroSkinShop::_statHero);
    c.Field("_heroHp", &PageHeroSkinShop::_heroHp);
    c.Field("_perkCont", &PageHeroSkinShop::_perkCont);
    c.Field("_perkOpenPopup", &PageHeroSkinShop::_perkOpenPopup);
    c.Field("HeroAnim", &PageHeroSkinShop::HeroAnim);
    c.Field("_statHeroInfoCG", &PageHeroSkinShop::_statHeroInfoCG);
    c.Method("SwichSkin", &PageHeroSkinShop::SwichSkin);
    c.Method("TryBuyForMoney", &PageHeroSkinShop::TryBuyForMoney);
    c.Method("TryBuyForAds", &PageHeroSkinShop::TryBuyForAds);
    c.Method("StartHolding", &PageHeroSkinShop::StartHolding);
    c.Method("StopHolding", &PageHeroSkinShop::StopHolding);
    c.Method("ClickOk", &PageHeroSkinShop::ClickOk);
    c.Method("TryOpenTutor", &PageHeroSkinShop::TryOpenTutor);
    c.Method("SetAttendens", &PageHeroSkinShop::SetAttendens);
    c.Method("ShowInfoStatTab", &PageHeroSkinShop::ShowInfoStatTab);
    c.Method("ShowInfoStatSwich", &PageHeroSkinShop::ShowInfoStatSwich);
    c.Method("HideStatHeroTween", &PageHeroSkinShop::HideStatHeroTween);
}
