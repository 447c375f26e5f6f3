/*
 * Drives the upgrade window: four stat panels, an offer window for a player short of money, and an
 * extra bullet. The first OnEnable runs Build, which caches the level controller, finds child
 * objects by path and starts the ad-lock loop. Heal and damage purchases change the skill and then
 * run ExpBarStep, which advances the experience counters, saves, animates the bar and rewrites the
 * labels. Rewarded upgrades are requested by the showAds methods and finished by the Complited
 * ones. Costs and ad flags collect until eventClose reports and resets them.
 */
#include "game/progression/UpdateUI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/UI/AndroidBackButton.h"
#include "game/UI/MainUI.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/UI/tweens/TweenAlpha.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MaxAds.h"
#include "game/foundation/ScriptableHeroRiffleParams.h"
#include "game/foundation/ScriptableHeroSkinParams.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/TutorialBlockWindow.h"
#include "game/progression/UiLookup.h"

ENGINE_REGISTER_CLASS(UpdateUI)

using progression::Child;
using progression::Label;
using progression::SetActive;
using progression::SetLabel;
using progression::Shown;

namespace {
constexpr const char* UpgradeSound = "sound/other/upgradeBtn";
constexpr int BarFrames = 30;

// Asks the hero in the scene when there is one and otherwise falls back to a figure that needs no
// hero. HeroDamage and HeroAmmo work the same way.
int HeroHealth() {
    if (const HeroController* hero = EntitiesLocator::Instance()->heroController.get()) return hero->GetHealth();
    return StaticSetting::GetFillHpHero();
}
int HeroDamage() {
    if (const HeroController* hero = EntitiesLocator::Instance()->heroController.get()) return hero->GetDamagePower();
    return StaticSetting::GetFullDamage();
}
int HeroAmmo(GameController& gc) {
    if (const HeroController* hero = EntitiesLocator::Instance()->heroController.get())
        return hero->GetHeroAmmoAmount();
    return gc.BulletRifl();
}
// Level 1 gives 100 and each further level adds 12, so level 3 gives 124; the "+12" on the speed
// panels is this same step.
int SpeedPercent(int level) { return level * 12 + 88; }
// Reads the number at the start of a label; strtof returns 0 when there is none, so an empty label
// counts as 0.
float LeadingNumber(const std::string& text) { return std::strtof(text.c_str(), nullptr); }
}  // namespace

// ----- building -----

void UpdateUI::OnEnable() {
    // Later enables keep the objects and references found the first time. The back-button
    // subscription, in contrast, is renewed on each enable and must be paired with the one dropped
    // in OnDisable.
    if (!_built) Build();
    _back = AndroidBackButton::Subscribe(this, &UpdateUI::BackWindows);
}

void UpdateUI::OnDisable() {
    AndroidBackButton::Unsubscribe(_back, this, &UpdateUI::BackWindows);
    // Finished upgrades switch these banners and the bullet effect on, and nothing else here
    // switches them off, so closing the window clears them for the next opening.
    for (engine::GameObject* panel : {updateDamge.get(), updateReload.get(), updateAim.get()})
        SetActive(Child(panel, "Level_UP"), false);
    SetActive(bulletFX.get(), false);
}

engine::GameObject* UpdateUI::PanelObject(Panel p) const {
    switch (p) {
        case Panel::Heal:
            return updateHeal.get();
        case Panel::Damage:
            return updateDamge.get();
        case Panel::Reload:
            return updateReload.get();
        case Panel::Aim:
            return updateAim.get();
    }
    return nullptr;
}

