/*
 * Offers the player one item, a rifle or a skin, taken from the equipment queue in the save or
 * fixed by the daily reward. Awake finds the parts and LoadAllInfo fills the matching page; after
 * that the window is driven through the methods registered in Bind. A reward unlocks and equips
 * the item, while a cancel keeps a copy of it and moves the queue on. Three members hold this
 * together: _granted allows one reward, _forLastChance lets a reward after a cancel still give the
 * item that was shown, and _closing lets the teardown run once.
 */
#include "game/progression/FillBoxWindowsNew.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/UI/MainUI.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/MeshConteiner.h"
#include "game/foundation/DevelopConsole.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/Save.h"
#include "game/foundation/ScriptableHeroRiffleParams.h"
#include "game/foundation/ScriptableHeroSkinParams.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/UiLookup.h"
#include "game/progression/dailyReward/DailyRewardManager.h"

ENGINE_REGISTER_CLASS(FillBoxWindowsNew)

using progression::Child;
using progression::SetActive;
using progression::SetLabel;
using Equip = EquipForQueue::EquipTypeEnum;

namespace {
// Marks a stat that beats the current rifle; equal or lower ones stay white.
constexpr engine::Color Better{0.4606438f, 1, 0, 1};

// These words match the skin_type values SendEventFreeBundleWindows sends, so the events of one
// claim agree.
std::string KindText(Equip type) { return type == Equip::GUN ? "gun" : "skin"; }

// Creates whichever optional layer is missing, so callers may use queue.Queue without a test. The
// result refers into the save itself, so changes to it are changes to the save.
QueueEquipsData& Queue(GameController& gc) {
    auto& q = gc.GetSave().QueueEquips;
    if (!q) q.emplace();
    if (!q->Queue) q->Queue.emplace();
    return *q;
}

/// The preview model of `original` under `parent` on `layer`, replacing the previous first child.
void ReplaceModel(engine::GameObject* parent, const engine::GameObject* original, int layer, bool children) {
    if (parent == nullptr || original == nullptr) return;
    engine::Transform* cont = parent->transform();
    // The old model is looked up before the new one is created under the same parent. In an empty
    // container, a later lookup would find the new model and destroy it.
    engine::GameObject* old = cont->childCount() > 0 ? cont->GetChild(0)->gameObject() : nullptr;
    progression::SetLayer(engine::Object::Instantiate(original, cont), layer, children);
    if (old != nullptr) engine::Object::Destroy(old);
}

// Name and value share one colour, and the green arrow, a child of the value text, shows only for
// a better stat.
void StatRow(engine::GameObject* row, const std::string& value, bool better) {
    engine::GameObject* valueText = Child(row, "Text_value");
    SetLabel(valueText, value);
    for (engine::GameObject* label : {valueText, Child(row, "Text_name")})
        if (label != nullptr)
            if (auto* g = label->GetComponent<engine::Graphic>()) g->color = better ? Better : engine::Color::white();
    SetActive(Child(valueText, "Arrow_green"), better);
}
}  // namespace

// Turns the number at the end of a sprite name, counted from 1, into an index. With four pictures
// "Back_icon_3" gives 2, while "Back_icon_9" or a name without the prefix gives 0. An empty list
// also gives 0, so the caller must check for that before indexing.
std::size_t FillBoxWindowsNew::BackgroundIndex(std::string_view spriteName, std::size_t count) {
    constexpr std::string_view prefix = "Back_icon_";
    if (spriteName.rfind(prefix, 0) != 0) return 0;
    const std::optional<int> n = progression::ParseWholeNumber(spriteName.substr(prefix.size()));
    // The test for less than 1 has to precede the cast, which would turn a negative number into a
    // huge one.
    if (!n || *n < 1 || static_cast<std::size_t>(*n) > count) return 0;
    return static_cast<std::size_t>(*n - 1);
}