void UpdateUI::Build() {
    // Set before the controller check, so a scene without a controller logs the error once and not
    // at each enable.
    _built = true;
    _gc = GameController::gameController;
    _ads = EntitiesLocator::Instance()->maxAds;
    GameController* gc = _gc.get();
    if (gc == nullptr) {
        engine::Log::Error("UpdateUI: no level controller in the scene; the window stays empty");
        return;
    }
    DressPreview();

    // The bullet lock is a sibling of its button, so it is looked up through the button's parent;
    // the other locks sit directly inside their panel or window.
    if (bulletButton) {
        if (engine::Transform* parent = bulletButton->transform()->parent())
            _lockBulletBtn = Child(parent->gameObject(), "LOCK");
    }
    _lockReloadBtn = Child(updateReload, "LOCK");
    _lockAimBtn = Child(updateAim, "LOCK");
    _lockHealrDamageBtnAds = Child(notMoneyWindows, "LOCK");
    _reloadBtn = Child(updateReload, "FREE_Button");
    _aimBtn = Child(updateAim, "FREE_Button");
    _healBtn = Child(updateHeal, "UP_Button");
    _damageBtn = Child(updateDamge, "UP_Button");
    _healText = Child(stats, "heal/Text");
    _damageText = Child(stats, "damage/Text");
    _reloadText = Child(stats, "reload/Text");
    _aimText = Child(stats, "aim/Text");
    _bulletText = Child(stats, "bullet/Text");

    // Guided pricing applies while the damage level is below 2. The flag has to be set before
    // WriteDamagePanel below, because GetCostStringWithTutor reads it to choose the price.
    isTutorBtn = gc->HeroDamageLevel() < 2;
    if (!isTutorBtn && tutorBuyDamage) engine::Object::Destroy(tutorBuyDamage->gameObject());

    WriteStats();
    WritePanelTexts(Panel::Reload);
    WritePanelTexts(Panel::Aim);
    // At the bullet limit both the button and its lock go; LockTick then finds the button not
    // shown and skips that pair.
    if (HeroAmmo(*gc) >= StaticSetting::MaxBulletLevel) {
        SetActive(bulletButton.get(), false);
        if (_lockBulletBtn) engine::Object::Destroy(_lockBulletBtn.get());
    }
    // The window starts with the damage panel visible and the health panel hidden.
    SetActive(updateHeal.get(), false);
    SetActive(updateDamge.get(), true);
    WriteDamagePanel();
    gc->saveGame();

    StartCoroutine(CheckLockBtnAds());

    // Starts each bar at the experience already collected: 2 of 4 fills it to 0.5. A maximum of 0
    // gives an empty bar and avoids a division by zero.
    const std::tuple<Panel, int, int> bars[] = {
        {Panel::Heal, gc->HealLevelExpInner(), gc->HealLevelExpMax()},
        {Panel::Damage, gc->DamageLevelExpInner(), gc->DamageLevelExpMax()},
        {Panel::Reload, gc->ReloadSpeedLevelExpInner(), gc->ReloadSpeedLevelExpMax()},
        {Panel::Aim, gc->AimSpeedLevelExpInner(), gc->AimSpeedLevelExpMax()}};
    for (const auto& [panel, inner, max] : bars)
        if (engine::GameObject* bar = Child(PanelObject(panel), "Progress_bar_2"))
            if (auto* image = bar->GetComponent<engine::Image>())
                image->setFillAmount(max > 0 ? static_cast<float>(inner) / static_cast<float>(max) : 0.0f);
}

void UpdateUI::DressPreview() {
    GameController* gc = _gc.get();
    if (ScriptableHeroSkinParams* skin = StaticSetting::GetHeroDataScriptable(gc->CurrSkinPers())) {
        if (hatConteyner && skin->Hat) {
            engine::Transform* cont = hatConteyner->transform();
            // Looked up before Instantiate, while child 0 is still surely the old hat. The old one
            // is destroyed only after its replacement exists, so a skin without a hat leaves the
            // container as it was.
            engine::GameObject* old = cont->childCount() > 0 ? cont->GetChild(0)->gameObject() : nullptr;
            engine::GameObject* hat = engine::Object::Instantiate(skin->Hat.get(), cont);
            progression::SetLayer(hat, PreviewLayer, false);
            if (old != nullptr) engine::Object::Destroy(old);
        }
        if (engine::SkinnedMeshRenderer* cloth = clothMesh.get()) {
            std::vector<engine::Material*> materials = cloth->materials();
            // The hero texture goes into the second material slot, so a mesh with fewer slots is
            // left alone.
            if (materials.size() > 1 && materials[1] != nullptr)
                materials[1]->SetTexture("_MainTex", skin->TextureHero.get());
        }
    }
    if (ScriptableHeroRiffleParams* rifle = StaticSetting::GetGunDataScriptable(gc->CurrSkinRiffle());
        rifle != nullptr && rifle->Gun && riffleConteyner) {
        engine::Transform* cont = riffleConteyner->transform();
        engine::GameObject* old = cont->childCount() > 0 ? cont->GetChild(0)->gameObject() : nullptr;
        engine::GameObject* gun = engine::Object::Instantiate(rifle->Gun.get(), cont);
        // The gun's direct children are moved to the preview layer too, whereas the hat above
        // needs only its root moved.
        progression::SetLayer(gun, PreviewLayer, true);
        if (old != nullptr) engine::Object::Destroy(old);
    }
}

void UpdateUI::WriteStats() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    SetLabel(_healText.get(), std::to_string(HeroHealth()));
    SetLabel(_damageText.get(), std::to_string(HeroDamage()));
    SetLabel(_reloadText.get(), std::to_string(SpeedPercent(gc->ReloadSpeedLevel())));
    SetLabel(_aimText.get(), std::to_string(SpeedPercent(gc->AimSpeedLevel())));
    // The "/12" is a literal here and again in BulletFlight, so a change to the shown maximum has
    // to be made in both.
    SetLabel(_bulletText.get(), std::to_string(HeroAmmo(*gc)) + "/12");
}

void UpdateUI::WritePanelTexts(Panel p) {
    GameController* gc = _gc.get();
    engine::GameObject* panel = PanelObject(p);
    if (gc == nullptr || panel == nullptr) return;
    // The title shows the experience level, while the value comes from the stat itself; the two
    // are separate counters. The step texts for damage and health match the amounts a money
    // purchase adds, 5 and 10.
    std::string title, value, step;
    switch (p) {
        case Panel::Damage:
            title = "BASE DAMAGE (" + std::to_string(gc->DamageLevelExp()) + ")";
            value = std::to_string(StaticSetting::GetDamageForLevelUpgrade());
            step = "+5";
            break;
        case Panel::Heal:
            title = "HEALTH (" + std::to_string(gc->HealLevelExp()) + ")";
            value = std::to_string(HeroHealth());
            step = "+10";
            break;
        case Panel::Reload:
            title = "RELOAD SPEED (" + std::to_string(gc->ReloadSpeedLevelExp()) + ")";
            value = std::to_string(SpeedPercent(gc->ReloadSpeedLevel()));
            step = "+12";
            break;
        case Panel::Aim:
            title = "AIM SPEED (" + std::to_string(gc->AimSpeedLevelExp()) + ")";
            value = std::to_string(SpeedPercent(gc->AimSpeedLevel()));
            step = "+12";
            break;
    }
    SetLabel(Child(panel, "UPGRADE_Text"), title);
    SetLabel(Child(panel, "UPGRADE_NUM_Text"), value);
    SetLabel(Child(panel, "UPGRADE_TO_Text"), step);
}

void UpdateUI::WriteDamagePanel() {
    WritePanelTexts(Panel::Damage);
    // Besides giving the label text, this call refreshes _damagePrice, the amount updateDamageBtn
    // compares and spends.
    SetLabel(Child(updateDamge, "UP_Button/MONEY_Text"), GetCostStringWithTutor());
}

// ----- price -----

std::string UpdateUI::GetCostStringWithTutor() {
    GameController* gc = _gc ? _gc.get() : GameController::gameController.get();
    if (gc == nullptr) return "0";
    const std::string price = StaticSetting::GetCostUpgradeNewHpSystem();
    const int value = progression::ParseWholeNumber(price).value_or(0);
    // The list price holds once the damage level passes 1, outside guided mode, or when the money
    // covers it. Otherwise the price is the money rounded down by integer division: with 130
    // against a price of 200 it is 100, and with 40 it is 0. Both branches store _damagePrice, so
    // the number charged follows the text returned.
    if (gc->HeroDamageLevel() > 1 || !isTutorBtn || gc->Money() >= value) {
        _damagePrice = value;
        return price;
    }
    // The guided first purchase never stops for money: it costs what the player has, in fifties.
    _damagePrice = gc->Money() / 50 * 50;
    return std::to_string(_damagePrice);
}

bool UpdateUI::GetAttemp() {
    GameController* gc = _gc ? _gc.get() : GameController::gameController.get();
    if (gc == nullptr) return false;
    // Goes through the same pricing as the button, so the guided discount counts: 130 money
    // against a list price of 200 is compared with 100 and passes.
    const int shown = progression::ParseWholeNumber(GetCostStringWithTutor()).value_or(0);
    return gc->Money() >= shown;
}

// ----- money purchases -----