void FillBoxWindowsNew::Awake() {
    _gc = GameController::gameController;
    _canvasGroop = gameObject()->GetComponent<engine::CanvasGroup>();
    _anim = gameObject()->GetComponent<engine::Animator>();
    // Both pages and both previews start hidden, because SetSkin and SetRifle switch on just their
    // own.
    for (engine::GameObject* o : {_heroPage.get(), _rifflePage.get(), _heroForCamera.get(), _riffleForCamera.get()})
        SetActive(o, false);
    _playCancelType = PlayCancelTypeEnum::HIDE;
    LoadAllInfo();
}

void FillBoxWindowsNew::LoadAllInfo() {
    GameController* gc = _gc.get();
    if (gc == nullptr) {
        engine::Log::Error("FillBoxWindowsNew: no level controller; the window shows nothing");
        return;
    }
    QueueEquipsData& queue = Queue(*gc);
    // An empty queue is refilled with the next rifle, so the window has something to offer.
    if (queue.IsEmpty()) {
        // Ids run from 1 to 12 and wrap: after 4 comes 5, after 12 comes 1.
        const int id = queue.LastRiffleID + 1 > 12 ? 1 : queue.LastRiffleID + 1;
        // Raised before Add, so the new entry carries the new number.
        queue.IdForCircleRiffle += 1;
        // The offered level is 80 percent of the current one, rounded to the nearest whole number:
        // level 13 gives 10.4 and so 10, level 7 gives 5.6 and so 6.
        const int level = static_cast<int>(std::nearbyint(static_cast<float>(gc->CurrLevel()) * 0.8f));
        queue.Add(id, Equip::GUN, level, queue.IdForCircleRiffle);
    }
    const DailyRewardManager* daily = DailyRewardManager::Instance();
    // The daily reward goes before the queue. The queue's head is neither shown nor removed,
    // though an empty queue has been refilled by now.
    if (daily != nullptr && daily->ShowPopapRewardHero) {
        _shown = EquipForQueue(StaticSetting::HERO_FOR_DAILY_REWARD, Equip::SKIN, 1, 0);
        SetSkin(*_shown);
        engine::GameObject* claim = Child(_btnForAds, "CLAIM_Btn");
        SetActive(claim, false);
        SetActive(Child(_btnForAds, "FREE_Btn"), true);
        SetActive(_btnCancel.get(), false);
        // The claim and cancel buttons are moved under an object that is then switched off. They
        // hang below an inactive parent whatever their own active flags say.
        engine::GameObject* garbage = engine::GameObject::Create("garbage");
        garbage->transform()->SetParent(transform(), false);
        if (claim != nullptr) claim->transform()->SetParent(garbage->transform(), false);
        if (_btnCancel) _btnCancel->transform()->SetParent(garbage->transform(), false);
        garbage->SetActive(false);
        if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) {
            // The window gets its own sorting order instead of the one inherited from the parent
            // canvas.
            canvas->overrideSorting = true;
            canvas->sortingOrder = 120;
        }
        return;
    }
    const EquipForQueue* head = queue.GetIndex(0);
    if (head == nullptr) return;
    // A copy is kept, so what the window shows does not depend on later changes to the queue.
    _shown = *head;
    if (head->EquipType == Equip::GUN)
        SetRifle(*_shown);
    else
        SetSkin(*_shown);
}