void UpdateUI::updateDamageBtn() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    // The price the window computed, not the label (which the player's device could show stale).
    GetCostStringWithTutor();
    const int amount = _damagePrice;
    // Being short changes nothing in the save; it only opens the offer of the same upgrade for an
    // ad.
    if (gc->Money() < amount) {
        notMoney("damage");
        return;
    }
    // Kept for the event sent by eventClose; a second purchase overwrites the first and does not
    // add to it.
    _costDamage = amount;
    gc->moneySpend(amount, "buy", "updateDamage");
    gc->setSkillUpdate("damage", 5);
    PlayUpgradeSound();
    // Hidden while the bar moves, so a second tap cannot buy again mid-animation. ExpBarStep shows
    // it again at its end because true is passed below.
    SetActive(_damageBtn.get(), false);
    StartCoroutine(ExpBarStep(Panel::Damage, true));
    // The controller's own UI is preferred, with the locator as fallback. Without either, the
    // purchase still stands and only the flying cash is skipped.
    MainUI* ui = gc->MainUI().get();
    if (ui == nullptr) ui = EntitiesLocator::Instance()->mainUI.get();
    if (ui != nullptr && ui->particlesFx) {
        UIResourceParticlesFx::SpawnData data;
        data.particlesCount = 20;
        data.type = CurrencyType::Cash;
        if (ui->moneyContainer) data.from = ui->moneyContainer->transform();
        if (engine::GameObject* icon = Child(updateDamge, "Up_icon")) data.to = icon->transform();
        (void)ui->particlesFx->SpawnParticles(UIResourceParticlesFx::EffectType::SwapFade, data);
    }
}

void UpdateUI::updateHealBtn() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    // Unlike damage, the health price exists only as label text, so it is parsed on each tap and a
    // malformed label stops the purchase.
    const std::string text = Label(Child(updateHeal, "UP_Button/MONEY_Text"));
    const std::optional<int> amount = progression::ParseWholeNumber(text);
    // A negative amount would pass the money test below, so it is rejected together with text that
    // is not a number.
    if (!amount || *amount < 0) {
        engine::Log::Error("UpdateUI: the health price \"" + text + "\" is not a whole number; nothing is bought");
        return;
    }
    if (gc->Money() < *amount) {
        notMoney("heal");
        return;
    }
    _costHeal = *amount;
    gc->moneySpend(*amount, "buy", "updateHeal");
    gc->setSkillUpdate("heal", 10);
    PlayUpgradeSound();
    // Nothing here shows this button again: ExpBarStep restores only the damage button.
    SetActive(_healBtn.get(), false);
    StartCoroutine(ExpBarStep(Panel::Heal, true));
}

void UpdateUI::PlayUpgradeSound() {
    if (SoundControll* sound = SoundControll::sound.get()) sound->playSound(UpgradeSound, 1, 0, nullptr, 1, false);
}

// ----- offer window -----

void UpdateUI::notMoney(const std::string& kind) {
    engine::GameObject* window = notMoneyWindows.get();
    if (window == nullptr) return;
    // Made transparent before activation, so the window does not flash at full opacity before the
    // fade begins.
    if (auto* group = window->GetComponent<engine::CanvasGroup>()) group->alpha = 0;
    window->SetActive(true);
    if (auto* fade = window->GetComponent<TweenAlpha>()) fade->Begin();
    engine::GameObject* bar = Child(window, "Prize_bar");
    // Any kind other than "heal" is treated as damage.
    const bool heal = kind == "heal";
    SetActive(Child(bar, "Skills_icon/heal"), heal);
    SetActive(Child(bar, "Skills_icon/damage"), !heal);
    const int from = heal ? HeroHealth() : HeroDamage();
    SetLabel(Child(bar, "SKILL_NAME_text"), heal ? "HEALTH" : "DAMAGE");
    SetLabel(Child(bar, "SKILL_NAME_from"), std::to_string(from));
    // The ad reward is 10 health or 15 damage, so a damage of 40 is offered as 40 to 55. These
    // figures must agree with what AdsHealOrDamgeComplited grants.
    SetLabel(Child(bar, "SKILL_NAME_to"), std::to_string(from + (heal ? 10 : 15)));
    // Remembered for the rest of the offer: showAdsHealOrDamge picks the request by it, and the
    // completion picks which skill to raise.
    _isHealUpdate = heal;
}

void UpdateUI::closeNotMoney() {
    engine::GameObject* window = notMoneyWindows.get();
    if (window == nullptr) return;
    if (auto* group = window->GetComponent<engine::CanvasGroup>()) group->alpha = 0;
    window->SetActive(false);
}

// ----- rewarded upgrades -----

void UpdateUI::SuspendLocks() {
    // While this is set LockTick returns at once, so the locks keep their present state for about
    // 3 seconds after an ad is requested.
    _isBlockForCheckLockBtnAds = true;
    StartCoroutine(ReleaseLocksLater());
}

engine::Routine UpdateUI::ReleaseLocksLater() {
    co_await engine::WaitForSeconds(3);
    _isBlockForCheckLockBtnAds = false;
}

void UpdateUI::showAdsReload() {
    // Only asks for the ad; the experience step waits for AdsReloadComplited. Without an ad
    // service the tap does no more than suspend the locks.
    if (MaxAds* ads = _ads.get()) ads->showAdsReload();
    SuspendLocks();
}

void UpdateUI::showAdsAim() {
    if (MaxAds* ads = _ads.get()) ads->showAdsAim();
    SuspendLocks();
}

void UpdateUI::showAdsBullet() {
    if (MaxAds* ads = _ads.get()) ads->showAdsBullet();
    SuspendLocks();
}

void UpdateUI::showAdsHealOrDamge() {
    if (MaxAds* ads = _ads.get()) ads->showAdsHealOrDamge(_isHealUpdate ? "heal" : "damage");
    SuspendLocks();
}

void UpdateUI::AdsReloadComplited() {
    // Makes eventClose report "ads" for this upgrade. Unlike the health and damage path, this
    // method calls no setSkillUpdate and only moves the experience forward.
    _reloadAdsWatched = true;
    PlayUpgradeSound();
    SetActive(_reloadBtn.get(), false);
    // Once destroyed, the lock no longer takes part in LockTick, which skips null entries.
    if (_lockReloadBtn) engine::Object::Destroy(_lockReloadBtn.get());
    StartCoroutine(ExpBarStep(Panel::Reload, false));
}

void UpdateUI::AdsAimComplited() {
    _aimAdsWatched = true;
    PlayUpgradeSound();
    SetActive(_aimBtn.get(), false);
    if (_lockAimBtn) engine::Object::Destroy(_lockAimBtn.get());
    StartCoroutine(ExpBarStep(Panel::Aim, false));
}

void UpdateUI::AdsHealOrDamgeComplited() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    // Closing the offer leaves _isHealUpdate alone, so the branch below still knows which skill
    // the offer was for.
    closeNotMoney();
    if (_isHealUpdate) {
        gc->setSkillUpdate("heal", 10);
        PlayUpgradeSound();
        SetActive(_healBtn.get(), false);
        StartCoroutine(ExpBarStep(Panel::Heal, false));
    } else {
        // An ad gives 15 damage where a money purchase gives 5.
        gc->setSkillUpdate("damage", 15);
        PlayUpgradeSound();
        SetActive(_damageBtn.get(), false);
        // Passing false keeps the damage button hidden after the animation; a money purchase
        // passes true and gets it back.
        StartCoroutine(ExpBarStep(Panel::Damage, false));
    }
}

void UpdateUI::setBulletComplited() {
    PlayUpgradeSound();
    engine::GameObject* button = bulletButton.get();
    // Held as a Ref because BulletFlight spans many frames and has to notice if the icon is
    // destroyed meanwhile.
    engine::Ref<engine::GameObject> icon = Child(button, "bulet");
    if (icon) {
        engine::Transform* up = button->transform();
        // Climbs at most three parents above the button and hangs the icon there. Left under the
        // button, it would vanish when the button is deactivated just below.
        for (int i = 0; i < 3 && up->parent() != nullptr; ++i) up = up->parent();
        icon->transform()->SetParent(up, true);
    }
    SetActive(button, false);
    if (_lockBulletBtn) engine::Object::Destroy(_lockBulletBtn.get());
    _countBullet = 1;
    if (icon) StartCoroutine(BulletFlight(icon));
}