void FillBoxWindowsNew::SetSkin(const EquipForQueue& item) {
    // The asset is checked before anything on the page is touched, so an unknown id leaves the
    // page hidden and not half filled.
    ScriptableHeroSkinParams* asset = StaticSetting::GetHeroDataScriptable(item.Id);
    if (asset == nullptr) {
        engine::Log::Error("FillBoxWindowsNew: no skin asset " + std::to_string(item.Id));
        return;
    }
    SetLabel(Child(_heroPage, "Text_name"), asset->HeroName);
    SetLabel(Child(_heroPage, "health/Text_value"), std::to_string(asset->StartHP));
    if (const MeshConteiner* meshes = MeshConteiner::meshCont.get();
        meshes != nullptr && !meshes->BackgroundImageForRiffle.empty() && _backGroundColor)
        _backGroundColor->sprite = meshes->BackgroundImageForRiffle[BackgroundIndex(
            asset->BackColor ? std::string_view(asset->BackColor->name()) : std::string_view(),
            meshes->BackgroundImageForRiffle.size())];
    // A skin with fewer perks than the page has rows leaves no empty rows showing.
    if (engine::GameObject* perks = Child(_heroPage, "perks"))
        for (engine::Transform* row : perks->transform()->children()) row->gameObject()->SetActive(false);
    // Rows are numbered from 1 in the scene, so perk 0 fills "Fill_perk_1". Each row used is
    // switched on again after all were hidden above.
    for (std::size_t i = 0; i < asset->Perks.size(); ++i) {
        SetActive(Child(_heroPage, "perks/Fill_perk_" + std::to_string(i + 1)), true);
        engine::GameObject* back = Child(_heroPage, "perks/Fill_perk_" + std::to_string(i + 1) + "/bck");
        const PerkData& perk = asset->Perks[i];
        SetLabel(Child(back, "Text_name"), perk.Name);
        SetLabel(Child(back, "Text_value"), StaticSetting::GetValueAndProcent(perk));
        if (engine::GameObject* image = Child(back, "Image"))
            if (auto* img = image->GetComponent<engine::Image>()) img->sprite = perk.Icon;
    }
    SetActive(_riffleForCamera.get(), false);
    SetActive(_heroForCamera.get(), true);
    SetActive(_heroPage.get(), true);
    ReplaceModel(_hatsCont.get(), asset->Hat.get(), PreviewLayer, false);
    if (engine::SkinnedMeshRenderer* cloth = _clothMesh.get()) {
        std::vector<engine::Material*> materials = cloth->materials();
        // The hero texture belongs to the second material, so a mesh with fewer than two is left
        // as it is.
        if (materials.size() > 1 && materials[1] != nullptr)
            materials[1]->SetTexture("_MainTex", asset->TextureHero.get());
    }
}

// Shows the offered rifle's stats and marks those that beat the rifle in use, so both sets of
// numbers are needed before any row is filled.
void FillBoxWindowsNew::SetRifle(const EquipForQueue& item) {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    const int currentId = gc->CurrSkinRiffle();
    // The rifle's own id serves as its look until a record in the save supplies the stored one.
    int currentLook = currentId;
    if (const auto& rifles = gc->GetSave().HeroRifflesData)
        for (const HeroRiffleData& r : *rifles)
            if (r.Id == currentId) currentLook = r.GetIdCurcle();
    ScriptableHeroRiffleParams* current = StaticSetting::GetGunDataScriptable(currentId);
    struct Stats {
        int damage = 0, crit = 0, bullets = 0;
        float stable = 0;
    };
    // Stays at zero when the current rifle has no asset, in which case every positive stat of the
    // offer counts as better.
    Stats now;
    if (current != nullptr)
        now = {current->GetDamage(currentLook), current->GetCrit(currentLook), current->GetBullet(currentLook),
               current->GetStability(currentLook)};
    // The one-entry asset cache serves the last id asked for: read the current rifle first.
    ScriptableHeroRiffleParams* asset = StaticSetting::GetGunDataScriptable(item.Id);
    if (asset == nullptr) {
        engine::Log::Error("FillBoxWindowsNew: no rifle asset " + std::to_string(item.Id));
        return;
    }
    // The offer is measured with the look stored in its queue entry, the same value that is
    // written to the save when it is granted.
    const Stats next{asset->GetDamage(item.IdCurcle), asset->GetCrit(item.IdCurcle), asset->GetBullet(item.IdCurcle),
                     asset->GetStability(item.IdCurcle)};
    SetLabel(Child(_rifflePage, "Text_lvl"),
             "<voffset=0.16em><size=70%>level </size></voffset>" + std::to_string(item.Level));
    char stable[32];
    // Two decimals are always shown, so 0.5 reads "0.50". A decimal comma from the locale is
    // turned into a point below.
    std::snprintf(stable, sizeof stable, "%.2f", static_cast<double>(next.stable));
    std::string stableText = stable;
    for (char& ch : stableText)
        if (ch == ',') ch = '.';
    // The comparison is strict: 40 against 40 stays white and shows no arrow.
    StatRow(Child(_rifflePage, "damage"), std::to_string(next.damage), next.damage > now.damage);
    StatRow(Child(_rifflePage, "critical"), std::to_string(next.crit) + "%", next.crit > now.crit);
    StatRow(Child(_rifflePage, "stable"), stableText, next.stable > now.stable);
    StatRow(Child(_rifflePage, "bullets"), std::to_string(next.bullets), next.bullets > now.bullets);
    if (_backGroundColor) _backGroundColor->sprite = StaticSetting::GetBackgroundColorForRiffleOnLevel(item.Level);
    SetActive(_riffleForCamera.get(), true);
    SetActive(_rifflePage.get(), true);
    SetActive(_heroForCamera.get(), false);
    ReplaceModel(_riffleForCamera.get(), asset->Gun.get(), PreviewLayer, true);
}