engine::Routine UpdateUI::BulletFlight(engine::Ref<engine::GameObject> icon) {
    // The target is a local position and is compared with the icon's local position, so both
    // objects need the same parent space for the flight to end at the effect.
    const engine::Vector3 end = bulletFX ? bulletFX->transform()->localPosition() : engine::Vector3{};
    for (;;) {
        // Fetched again on each pass, since the object may have been destroyed between frames.
        engine::GameObject* flying = icon.get();
        if (flying == nullptr) co_return;
        engine::Transform* t = flying->transform();
        engine::Vector3 p = t->localPosition();
        // Each frame covers 15% of the remaining way: 100 units leave 85, then 72.25, and about 43
        // frames bring it under 0.1. The pace therefore depends on the frame rate. Because z is
        // forced to 0 below, the effect's local z must itself lie within 0.1 of 0 for the loop to
        // end.
        if (engine::Vector3::Distance(p, end) <= 0.1f) break;
        p.x += (end.x - p.x) * 0.15f;
        p.y += (end.y - p.y) * 0.15f;
        p.z = 0;
        t->setLocalPosition(p);
        const engine::Vector3 s = t->localScale();
        t->setLocalScale({s.x - 0.01f, s.y - 0.01f, s.z - 0.01f});
        co_await engine::NextFrame{};
    }
    SetActive(bulletFX.get(), true);
    if (engine::GameObject* flying = icon.get()) engine::Object::Destroy(flying);
    // The bullet count on screen is refreshed only when the icon arrives.
    if (GameController* gc = _gc.get()) SetLabel(_bulletText.get(), std::to_string(HeroAmmo(*gc)) + "/12");
}

// ----- experience bars -----

engine::Routine UpdateUI::ExpBarStep(Panel p, bool moneyPurchase) {
    GameController* gc = _gc.get();
    if (gc == nullptr) co_return;
    // Returns references into the controller, so the increments below change its counters directly
    // and not copies.
    auto counters = [gc](Panel panel) -> std::tuple<int&, int&, int&> {
        switch (panel) {
            case Panel::Heal:
                return {gc->HealLevelExp(), gc->HealLevelExpInner(), gc->HealLevelExpMax()};
            case Panel::Damage:
                return {gc->DamageLevelExp(), gc->DamageLevelExpInner(), gc->DamageLevelExpMax()};
            case Panel::Reload:
                return {gc->ReloadSpeedLevelExp(), gc->ReloadSpeedLevelExpInner(), gc->ReloadSpeedLevelExpMax()};
            case Panel::Aim:
                break;
        }
        return {gc->AimSpeedLevelExp(), gc->AimSpeedLevelExpInner(), gc->AimSpeedLevelExpMax()};
    };
    auto [level, inner, max] = counters(p);
    inner += 1;
    float end = max > 0 ? static_cast<float>(inner) / static_cast<float>(max) : 1.0f;
    // With inner 2 of max 3, the step makes 3, so the level rises by one, the next bar needs 4 and
    // inner restarts at 0. The clamp stops the bar length growing past 6. The end value is forced
    // to 1 so that the bar visibly fills before it empties.
    if (inner >= max) {
        level += 1;
        max = std::clamp(max + 1, 1, 6);
        inner = 0;
        end = 1;
    }
    // Saved before the first wait, so closing the window during the animation cannot lose the step
    // already counted.
    gc->saveGame();
    co_await engine::WaitForSeconds(0.3f);

    engine::GameObject* panel = PanelObject(p);
    engine::GameObject* barObject = Child(panel, "Progress_bar_2");
    engine::Image* bar = barObject != nullptr ? barObject->GetComponent<engine::Image>() : nullptr;
    engine::GameObject* statText = p == Panel::Heal     ? _healText.get()
                                   : p == Panel::Damage ? _damageText.get()
                                   : p == Panel::Reload ? _reloadText.get()
                                                        : _aimText.get();
    engine::GameObject* numText = Child(panel, "UPGRADE_NUM_Text");
    engine::GameObject* toText = Child(panel, "UPGRADE_TO_Text");
    // Chosen so that 30 frames add up to the shown step: 30 × 1/6 = 5 for damage, 30 × 1/3 = 10
    // for health and 30 × 0.4 = 12 for the speeds. Changing BarFrames or a step means changing
    // these too.
    const float increment = p == Panel::Damage ? 1.0f / 6.0f : p == Panel::Heal ? 1.0f / 3.0f : 0.4f;
    float remaining = p == Panel::Damage ? 5.0f : p == Panel::Heal ? 10.0f : 12.0f;
    // Counting starts from the figures still on screen, which is why the labels must not be
    // rewritten between the purchase and this point.
    float statValue = LeadingNumber(Label(statText));
    float numValue = LeadingNumber(Label(numText));
    float fill = bar != nullptr ? bar->fillAmount() : end;
    // From 0.5 to 1 this is about 0.0167 a frame. When the bar already stands at or past the end,
    // the step is zero or negative, the loop is skipped and the bar is simply set.
    const float step = (end - fill) / BarFrames;
    // A float sum of 30 steps may land a hair under `end`; that hair is not another frame.
    while (bar != nullptr && step > 0 && fill < end - step * 0.01f) {
        fill += step;
        bar->setFillAmount(std::min(fill, end));
        statValue += increment;
        numValue += increment;
        remaining -= increment;
        SetLabel(statText, std::to_string(static_cast<int>(statValue)));
        SetLabel(numText, std::to_string(static_cast<int>(numValue)));
        SetLabel(toText, "+" + std::to_string(static_cast<int>(remaining)));
        co_await engine::NextFrame{};
        // The level controller can go away while waiting for the next frame, and gc is a raw
        // pointer still used after the loop.
        if (!_gc) co_return;
    }
    fill = end;
    if (bar != nullptr) bar->setFillAmount(end);
    // The loop's labels are truncated float sums, so the real figures are written over them here.
    WritePanelTexts(p);
    WriteStats();
    if (p == Panel::Damage) SetLabel(numText, std::to_string(StaticSetting::GetDamageForLevelUpgrade()));
    // Clears the step text now that it has been counted in. For damage, WriteDamagePanel puts it
    // back half a second later.
    SetLabel(toText, "");
    // Only a level-up gets here: otherwise inner is below max and the end value stays under 1. The
    // bar is then emptied to match the inner counter, already reset to 0.
    if (fill >= 1.0f) {
        engine::GameObject* up = Child(panel, "Level_UP");
        SetActive(up, true);
        SetLabel(Child(up, "LVEL_Text"), "LVL\n" + std::to_string(level));
        if (up != nullptr)
            if (auto* anim = up->GetComponent<engine::Animator>()) anim->SetTrigger("levelUp");
        if (bar != nullptr) bar->setFillAmount(0);
    }
    // The other panels are finished at this point; damage can be bought again, so it also needs
    // its next price and, after a money purchase, its button.
    if (p != Panel::Damage) co_return;
    co_await engine::WaitForSeconds(0.5f);
    WriteDamagePanel();
    gc->saveGame();
    if (moneyPurchase) SetActive(_damageBtn.get(), true);
}

// ----- ad locks -----

engine::Routine UpdateUI::CheckLockBtnAds() {
    for (;;) {
        // The first check comes before the wait, and later ones follow at one-second intervals.
        LockTick();
        co_await engine::WaitForSeconds(1);
    }
}

void UpdateUI::LockTick() {
    if (_isBlockForCheckLockBtnAds) return;
    MaxAds* ads = _ads.get();
    // A missing ad service counts as no ad ready, so the locks appear in that case too.
    const bool ready = ads != nullptr && ads->getIsLoadRevard();
    struct Lock {
        engine::GameObject* lock;
        bool buttonShown;
    };
    // Pairs each lock with whether its button or window is visible now; the pairs whose button is
    // hidden are skipped in both loops below.
    const Lock locks[] = {{_lockBulletBtn.get(), Shown(bulletButton.get())},
                          {_lockReloadBtn.get(), Shown(_reloadBtn.get())},
                          {_lockAimBtn.get(), Shown(_aimBtn.get())},
                          {_lockHealrDamageBtnAds.get(), Shown(notMoneyWindows.get())}};
    if (ready) {
        for (const Lock& l : locks)
            if (l.buttonShown) SetActive(l.lock, false);
        // Ending the countdown here makes the next shortage of ads start again from 3.
        _startTimeAds = false;
        _lockCounter = 3;
        return;
    }
    if (!_startTimeAds) {
        _startTimeAds = true;
        _lockCounter = 3;
    }
    for (const Lock& l : locks) {
        if (!l.buttonShown || l.lock == nullptr) continue;
        SetActive(l.lock, true);
        SetLabel(Child(l.lock, "Text"), std::to_string(_lockCounter));
    }
    // Successive ticks show 3, 2, 1; at 0 the flag drops and the next tick starts over at 3. The
    // number is only a display, since a lock is lifted by a ready ad and not by reaching zero.
    _lockCounter -= 1;
    if (_lockCounter <= 0) _startTimeAds = false;
}

// ----- closing -----