// Takes the item off the queue, unlocks and equips it, reports it and starts the closing clip. It
// works both for the item on show and for one cancelled shortly before.
void FillBoxWindowsNew::BundleForAdsComplited() {
    GameController* gc = _gc.get();
    // One item per window: a second reward (an ad finished during the closing clip) grants nothing.
    if (gc == nullptr || _granted) return;
    QueueEquipsData& queue = Queue(*gc);
    EquipForQueue item;
    // After a cancel the item may have gone to the back of the queue, so it is removed by id and
    // type. Removing the head would take the next offer instead.
    if (_forLastChance) {
        item = *_forLastChance;
        queue.RemoveFromId(item.Id, item.EquipType);
    } else {
        const EquipForQueue* head = queue.GetIndex(0);
        // Leaves before _granted is set, so an empty queue does not use up the window's single
        // reward.
        if (head == nullptr) return;
        // Copied before the removal, because head points into the queue that is about to change.
        item = *head;
        queue.RemoveFromIndex(0);
    }
    _granted = true;
    SetActive(_btnForAds.get(), false);
    SetActive(_btnCancel.get(), false);
    if (item.EquipType == Equip::GUN) {
        // A rifle takes over the level and look of the queue entry, and a level already stored is
        // overwritten.
        if (auto& rifles = gc->GetSave().HeroRifflesData)
            for (HeroRiffleData& r : *rifles)
                if (r.Id == item.Id) {
                    r.Open = true;
                    r.Level = item.Level;
                    r.SetIdCurcle(item.IdCurcle);
                }
        gc->SetSkinRiffle(item.Id);
        GameController::SetWeaponBoostUpgrade();
    } else {
        if (auto& skins = gc->GetSave().HeroSkinsData)
            for (HeroSkinData& s : *skins)
                if (s.Id == item.Id) {
                    s.Open = true;
                    // A skin starts at level 1 whatever level the queue entry holds.
                    s.Level = 1;
                }
        gc->SetSkinPers(item.Id);
    }
    const std::string kind = KindText(item.EquipType);
    const std::string id = std::to_string(item.Id);
    // The item is passed explicitly, since it has left the queue and the head may now be a
    // different one.
    StaticSetting::SendEventFreeBundleWindows("claim", &item);
    StaticSetting::SendEventSkinUnlock(kind, id, "bundle");
    StaticSetting::SendEventSkinUse(kind, id);
    if (engine::Animator* anim = _anim.get()) {
        // StartShowAds may have stopped the animator, and at speed 0 the closing clip would never
        // advance.
        anim->speed = 1;
        anim->Play("Filbox_window_new_Out", -1, 0);
    } else {
        // Without an animator no clip can report its end, so the handler is called directly and
        // the window still closes.
        OnAnimationEndForAdsComplited();
    }
}