void UpdateUI::eventClose() {
    GameController* gc = _gc ? _gc.get() : GameController::gameController.get();
    if (gc == nullptr) return;
    // The bonus type is tested first, so a level that is both bonus and boss is reported as
    // "bonus".
    const std::string type = gc->gameType == GameController::GameTypes::Bonus ? "bonus"
                             : gc->IsBoss()                                   ? "boss"
                                                                              : "normal";
    // After a win the reported number is one below the current level: with CurrLevel at 8 the
    // event says 7.
    gc->SendEvent("upgrade_window", {{"level_number", gc->LevelWIN() ? gc->CurrLevel() - 1 : gc->CurrLevel()},
                                     {"level_name", StaticSetting::LevelNameForEvents()},
                                     {"level_type", type},
                                     {"level_count", gc->LevelCountForAds()},
                                     {"level_loop", StaticSetting::getLoopCount()},
                                     {"upgrade_1", "health_" + std::to_string(gc->HeroHealthLevel())},
                                     {"upgrade_2", "reload_speed_" + std::to_string(gc->ReloadSpeedLevel())},
                                     {"upgrade_3", "aim_speed_" + std::to_string(gc->AimSpeedLevel())},
                                     {"upgrade_4", "damage_" + std::to_string(gc->HeroDamageLevel())},
                                     {"more_bullets", _countBullet},
                                     {"upgrade_1_value", _costHeal},
                                     {"upgrade_2_value", _reloadAdsWatched ? "ads" : "0"},
                                     {"upgrade_3_value", _aimAdsWatched ? "ads" : "0"},
                                     {"upgrade_4_value", _costDamage}});
    // Cleared after sending, so costs and watched ads from this visit are not reported again at
    // the next close.
    ResetEvendData();
}

void UpdateUI::ResetEvendData() {
    _aimAdsWatched = false;
    _reloadAdsWatched = false;
    _costHeal = 0;
    _costDamage = 0;
}

void UpdateUI::BackWindows() {
    if (!enabled()) return;
    // Back closes the innermost window first: with the offer open, one press closes the offer and
    // a second one closes the upgrade window.
    if (Shown(notMoneyWindows.get())) {
        closeNotMoney();
        return;
    }
    // Prefers the controller's UI and returns after using it, so the locator's UI below is asked
    // only when there is no other and the window is not closed twice.
    if (GameController* gc = _gc.get())
        if (MainUI* ui = gc->MainUI().get()) {
            ui->closeUpdateWindows();
            return;
        }
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get()) ui->closeUpdateWindows();
}

void UpdateUI::Bind(engine::ClassInfo<UpdateUI>& c) {
    // The strings are the names these members are registered under, separate from the C++
    // identifiers, so renaming a member does not rename its registration.
    c.Field("hatConteyner", &UpdateUI::hatConteyner);
    c.Field("riffleConteyner", &UpdateUI::riffleConteyner);
    c.Field("clothMesh", &UpdateUI::clothMesh);
    c.Field("bulletButton", &UpdateUI::bulletButton);
    c.Field("bulletFX", &UpdateUI::bulletFX);
    c.Field("stats", &UpdateUI::stats);
    c.Field("updateHeal", &UpdateUI::updateHeal);
    c.Field("updateDamge", &UpdateUI::updateDamge);
    c.Field("updateReload", &UpdateUI::updateReload);
    c.Field("updateAim", &UpdateUI::updateAim);
    c.Field("notMoneyWindows", &UpdateUI::notMoneyWindows);
    c.Field("tutorBuyDamage", &UpdateUI::tutorBuyDamage);
    c.Field("isTutorBtn", &UpdateUI::isTutorBtn);
    c.Field("_costHeal", &UpdateUI::_costHeal);
    c.Field("_costDamage", &UpdateUI::_costDamage);
    c.Field("_countBullet", &UpdateUI::_countBullet);
    c.Method("updateDamageBtn", &UpdateUI::updateDamageBtn);
    c.Method("updateHealBtn", &UpdateUI::updateHealBtn);
    c.Method("showAdsReload", &UpdateUI::showAdsReload);
    c.Method("showAdsAim", &UpdateUI::showAdsAim);
    c.Method("showAdsBullet", &UpdateUI::showAdsBullet);
    c.Method("showAdsHealOrDamge", &UpdateUI::showAdsHealOrDamge);
    c.Method("closeNotMoney", &UpdateUI::closeNotMoney);
    c.Method("AdsReloadComplited", &UpdateUI::AdsReloadComplited);
    c.Method("AdsAimComplited", &UpdateUI::AdsAimComplited);
    c.Method("AdsHealOrDamgeComplited", &UpdateUI::AdsHealOrDamgeComplited);
    c.Method("setBulletComplited", &UpdateUI::setBulletComplited);
    c.Method("eventClose", &UpdateUI::eventClose);
    c.Method("ResetEvendData", &UpdateUI::ResetEvendData);
    c.Method("BackWindows", &UpdateUI::BackWindows);
}