// Grants the fixed daily skin without touching the queue, so the queued offer waits for the next
// window. It shares _granted with the ad reward, so only one of the two can succeed.
void FillBoxWindowsNew::FreeBandleForDailyReward() {
    GameController* gc = _gc.get();
    if (gc == nullptr || _granted) return;
    _granted = true;
    SetActive(_btnForAds.get(), false);
    constexpr int skin = StaticSetting::HERO_FOR_DAILY_REWARD;
    if (auto& skins = gc->GetSave().HeroSkinsData)
        for (HeroSkinData& s : *skins)
            if (s.Id == skin) {
                s.Open = true;
                s.Level = 1;
            }
    gc->SetSkinPers(skin);
    gc->OpenFace(0);
    const EquipForQueue item(skin, Equip::SKIN, 1, 0);
    StaticSetting::SendEventFreeBundleWindows("claim", &item);
    StaticSetting::SendEventSkinUnlock("skin", std::to_string(skin), "dailyReward");
    StaticSetting::SendEventSkinUse("skin", std::to_string(skin));
    // Cleared so that the next window shows the queue again and not this skin.
    if (DailyRewardManager* manager = DailyRewardManager::Instance()) manager->ShowPopapRewardHero = false;
    // Must be set before the closing starts, because Close reads it to decide whether to unblock
    // the main screen's button.
    _isDailyRewardWindows = true;
    if (engine::Animator* anim = _anim.get()) {
        anim->speed = 1;
        anim->Play("Filbox_window_new_Out", -1, 0);
    } else {
        OnAnimationEndForAdsComplited();
    }
}

// Keeps the refused item for a last chance, moves the queue on, saves, and then fades out or plays
// a refusal clip.
void FillBoxWindowsNew::CancelBandle() {
    GameController* gc = _gc.get();
    // A filled _forLastChance also means that a cancel has already happened, so a second press
    // cannot move the queue twice.
    if (gc == nullptr || _granted || _forLastChance) return;
    QueueEquipsData& queue = Queue(*gc);
    // Sent before the queue moves and before isReloadUpdateBundle flips, so that the event names
    // the item and upgrade that were on show.
    StaticSetting::SendEventFreeBundleWindows("close", queue.GetIndex(0));
    if (const EquipForQueue* head = queue.GetIndex(0)) {
        _forLastChance = *head;
        // This copy outlives the removal below, after which head must no longer be used.
        const EquipForQueue moved = *head;
        const std::size_t size = queue.Queue->size();
        if (size > 1) {
            queue.RemoveFromIndex(0);
            // The refused item goes to the back, so A, B, C becomes B, C, A. Its look number
            // restarts at 0 there, while _forLastChance keeps the original one.
            queue.Queue->push_back(EquipForQueue(moved.Id, moved.EquipType, moved.Level, 0));
        } else if (moved.EquipType == Equip::GUN) {
            bool owned = false;
            if (const auto& rifles = gc->GetSave().HeroRifflesData)
                for (const HeroRiffleData& r : *rifles) owned = owned || (r.Id == moved.Id && r.Open);
            // A lone rifle that is already open is dropped, which empties the queue and makes the
            // next LoadAllInfo add a new rifle. A lone rifle not yet open, or a lone skin, stays
            // and is offered again.
            if (owned) queue.RemoveFromIndex(0);
        }
    }
    // Switches the upgrade between reload and aim for the next offer. The save follows, so it
    // covers the new queue order as well.
    gc->isReloadUpdateBundle = !gc->isReloadUpdateBundle;
    gc->saveGame();
    // With the developer menu on, the console picks the closing style; any value other than 1 to 3
    // leaves the current one.
    if (StaticSetting::DevMenuEnable) {
        switch (DevelopConsole::TypeAnimFillBox()) {
            case 1:
                _playCancelType = PlayCancelTypeEnum::HIDE;
                break;
            case 2:
                _playCancelType = PlayCancelTypeEnum::FIRE;
                break;
            case 3:
                _playCancelType = PlayCancelTypeEnum::LAST_CHANCE;
                break;
            default:
                break;
        }
    }
    // HIDE withdraws both buttons and fades. The other two styles leave the ad button in place, so
    // a reward can still arrive and use _forLastChance.
    if (_playCancelType == PlayCancelTypeEnum::HIDE) {
        SetActive(_btnCancel.get(), false);
        SetActive(_btnForAds.get(), false);
        StartCoroutine(FadeOutAndClose());
        return;
    }
    if (_btnCancel) {
        // Hidden first, so the button is gone from view whenever its destruction takes effect.
        _btnCancel->SetActive(false);
        engine::Object::Destroy(_btnCancel.get());
    }
    if (engine::Animator* anim = _anim.get()) {
        anim->speed = 1;
        anim->Play(_playCancelType == PlayCancelTypeEnum::FIRE ? "Filbox_window_new_No1" : "Filbox_window_new_No2", -1,
                   0);
    }
}

engine::Routine FillBoxWindowsNew::FadeOutAndClose() {
    constexpr float duration = 0.4f;
    // The fade starts from the present opacity, so a window that is already half transparent does
    // not flash up.
    const float from = _canvasGroop ? _canvasGroop->alpha : 1.0f;
    for (float t = 0; t < duration;) {
        co_await engine::NextFrame{};
        // Unscaled time keeps the fade running when the game's time scale is zero.
        t += engine::Time::unscaledDeltaTime();
        // The group is fetched anew after each wait, as it may be gone by then. At t = 0.1 the
        // factor is 0.75, and max stops the last frame from going below zero.
        if (engine::CanvasGroup* g = _canvasGroop.get()) g->alpha = from * std::max(0.0f, 1 - t / duration);
    }
    Close();
}

// Freezes the last-chance clip while an ad is on screen, so the offer cannot run out meanwhile.
// Other styles keep playing.
void FillBoxWindowsNew::StartShowAds() {
    if (_playCancelType == PlayCancelTypeEnum::LAST_CHANCE)
        if (engine::Animator* anim = _anim.get()) anim->speed = 0;
}

// Undoes StartShowAds when the ad brings no reward. After a reward, BundleForAdsComplited restores
// the speed itself.
void FillBoxWindowsNew::OnCancelAds() {
    if (_playCancelType == PlayCancelTypeEnum::LAST_CHANCE)
        if (engine::Animator* anim = _anim.get()) anim->speed = 1;
}

void FillBoxWindowsNew::Close() {
    // Both the fade and the end of a clip lead here, and the second arrival must do nothing.
    if (_closing) return;
    _closing = true;
    if (!_isDailyRewardWindows)
        if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get()) ui->UnblockButtonFilledConteyner();
    // Switched off before it is destroyed, so the window disappears without waiting for the
    // destruction.
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

void FillBoxWindowsNew::OnAnimationEndForAdsComplited() { Close(); }

// Drops any other closing style, so a following CancelBandle fades the window out unless the
// developer console overrides it.
void FillBoxWindowsNew::SetPlayCanselType() { _playCancelType = PlayCancelTypeEnum::HIDE; }

// Fields and methods are registered under these strings, so renaming a member in C++ must leave
// its string as it is, or whatever refers to it by name loses it.
void FillBoxWindowsNew::Bind(engine::ClassInfo<FillBoxWindowsNew>& c) {
    c.Field("_heroPage", &FillBoxWindowsNew::_heroPage);
    c.Field("_rifflePage", &FillBoxWindowsNew::_rifflePage);
    c.Field("_heroForCamera", &FillBoxWindowsNew::_heroForCamera);
    c.Field("_riffleForCamera", &FillBoxWindowsNew::_riffleForCamera);
    c.Field("_btnCancel", &FillBoxWindowsNew::_btnCancel);
    c.Field("_btnForAds", &FillBoxWindowsNew::_btnForAds);
    c.Field("_hatsCont", &FillBoxWindowsNew::_hatsCont);
    c.Field("_clothMesh", &FillBoxWindowsNew::_clothMesh);
    c.Field("_backGroundColor", &FillBoxWindowsNew::_backGroundColor);
    c.Method("LoadAllInfo", &FillBoxWindowsNew::LoadAllInfo);
    c.Method("CancelBandle", &FillBoxWindowsNew::CancelBandle);
    c.Method("BundleForAdsComplited", &FillBoxWindowsNew::BundleForAdsComplited);
    c.Method("FreeBandleForDailyReward", &FillBoxWindowsNew::FreeBandleForDailyReward);
    c.Method("StartShowAds", &FillBoxWindowsNew::StartShowAds);
    c.Method("OnCancelAds", &FillBoxWindowsNew::OnCancelAds);
    c.Method("OnAnimationEndForAdsComplited", &FillBoxWindowsNew::OnAnimationEndForAdsComplited);
    c.Method("SetPlayCanselType", &FillBoxWindowsNew::SetPlayCanselType);
}
