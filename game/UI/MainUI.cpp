/*
 * Drives the level's main canvas: the lobby, the HUD during play, the windows opened over both,
 * and the win and lose results. Awake finds child objects by path and registers the canvas in
 * EntitiesLocator; Start then fills the labels that depend on them. Many windows are created on
 * first use and set the controller's pause flag, and queued popups also hold a place in
 * AnyWindowsIsOpenQueue. After a win, control runs from winUI through FillWinWindow to a claim,
 * which flies the rewards, adds them to the balance, saves and moves on. Handlers that run later
 * hold a Ref to the canvas and test it before use.
 */
#include "game/UI/MainUI.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/math/Mathf.h"
#include "game/UI/AimUI.h"
#include "game/UI/ArrowUISniperMod.h"
#include "game/UI/ArrowsUI.h"
#include "game/UI/CanvasMainFooter.h"
#include "game/UI/FooterBtnController.h"
#include "game/UI/HitBarUI.h"
#include "game/UI/PrefabWindowsUiConteyner.h"
#include "game/UI/UIResourceParticlesFx.h"
#include "game/UI/VictoryUI.h"
#include "game/UI/VictoryWindowReward.h"
#include "game/UI/tweens/TweenAlpha.h"
#include "game/UI/tweens/TweenTransforms.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/BiomSetting.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MaxAds.h"
#include "game/foundation/MyDebug.h"
#include "game/foundation/NumberFormattingUtils.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/Leaderboard/LeaderBoard.h"
#include "game/progression/Leaderboard/LeaderboardPopUp.h"
#include "game/progression/Leaderboard/LeagueController.h"
#include "game/progression/NewShop/NewShopControllet.h"
#include "game/progression/UiLookup.h"
#include "game/progression/UpdateUI.h"
#include "game/progression/dailyReward/BackPackUI.h"
#include "game/progression/dailyReward/DailyRewardManager.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"

ENGINE_REGISTER_CLASS(MainUI)

namespace {
using GameTypes = GameController::GameTypes;

using progression::Child;
using progression::SetActive;
using progression::SetLabel;
// Switches only the Image component, so the object and its children stay active. A null object or
// one without an Image is left alone.
void EnableImage(engine::GameObject* object, bool enabled) {
    if (object == nullptr) return;
    if (auto* image = object->GetComponent<engine::Image>()) image->setEnabled(enabled);
}
// A null controller counts as not being a curve level, so callers that go on to use the controller
// must still test it themselves.
bool IsSlowBullet(const GameController* gc) { return gc != nullptr && gc->gameType == GameTypes::SlowBullet; }
/// Shows a window from alpha 0; its own fade tween brings it up (without one it shows at once).
void FadeIn(engine::GameObject* window) {
    if (window == nullptr) return;
    auto* group = window->GetComponent<engine::CanvasGroup>();
    auto* fade = window->GetComponent<TweenAlpha>();
    // Alpha is cleared only when a fade will raise it again; a window with a CanvasGroup but no
    // TweenAlpha would otherwise stay invisible.
    if (group != nullptr && fade != nullptr) group->alpha = 0;
    window->SetActive(true);
    if (fade != nullptr) fade->Begin();
}
}  // namespace

UIResourceParticlesFx* MainUI::ParticlesFx() const { return particlesFx.get(); }

// ----- creation and scene start -----

void MainUI::Awake() {
    _gc = GameController::gameController;
    // Other components, LoseEscapeBtnBridge among them, find this canvas through the locator.
    EntitiesLocator::Instance()->mainUI = this;
    GameController* gc = _gc.get();
    engine::GameObject* canvas = gameObject();

    // The paths below follow the scene's hierarchy. Renaming or moving one of these objects leaves
    // its reference empty, and the methods that use it then skip their update without a message.
    if (reloadBar) _reloadAnim = reloadBar->GetComponent<engine::Animator>();
    if (engine::GameObject* b1 = Child(scope, "Bullets_cont/b1"))
        _reloadTrans = b1->GetComponent<engine::RectTransform>();
    if (engine::GameObject* contract = Child(canvas, "WANTED_window/LEVELS_window/Contract_text_mesh"))
        _contractText = contract->GetComponent<engine::Text>();
    if (engine::GameObject* bandits = Child(shotWindows, "Targets_icons/Bandits_icon/Bandits_num"))
        _banditCountText = bandits->GetComponent<engine::Text>();
    if (engine::GameObject* money = Child(canvas, "MONEY_count/Money_count_Text"))
        _moneyText = money->GetComponent<engine::Text>();
    if (engine::GameObject* gold = Child(canvas, "MONEY_2_count/Money_count_Text"))
        _moneyGoldText = gold->GetComponent<engine::Text>();

    // The level bar and the upgrade badge are looked up only outside curve levels. In curve levels
    // both references stay empty, and the code that uses them passes them over.
    if (!IsSlowBullet(gc)) {
        _levelBar = Child(winWindows, "Down_X/Free/Levels_bar/Bullets_yellow");
        _attention_update = Child(canvas, "Buttons/LeftButtons/Button_updata/Attention_shop");
        // Hides the badge's parent, Button_updata, and not just the badge: up to level 5 the whole
        // button goes, from level 6 on it keeps the scene's state.
        if (_attention_update && gc != nullptr && gc->CurrLevel() <= 5)
            _attention_update->transform()->parent()->gameObject()->SetActive(false);
    }
    SetActive(reloadBar.get(), false);

    SetMatch();
    // The match is set now and again one second later, so an answer from isTable() that changes
    // within that second is still picked up.
    StartCoroutine([](MainUI* self) -> engine::Routine {
        co_await engine::WaitForSeconds(1);
        self->SetMatch();
    }(this));

    // These three modes switch the main aim on from the start; in the others it keeps the scene's
    // state.
    if (gc != nullptr &&
        (gc->gameType == GameTypes::Gatling || gc->gameType == GameTypes::Cannon || gc->gameType == GameTypes::Pistol))
        if (AimUI* aim = mainAim.get()) aim->gameObject()->SetActive(true);

    SetActive(Child(canvas, "Upgrades"), false);
    // Gold stays visible only when both conditions hold: the level has reached
    // EnableDropGoldOnLevel and gold upgrades are on.
    if (gc != nullptr && (gc->CurrLevel() < StaticSetting::EnableDropGoldOnLevel || !gc->GoldUpgradesOn()))
        SetActive(moneyGoldContainer.get(), false);

    CheckShopAttendens();
    CheckAttapmtUpdate();

    if (!IsSlowBullet(gc))
        if (engine::GameObject* arcade = Child(canvas, "Button_arcade")) {
            // The listeners are dropped as well as the object being hidden, so bringing this
            // button back also needs a new listener.
            if (auto* button = arcade->GetComponent<engine::Button>()) button->onClick = {};
            arcade->SetActive(false);
        }
    // The league joins the lobby from level LeaderBoardShowLevel on.
    if (gc != nullptr && !IsSlowBullet(gc) && gc->CurrLevel() >= StaticSetting::LeaderBoardShowLevel) {
        if (LeagueController* league = LeagueController::Instance()) {
            // Init runs before the season check, whose answer decides whether the season-end popup
            // is requested.
            league->Init();
            if (league->CheckIfSeasonEnds()) OpenLeaderBoardPopUp();
            // The flag is set and written out the first time only, so later scene starts skip this
            // extra save.
            if (!gc->GetSave().LobbyBtnLeaderBoardPlayFirstAnimation) {
                gc->GetSave().LobbyBtnLeaderBoardPlayFirstAnimation = true;
                gc->saveGame();
            }
        }
    }
}

void MainUI::SetMatch() {
    // The match goes fully to one end, 1 or 0, never to a blend of the two. A canvas without a
    // scaler is left as it is.
    if (auto* scaler = GetComponent<engine::CanvasScaler>())
        scaler->matchWidthOrHeight = StaticSetting::isTable() ? 1 : 0;
}

// Uses the references that Awake found, so it must run after it. The ad service is stored here;
// several methods fall back to the locator while _ads is still empty.
void MainUI::Start() {
    _ads = EntitiesLocator::Instance()->maxAds;
    GameController* gc = _gc.get();
    if (engine::Text* contract = _contractText.get(); contract != nullptr && gc != nullptr) {
        if (IsSlowBullet(gc)) {
            const auto& missions = gc->GetSave().CurveBulletDataChalange;
            // The first mission in the save gives the curve level, and a missing or empty list
            // counts as 0. The number is kept because SendResultWindow reports it after the win.
            _curveCurrentLevel = missions && !missions->empty() ? missions->front().LevelChalange : 0;
            contract->text =
                "<color=#A68463>Contract </color><color=#FF7062>" + std::to_string(_curveCurrentLevel) + "</color>";
        } else {
            contract->text = "CONTRACT " + std::to_string(gc->CurrLevel());
        }
    }
    setMoneyUI();
    StartCoroutine(ClaimButtonPoll());

    // The daily button needs its service and a window to open; without either it stays hidden.
    DailyRewardManager* daily = DailyRewardManager::Instance();
    // The template load stands last, so it is attempted only after the other tests pass, and its
    // result serves purely as a yes or no.
    if (gc != nullptr && !IsSlowBullet(gc) && daily != nullptr && daily->CanShowBtnLobby(gc->CurrLevel()) &&
        engine::Resources::Load<engine::GameObject>("prebaf/UI/DAYLY_REW_Canvas"))
        ShowOrHideDailyRewardBtn(true);
    else
        SetActive(Child(gameObject(), "Buttons/LeftButtons/Button_dailyRew"), false);

    if (gc != nullptr && !IsSlowBullet(gc)) {
        // Adds up friends, shelters and the civilians marked ItsDefence. One friend, two shelters
        // and one such civilian give 4, so the friends' health panel stays; a sum of 0 hides it.
        int protect = static_cast<int>(gc->AllFriends().size());
        if (gc->AllShelters()) protect += static_cast<int>(gc->AllShelters()->size());
        protect += DefenceCivilians();
        if (protect == 0) {
            SetActive(Child(shotWindows, "Health_friends"), false);
        } else if (engine::GameObject* bullets = Child(scope, "Bullets_cont")) {
            // The bullet row moves only when the friends' health panel stays. The position is read
            // first so that x and z are kept and only y changes.
            engine::Vector3 at = bullets->transform()->localPosition();
            at.y = -175;
            bullets->transform()->setLocalPosition(at);
        }
    }
}

// ----- lobby and HUD -----

void MainUI::HideAndShowAllElementOnStartLevel() {
    // A lobby part that must vanish when play starts belongs in this list. The skip button is
    // handled apart, because its components are switched as well as its object.
    for (const char* name : {"WANTED_window", "Buttons", "RightButtons", "Button_exit", "Button_arcade", "Upgrades",
                             "MONEY_count", "MONEY_2_count", "Button_updata"})
        SetActive(Child(gameObject(), name), false);
    hideSkipBtn();
    // The footer is a canvas of its own, not a child of this one; curve levels have none.
    if (IsSlowBullet(_gc.get())) return;
    if (FooterBtnController* footer = EntitiesLocator::Instance()->footerController.get())
        if (CanvasMainFooter* view = footer->FooterView()) view->Hide();
}

// Writes both balances at once, without counting. A MoneyCounter that is still running overwrites
// the money label again on its next frame.
void MainUI::setMoneyUI() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    if (engine::Text* money = _moneyText.get()) money->text = NumberFormattingUtils::FormatToRoundString(gc->Money());
    if (engine::Text* gold = _moneyGoldText.get())
        gold->text = NumberFormattingUtils::FormatToRoundString(gc->MoneyGold());
}

// To be called after the sum has left the balance: the count starts at Money() + count and runs
// down. With 700 left after spending 300, the label goes from 1000 to 700.
void MainUI::spendMoneyUI(int count) {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    PopCoin();
    // Two counters would write different values to the same label in turn, so a running one is
    // stopped before the next starts.
    StopCoroutine(_moneyCounter);
    _moneyCounter = StartCoroutine(MoneyCounter(gc->Money() + count, -count));
}

// The mirror case, to be called after the gift was added: with 500 held after a gift of 200, the
// count starts at 300 and rises to 500.
void MainUI::setMoneyGiftAds(int count) {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    PopCoin();
    StopCoroutine(_moneyCounter);
    _moneyCounter = StartCoroutine(MoneyCounter(gc->Money() - count, count));
}

// Spreads the change over 60 frames, so its length in seconds depends on the frame rate. A change
// of -300 moves the label by -5 a frame.
engine::Routine MainUI::MoneyCounter(int from, int change) {
    GameController* gc = _gc.get();
    // The cap is the balance plus the size of the change. After spending 300 with 700 left it is
    // 1000, exactly where the count starts, so the first steps are not cut off.
    const float upper = static_cast<float>(gc->Money() + std::abs(change));
    float value = static_cast<float>(from);
    const float step = static_cast<float>(change) / 60.0f;
    for (int frame = 0; frame < 60; ++frame) {
        // std::clamp requires a lower bound that is not above the upper one, so the upper bound is
        // itself held at 0 or more.
        value = std::clamp(value + step, 0.0f, std::max(0.0f, upper));  // upper: Money + count
        if (engine::Text* money = _moneyText.get()) money->text = NumberFormattingUtils::FormatToRoundString(value);
        co_await engine::NextFrame{};
    }
    // The last write takes the balance itself, which removes the rounding left by 60 float steps
    // and picks up changes made during the count. The controller is tested again because frames
    // have passed.
    if (engine::Text* money = _moneyText.get(); money != nullptr && _gc)
        money->text = NumberFormattingUtils::FormatToRoundString(gc->Money());
}

// The shown count is held between 0 and the total, so 6 kills out of 5 read "5/5".
void MainUI::setEnemyTextUI(int enemyInLevel, int killEnemyCount) {
    if (engine::Text* text = _banditCountText.get())
        text->text = std::to_string(std::clamp(killEnemyCount, 0, std::max(0, enemyInLevel))) + "/" +
                     std::to_string(enemyInLevel);
    // The tick tests the raw count, not the clamped one, so it appears on the call where both
    // numbers are equal. Nothing here hides it again.
    if (killEnemyCount == enemyInLevel) EnableImage(Child(shotWindows, "Targets_icons/Bandits_icon/Done_2"), true);
}

void MainUI::setTargetDeadUI() { EnableImage(Child(shotWindows, "Targets_icons/Target_icon/Done_1"), true); }

void MainUI::setBossUi() {
    SetActive(Child(gameObject(), "WANTED_window/WANTED/Boss"), true);
    SetActive(Child(shotWindows, "Targets_icons/Target_icon/Boss"), true);
    // The static controller is the fallback while _gc is still empty, as it is before Awake. The
    // mark set here later makes SendResultWindow report the level type as boss.
    if (GameController* gc = _gc ? _gc.get() : GameController::gameController.get()) gc->IsBoss() = true;
}

// Switches the object together with its Image, Button and label components, so a component that
// was disabled on its own also comes back when the button is shown. The label may be a Text or a
// RichText.
void MainUI::SetSkipBtn(bool shown) {
    engine::GameObject* skip = Child(gameObject(), "SkipLevel");
    if (skip == nullptr) return;
    skip->SetActive(shown);
    EnableImage(skip, shown);
    if (auto* button = skip->GetComponent<engine::Button>()) button->setEnabled(shown);
    if (engine::GameObject* text = Child(skip, "Text")) {
        if (auto* label = text->GetComponent<engine::Text>()) label->setEnabled(shown);
        if (auto* label = text->GetComponent<engine::RichText>()) label->setEnabled(shown);
    }
}

void MainUI::showSkipBtn() { SetSkipBtn(true); }

void MainUI::hideSkipBtn() { SetSkipBtn(false); }

void MainUI::btnSkipLevelStart() {
    SetActive(ShopButton.get(), false);
    // As in Awake, the badge's parent is the button itself, so the button goes and not only its
    // badge.
    if (_attention_update) SetActive(_attention_update->transform()->parent()->gameObject(), false);
    if (MaxAds* ads = _ads ? _ads.get() : EntitiesLocator::Instance()->maxAds.get()) ads->showAdsSkipLevel();
}

// The meaning of num depends on the mode. In Bonus levels it is the index of the bullet icon to
// hide, and an index outside the list does nothing. Elsewhere it is an amount drawn as a bar 60
// units wide per bullet, so 5 gives 300.
void MainUI::setAmoUI(int num) {
    GameController* gc = _gc.get();
    if (gc != nullptr && gc->gameType == GameTypes::Bonus) {
        // The sign is tested before the cast, since a negative number cast to size_t would become
        // a huge index.
        if (num >= 0 && static_cast<std::size_t>(num) < _bulletCont.size())
            SetActive(_bulletCont[static_cast<std::size_t>(num)].get(), false);
        return;
    }
    if (engine::RectTransform* bar = _reloadTrans.get()) bar->setSizeDelta({static_cast<float>(num) * 60.0f, 85});
}

void MainUI::reloadAmoUi() {
    GameController* gc = _gc.get();
    // Without a controller the level is treated as Sniper, so the bar is still refilled. Gatling
    // and Cannon leave the display untouched.
    const GameTypes type = gc != nullptr ? gc->gameType : GameTypes::Sniper;
    if (type == GameTypes::Gatling || type == GameTypes::Cannon) return;
    if (type == GameTypes::Bonus) {
        for (const auto& bullet : _bulletCont) SetActive(bullet.get(), true);
        return;
    }
    // Uses the same 60 units per bullet as setAmoUI, and the two must stay equal: a magazine of 12
    // gives a width of 720.
    if (engine::RectTransform* bar = _reloadTrans.get())
        bar->setSizeDelta({static_cast<float>(HeroAmmoAmount()) * 60.0f, 85});
}

// The animation runs at the hero's own reload speed, whereas the pistols use a fixed 1.
void MainUI::enableReloadBar() { ShowReloadBar(HeroReloadSpeed()); }

void MainUI::enableReloadBarPistols() { ShowReloadBar(1); }

void MainUI::ShowReloadBar(float speed) {
    // The animator sits on the bar itself, so the bar is made active before the animation is
    // started.
    SetActive(reloadBar.get(), true);
    if (engine::Animator* anim = _reloadAnim.get()) {
        anim->SetFloat("speed", speed);
        anim->Play("reload");
    }
}

void MainUI::DisableBar() { SetActive(reloadBar.get(), false); }

void MainUI::ShowFlareShot() {
    engine::GameObject* flash = Child(scope, "Scope/flash");
    if (flash == nullptr) return;
    flash->SetActive(true);
    auto* group = flash->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) return;
    // Stops tweens still running on this group before alpha returns to 1, so shots less than 0.2
    // seconds apart each start from full opacity.
    engine::Tweens::Kill(group);
    group->alpha = 1;
    auto sequence = engine::Tweens::NewSequence();
    sequence->Append(engine::Tweens::Fade(group, 0, 0.2f));
    // The handler holds a Ref and not the raw pointer, because the flash may be destroyed before
    // the fade ends.
    engine::Ref<engine::GameObject> target = flash;
    sequence->OnComplete([target] { SetActive(target.get(), false); });
}

// Shows the marker for a warning and hides it otherwise, calling SetActive only on a change. Once
// LoseFriends is set the marker is left alone, so it cannot come back after LoseWindowAfterWait
// has hidden it.
void MainUI::SetPricelColor(bool warning) {
    const GameController* gc = GameController::gameController.get();
    if (gc != nullptr && gc->LoseFriends) return;
    engine::GameObject* marker = crossCivilOrAssistent.get();
    if (marker == nullptr || marker->activeSelf() == warning) return;
    marker->SetActive(warning);
}

void MainUI::ShowOrHideLastChance(bool val) { SetActive(lastChance.get(), val); }

// Hides all four icons, then shows them from b4 backwards: a count of 2 starts at 5 - 2 = 3 and
// shows b3 and b4, a count of 3 shows b2 to b4. Counts outside 1 to 3 leave them all hidden.
void MainUI::SetSlowBulletUi(int count) {
    engine::GameObject* bullets = Child(gameObject(), "HELPER/Helper/Bullets_cont");
    if (bullets == nullptr) return;
    for (int i = 1; i <= 4; ++i) SetActive(Child(bullets, "b" + std::to_string(i)), false);
    if (count < 1 || count > 3) return;
    for (int i = 5 - count; i <= 4; ++i) SetActive(Child(bullets, "b" + std::to_string(i)), true);
}

void MainUI::SlowBulletHideOrShowUi(bool show) { SetActive(Child(shotWindows, "Health"), show); }

// Two modes have arrows, each with its own component on the same object: Sniper uses
// ArrowUISniperMod and SlowBullet uses ArrowsUI. In other modes the call does nothing.
void MainUI::AddEnemyArrow(Human* enemy) {
    const GameController* gc = _gc ? _gc.get() : GameController::gameController.get();
    if (gc == nullptr || !arrows) return;
    if (gc->gameType == GameTypes::Sniper) {
        if (auto* sniper = arrows->GetComponent<ArrowUISniperMod>()) sniper->AddEnemy(enemy);
    } else if (gc->gameType == GameTypes::SlowBullet) {
        if (auto* curve = arrows->GetComponent<ArrowsUI>()) curve->AddEnemy(enemy);
    }
}

// Picks the component by the same test as AddEnemyArrow, so that an enemy is removed from the
// component it was added to. Change the two together.
void MainUI::RemoveEnemyArrow(Human* enemy) {
    const GameController* gc = _gc ? _gc.get() : GameController::gameController.get();
    if (gc == nullptr || !arrows) return;
    if (gc->gameType == GameTypes::Sniper) {
        if (auto* sniper = arrows->GetComponent<ArrowUISniperMod>()) sniper->RemoveEnemy(enemy);
    } else if (gc->gameType == GameTypes::SlowBullet) {
        if (auto* curve = arrows->GetComponent<ArrowsUI>()) curve->RemoveEnemy(enemy);
    }
}

void MainUI::SetCameraForArrows(engine::Camera* camera, SlowmoBulletFlyController* slowmoBulletFlyController) {
    if (!arrows) return;
    // Only ArrowsUI takes a camera, so an arrows object without that component is passed over.
    if (auto* curve = arrows->GetComponent<ArrowsUI>()) curve->SetCamera(camera, slowmoBulletFlyController);
}

void MainUI::ShowObject(std::string_view objName) { SetActive(Child(gameObject(), objName), true); }

void MainUI::HideObject(std::string_view objName) { SetActive(Child(gameObject(), objName), false); }

bool MainUI::getSettingEnable() const { return _settingWindows && _settingWindows->activeSelf(); }

bool MainUI::ShopIsActive() const {
    // The scene's one shop window, whichever opener made it: the footer's tab makes it too.
    if (_shop) return _shop->activeSelf();
    const NewShopControllet* shop = NewShopControllet::Instance.get();
    return shop != nullptr && shop->gameObject()->activeSelf();
}

void MainUI::blockRestart() {
    // The button is destroyed, not hidden, so the block cannot be lifted later in the same scene.
    if (engine::GameObject* restart = Child(gameObject(), "RELOAD_Button")) engine::Object::Destroy(restart);
}

// Creates the window on the first call and keeps it in slot; later calls show the same one again.
// Returns null when the template cannot be loaded, and callers use that to leave the game
// unpaused.
engine::GameObject* MainUI::MakeWindow(engine::Ref<engine::GameObject>& slot, std::string_view resource) {
    if (!slot) {
        engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(resource);
        if (!prefab) {
            engine::Log::Warning("MainUI: no window template " + std::string(resource));
            return nullptr;
        }
        slot = engine::Object::Instantiate(prefab.get(), transform());
    }
    slot->SetActive(true);
    return slot.get();
}

void MainUI::Pause(bool paused) {
    if (GameController* gc = _gc.get()) gc->pause = paused;
}

// A window that could not be made leaves the level running: nothing would ever close it.
void MainUI::showInternetOff() {
    if (MakeWindow(_noInternetWindows, "prebaf/NEW_WINDOWS_UI/NoInternet_window_new")) Pause(true);
}

void MainUI::showRestartWindows() {
    if (MakeWindow(_restartWindows, "prebaf/NEW_WINDOWS_UI/RELOAD_window_new")) Pause(true);
}

void MainUI::showSettingUI() {
    if (!MakeWindow(_settingWindows, "prebaf/NEW_WINDOWS_UI/OPTIONS_window_new")) return;
    Pause(true);
    if (PrefabWindowsUiConteyner* registry = EntitiesLocator::Instance()->prefabWindowsUiConteyner.get())
        registry->StartTryHideFooret();
}

void MainUI::openShop() {
    // One shop window per scene, shared with the footer's shop tab.
    if (!_shop) _shop = NewShopControllet::FindOrCreateWindow();
    if (!_shop) return;
    // The shop window opens itself by its bound name.
    for (engine::Component* c : _shop->GetComponents<engine::Component>()) c->CallMethod("OpenShop");
}

void MainUI::showAdsFreeMoney() {
    if (MaxAds* ads = _ads ? _ads.get() : EntitiesLocator::Instance()->maxAds.get()) ads->showAdsFreeMoney();
}

void MainUI::OpenPopupChalange(ChalengeDataDescription::TypeChalange typeGame) {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    // Death match popups are dropped while that mode is off; the other types go on without this
    // test.
    if (typeGame == ChalengeDataDescription::TypeChalange::DeathMatch && !gc->DeathMatchOn()) return;
    // The handler may run later than this call, when the canvas could already be gone, so it holds
    // a Ref and tests it.
    engine::Ref<MainUI> self = this;
    StaticSetting::WaitAndWindowsOpen(
        this, gc->AnyWindowsIsOpenQueue, WindowsNameEnum::Name::chalange_pop_up, [self, typeGame] {
            MainUI* ui = self.get();
            if (ui == nullptr) return;
            ui->OpenQueuedPopup(WindowsNameEnum::Name::chalange_pop_up, PrefabTypeEnym::CHALANGE_POPUP,
                                static_cast<int>(typeGame));
        });
}

void MainUI::OpenQueuedPopup(WindowsNameEnum::Name name, PrefabWindowsUiConteyner::PrefabTypeEnym kind, int type) {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    // The level is stored before the template is looked up, so an attempt that finds no template
    // is recorded as well.
    if (name == WindowsNameEnum::Name::chalange_pop_up)
        engine::io::Prefs::SetInt("challenges_popup_last_level", gc->CurrLevel());
    PrefabWindowsUiConteyner* registry = EntitiesLocator::Instance()->prefabWindowsUiConteyner.get();
    engine::GameObject* prefab = registry != nullptr ? registry->GetPrefab(kind) : nullptr;
    if (prefab == nullptr) {
        // Nothing will open, so nothing would ever close it: free the queue and keep playing.
        engine::Log::Warning("MainUI: popup " + std::to_string(static_cast<int>(name)) +
                             " has no window template of kind " + std::to_string(static_cast<int>(kind)));
        auto& queue = gc->AnyWindowsIsOpenQueue;
        // Erases one entry, the first with this name, so other windows in the queue keep their
        // places.
        if (auto it = std::find(queue.begin(), queue.end(), name); it != queue.end()) queue.erase(it);
        return;
    }
    engine::GameObject* popup = engine::Object::Instantiate(prefab, transform());
    // Init is sent to each component on the popup's root object, since the template's own type is
    // not known here. The argument is the challenge type as a number.
    for (engine::Component* c : popup->GetComponents<engine::Component>()) c->CallMethod("Init", type);
    gc->pause = true;
}

void MainUI::ShowOrHideDailyRewardBtn(bool val) {
    engine::GameObject* buttonObject = Child(gameObject(), "Buttons/LeftButtons/Button_dailyRew");
    if (buttonObject == nullptr) return;
    if (auto* button = buttonObject->GetComponent<engine::Button>()) {
        // Listeners are cleared first; without this a second call would add another, and one click
        // would open the window twice.
        button->onClick = {};
        engine::Ref<MainUI> self = this;
        button->onClick.AddListener([self] {
            MainUI* ui = self.get();
            GameController* gc = ui != nullptr ? ui->_gc.get() : nullptr;
            if (gc == nullptr) return;
            gc->pause = true;
            // The entry is pushed directly, so a click on the button does not go through
            // WaitAndWindowsOpen as the challenge popup does.
            gc->AnyWindowsIsOpenQueue.push_back(WindowsNameEnum::Name::daily_reward);
            if (PrefabWindowsUiConteyner* registry = EntitiesLocator::Instance()->prefabWindowsUiConteyner.get())
                registry->ShowDailyReward();
        });
    }
    buttonObject->SetActive(val);
}

void MainUI::CheckShopAttendens() {
    if (IsSlowBullet(_gc.get()) || !ShopButton) return;
    // One answer drives both the badge and the flash: a face that can be bought or a hero level
    // that can be upgraded is enough.
    const bool badge = StaticSetting::FaceCanBuyAny() || StaticSetting::HeroCanUpgradeLevelAny();
    SetActive(Child(ShopButton, "Attention_shop"), badge);
    SetActive(Child(ShopButton, "Mask_flash"), badge);
}

void MainUI::CheckAttapmtUpdate() {
    if (IsSlowBullet(_gc.get())) return;
    // A check still waiting for its frame is replaced, so several requests in one frame lead to a
    // single update.
    StopCoroutine(_updateAttention);
    _updateAttention = StartCoroutine(CheckUpdateAttention());
}

engine::Routine MainUI::CheckUpdateAttention() {
    // The answer is read one frame after the request, when the changes of the requesting frame are
    // in place. closeUpdateWindows, for example, asks before it sends eventClose.
    co_await engine::NextFrame{};
    // The upgrade window's controller answers whether the next money upgrade is affordable; the
    // badge keeps the scene's state while that window has none.
    if (!_attention_update || !updateWindows) co_return;
    if (UpdateUI* window = updateWindows->GetComponent<UpdateUI>())
        SetActive(_attention_update.get(), window->GetAttemp());
}

// Makes the league canvas if there is none. The table is expected as child 0 and the season-end
// popup as child 1, so the order in the template matters. A missing child or component leaves its
// reference empty, which callers test for.
void MainUI::CreateLeaderBoardCanvas() {
    if (_leaderBoardCanvas) return;
    LeagueController* league = LeagueController::Instance();
    if (league == nullptr || !league->LeaderboardCanvasPrefab) return;
    _leaderBoardCanvas = engine::Object::Instantiate(league->LeaderboardCanvasPrefab.get(), transform());
    engine::Transform* t = _leaderBoardCanvas->transform();
    if (t->childCount() > 0) _leaderBoard = t->GetChild(0)->gameObject()->GetComponent<LeaderBoard>();
    if (t->childCount() > 1) _leaderBoardPopUp = t->GetChild(1)->gameObject()->GetComponent<LeaderboardPopUp>();
    // A new canvas brings a new back button without a handler, so the flag starts over.
    _leaderBoardBackAdded = false;
}

void MainUI::OpenLeaderBoard() {
    LeagueController* league = LeagueController::Instance();
    GameController* gc = _gc.get();
    if (league == nullptr || gc == nullptr) return;
    // Once the season has ended, the season-end popup is requested in place of the table.
    if (league->CheckIfSeasonEnds()) return OpenLeaderBoardPopUp();
    CreateLeaderBoardCanvas();
    if (!_leaderBoard) return engine::Log::Warning("MainUI: the league canvas has no table");
    _leaderBoard->gameObject()->SetActive(true);
    // Once per canvas: the table is shown many times, and each handler would resume the game.
    if (!_leaderBoardBackAdded && _leaderBoard->BackButton() != nullptr) {
        _leaderBoardBackAdded = true;
        engine::Ref<MainUI> self = this;
        _leaderBoard->BackButton()->onClick.AddListener([self] {
            MainUI* ui = self.get();
            if (ui == nullptr) return;
            // Going back hides the table and lifts the pause set at the end of OpenLeaderBoard.
            // The canvas is kept for the next opening.
            if (ui->_leaderBoard) ui->_leaderBoard->gameObject()->SetActive(false);
            if (GameController* g = ui->_gc.get()) g->pause = false;
        });
    }
    gc->pause = true;
}

// Hides the table and leaves the pause flag as it stands; the back button's handler deals with
// both.
void MainUI::CloseLeaderBoard() {
    if (_leaderBoard) _leaderBoard->gameObject()->SetActive(false);
}

void MainUI::OpenLeaderBoardPopUp() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    engine::Ref<MainUI> self = this;
    StaticSetting::WaitAndWindowsOpen(this, gc->AnyWindowsIsOpenQueue, WindowsNameEnum::Name::leader_board, [self] {
        MainUI* ui = self.get();
        GameController* g = ui != nullptr ? ui->_gc.get() : nullptr;
        if (g == nullptr) return;
        ui->CreateLeaderBoardCanvas();
        // Undoes the whole opening, whether the popup was closed or could not be shown: it
        // destroys the canvas, frees the place in the queue and lifts the pause.
        auto release = [self] {
            MainUI* u = self.get();
            if (u == nullptr) return;
            if (u->_leaderBoardCanvas) engine::Object::Destroy(u->_leaderBoardCanvas.get());
            // The table and the popup are children of the destroyed canvas, so all three
            // references are cleared together. The next opening then builds a fresh canvas.
            u->_leaderBoardCanvas = nullptr;
            u->_leaderBoard = nullptr;
            u->_leaderBoardPopUp = nullptr;
            if (GameController* c = u->_gc.get()) {
                auto& queue = c->AnyWindowsIsOpenQueue;
                if (auto it = std::find(queue.begin(), queue.end(), WindowsNameEnum::Name::leader_board);
                    it != queue.end())
                    queue.erase(it);
                c->pause = false;
            }
        };
        if (!ui->_leaderBoardPopUp) {
            engine::Log::Warning("MainUI: the league canvas has no season-end popup");
            // With no popup, nothing would call the callback, so the same clean-up runs right away
            // and the queue is freed.
            return release();
        }
        // The callback is assigned before the popup is shown, so that a close finds it in place.
        ui->_leaderBoardPopUp->ClosePopUpCallback = release;
        ui->_leaderBoardPopUp->gameObject()->SetActive(true);
        g->pause = true;
    });
}

void MainUI::StartIO() { GameController::LoadScreneFade(StaticSetting::IOBuildIndexStart); }

// ----- result windows and the claim -----

void MainUI::winUI(int moneyLeevl, int moneyHeadShot) {
    // FillWinWindow shows these two sums and ClaimRoutine pays them out. claimOnX3Ads may replace
    // them in between.
    _moneyLeevl = moneyLeevl;
    _moneyHeadShot = moneyHeadShot;
    DisableBar();
    GameController* gc = _gc.get();
    if (gc != nullptr && !IsSlowBullet(gc))
        if (engine::GameObject* bar = _levelBar.get()) {
            // The level just won is CurrLevel() - 1, and the bar counts in rounds of 15. With
            // CurrLevel() at 17, n is 16 and drops to 1; at 31 it is 30 and drops to 15, a full
            // round.
            int n = gc->CurrLevel() - 1;
            while (n > 15) n -= 15;
            // The second condition stops at the marks the bar really has, should it hold fewer
            // than n.
            for (int i = 0; i < n && i < bar->transform()->childCount(); ++i)
                bar->transform()->GetChild(i)->gameObject()->SetActive(true);
        }
    StartCoroutine(WinWindowAfterWait());
}

engine::Routine MainUI::WinWindowAfterWait() {
    co_await engine::WaitForSeconds(_gc ? _gc->waitToWin : 2.0f);
    FillWinWindow();
}

void MainUI::FillWinWindow() {
    GameController* gc = _gc.get();
    engine::GameObject* win = winWindows.get();
    engine::GameObject* canvas = gameObject();
    if (gc == nullptr || win == nullptr) return;
    // Curve levels take the short way: the two money sums, without cards, gold, a world entry or a
    // choice of claim area.
    if (IsSlowBullet(gc)) {
        SetActive(Child(canvas, "MONEY_count"), true);
        win->SetActive(true);
        SetLabel(Child(win, "Rewards/reward/Reward_Text"), "+" + std::to_string(_moneyLeevl));
        SetLabel(Child(win, "Rewards/headShot/Headshot_Text"), "+" + std::to_string(_moneyHeadShot));
        return;
    }
    const int world = WorldId();
    // A world id outside worldCont activates no entry, and the win window opens all the same.
    if (world >= 0 && static_cast<std::size_t>(world) < worldCont.size())
        SetActive(worldCont[static_cast<std::size_t>(world)].get(), true);
    win->SetActive(true);
    SetActive(Child(canvas, "MONEY_count"), true);
    SetActive(Child(canvas, "MONEY_2_count"), true);
    SetLabel(Child(win, "Rewards/reward/Reward_Text"), "+" + std::to_string(_moneyLeevl));
    SetLabel(Child(win, "Rewards/headShot/Headshot_Text"), "+" + std::to_string(_moneyHeadShot));
    SetLabel(Child(win, "Rewards/headShot/Text"), "HEADSHOT");
    if (engine::GameObject* icon = Child(win, "Rewards/cards/img"))
        BackPackUI::CopyCardIcon(icon->GetComponent<engine::Image>());
    SetLabel(Child(win, "Rewards/cards/Headshot_Text"), "+" + std::to_string(gc->CardToRewardLevelCount()));
    // This is label text only, with "x3" used when BiomSetting is absent. The sums themselves are
    // multiplied in ClaimOnMiltiply.
    const std::string x =
        BiomSetting::Instanse ? BiomSetting::Instanse->ItsX3_Or_X5_revard(gc->CurrLevel() - 1) : std::string("x3");
    SetLabel(Child(win, "Rewards/reward/X/X"), x);
    SetLabel(Child(win, "Rewards/headShot/X/X"), x);

    if (gc->GoldUpgradesOn()) {
        SetLabel(Child(win, "Rewards/gold/Headshot_Text"), "+" + std::to_string(gc->MoneyGoldForLevel()));
        SetActive(Child(win, "Rewards/headShot/oldImage"), false);
        SetActive(Child(win, "Rewards/headShot/newImage"), true);
    } else {
        SetActive(Child(win, "Rewards/gold"), false);
        SetLabel(Child(win, "Rewards/headShot/Text"), "HEADSHOT");
        SetActive(Child(win, "Rewards/headShot/oldImage"), true);
        SetActive(Child(win, "Rewards/headShot/newImage"), false);
    }
    // A reward of zero has its row hidden instead of being shown as "+0". For gold this applies
    // even when gold upgrades are on.
    if (gc->MoneyGoldForLevel() == 0) SetActive(Child(win, "Rewards/gold"), false);
    if (gc->CardToRewardLevelCount() == 0) SetActive(Child(win, "Rewards/cards"), false);
    ChooseClaimArea();
}

// Tells whether the upgrade window comes between this win and the next level. ChooseClaimArea and
// ClaimRoutine both ask it, so the claim area on show and the step after the claim agree.
bool MainUI::UpgradeWindowFollows() const {
    const GameController* gc = _gc.get();
    return gc != nullptr && BiomSetting::Instanse &&
           BiomSetting::Instanse->NeedToShotUpgradeWindows(const_cast<GameController*>(gc)->CurrLevel() - 1);
}

// Chooses between the Multi area and the Free area with its plain claim button. Free is taken when
// the fill percentage for the level just won is exactly 100 or when the upgrade window follows.
void MainUI::ChooseClaimArea() {
    GameController* gc = _gc.get();
    engine::GameObject* win = winWindows.get();
    if (gc == nullptr || win == nullptr) return;
    const bool plain =
        StaticSetting::getCurrLevelFilBoxProcent(gc->CurrLevel() - 1, "end") == 100 || UpgradeWindowFollows();
    if (!plain) {
        SetActive(Child(win, "Down_X/Multi"), true);
        SetActive(Child(win, "Down_X/Free"), false);
        return;
    }
    SetActive(Child(win, "Down_X/Multi"), false);
    SetActive(Child(win, "Down_X/Free"), true);
    MyDebug::Log("CheckButtonAdsWin disable Miltiplicator");
    if (engine::GameObject* claim = Child(win, "Down_X/Free/CLAIM_Button")) {
        claim->SetActive(true);
        if (auto* button = claim->GetComponent<engine::Button>()) {
            // Clearing first leaves exactly one claimOn listener, however often this area is set
            // up.
            button->onClick = {};
            button->onClick.AddListener(this, &MainUI::claimOn);
            button->setInteractable(true);
            // Kept so that claimOn can remove the button and the block and unblock methods can
            // switch it.
            _claimNoAds = button;
        }
    }
    // From here on ClaimButtonPoll leaves the ad button alone.
    _noAdsBtnCheck = true;
    gc->saveShowAds(true);
}

// Makes the ad button clickable while a rewarded ad is loaded, looking every 2 seconds. The loop
// has no end of its own: the flags only skip a round, so polling picks up again after
// UnblockButtonFilledConteyner.
engine::Routine MainUI::ClaimButtonPoll() {
    for (;;) {
        co_await engine::WaitForSeconds(2);
        if (_blokedAdsButton || !_claimAds || _noAdsBtnCheck) continue;
        MaxAds* ads = _ads.get();
        _claimAds->setInteractable(ads != nullptr && ads->getIsLoadRevard());
    }
}

void MainUI::showAdsXX(int count) {
    MaxAds* ads = _ads ? _ads.get() : EntitiesLocator::Instance()->maxAds.get();
    if (ads == nullptr) return;
    ads->showAdsXXMoney(count);
    // The request may have used up the loaded ad, so the button is brought up to date at once.
    // AdsXXPoll then watches for the next one.
    if (engine::Button* button = _claimAds.get()) button->setInteractable(ads->getIsLoadRevard());
    StartCoroutine(AdsXXPoll());
}

// Looks every 3 seconds and ends once an ad is ready or the button is gone.
engine::Routine MainUI::AdsXXPoll() {
    while (_claimAds) {
        co_await engine::WaitForSeconds(3);
        engine::Button* button = _claimAds.get();
        MaxAds* ads = _ads.get();
        // claimOn may destroy the button during the wait, so it is fetched and tested again after
        // it.
        if (button == nullptr) co_return;
        const bool ready = ads != nullptr && ads->getIsLoadRevard();
        button->setInteractable(ready);
        if (ready) co_return;
    }
}

// Multiplies both sums and cuts off the fractions: 125 and 25 at 1.5 give 187 and 37. The pressed
// button becomes _claimAds, so the coin burst starts from it and claimOn removes it.
void MainUI::ClaimOnMiltiply(float milt, engine::Button* btnAds) {
    if (_claimed) return;
    _claimAds = btnAds;
    claimOnX3Ads(engine::Mathf::TruncToInt(static_cast<float>(_moneyLeevl) * milt),
                 engine::Mathf::TruncToInt(static_cast<float>(_moneyHeadShot) * milt));
}

void MainUI::claimOnX3Ads(int moneyLeevl, int moneyHeadShot) {
    // A reward arriving after the claim began would change what the running claim adds.
    if (_claimed) return;
    // The flag and the new sums are set before claimOn runs, because the result event and the
    // payout both read them.
    _x3_or_x5_wached = true;
    _moneyLeevl = moneyLeevl;
    _moneyHeadShot = moneyHeadShot;
    GameController* gc = _gc.get();
    engine::GameObject* win = winWindows.get();
    SetLabel(Child(win, "Rewards/reward/Reward_Text"), "+" + std::to_string(moneyLeevl));
    SetLabel(Child(win, "Rewards/headShot/Headshot_Text"), "+" + std::to_string(moneyHeadShot));
    // Gold is shown as earned; only the two money sums are replaced by an ad claim.
    if (gc != nullptr && !IsSlowBullet(gc))
        SetLabel(Child(win, "Rewards/gold/Headshot_Text"), "+" + std::to_string(gc->MoneyGoldForLevel()));
    if (engine::Button* button = _claimAds.get()) {
        // claimOn destroys the ad button, so the burst gets an empty object at the same place to
        // start from, which outlives the button.
        engine::GameObject* start = engine::GameObject::Create("copyClaiAdsBtn", button->transform()->parent());
        start->transform()->setPosition(button->transform()->position());
        BurstFromAdButton(start);
    }
    claimOn();
}

// The plain button and the ad reward both end here. _claimed is set before anything else and not
// cleared again, so a double tap or a late reward cannot start a second payout.
void MainUI::claimOn() {
    if (_claimed) return;
    _claimed = true;
    if (engine::Button* button = _claimNoAds.get()) engine::Object::Destroy(button->gameObject());
    if (engine::Button* button = _claimAds.get()) engine::Object::Destroy(button->gameObject());
    StartCoroutine(ClaimRoutine());
    // The event is sent at the click, not after the flights. ClaimRoutine waits for at least one
    // end of frame before it pays, so the level number and sums are still those of this win.
    SendResultWindow();
}

void MainUI::SendResultWindow() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    const bool curve = IsSlowBullet(gc);
    // The order decides overlaps: Bonus goes before boss, and curve replaces either. A curve level
    // that carries the boss mark is reported as curve.
    std::string type = gc->gameType == GameTypes::Bonus ? "bonus" : gc->IsBoss() ? "boss" : "normal";
    if (curve) type = "curve";
    // The name follows the level type, not the factor given to ClaimOnMiltiply: Bonus levels send
    // claim_x5, the others claim_x3.
    const std::string result =
        _x3_or_x5_wached ? (gc->gameType == GameTypes::Bonus ? "claim_x5" : "claim_x3") : std::string("normal");
    EventParameters parameters;
    // Reports the level just won: with CurrLevel() at 8 the event says "7". Curve levels send the
    // number read in Start, without turning it into text.
    if (curve)
        parameters.Set("level_number", _curveCurrentLevel);
    else
        parameters.Set("level_number", std::to_string(gc->CurrLevel() - 1));
    parameters.Set("level_name", StaticSetting::LevelNameForEvents());
    parameters.Set("level_type", type);
    parameters.Set("result", result);
    if (curve)
        parameters.Set("level_count", gc->GetSave().CountCurveLevelPlay);
    else
        parameters.Set("level_count", std::to_string(gc->LevelCountForAds()));
    parameters.Set("level_loop", std::to_string(curve ? StaticSetting::GetLoopCountCurve(_curveCurrentLevel)
                                                      : StaticSetting::getLoopCount()));
    parameters.Set("level_reward", std::to_string(_moneyLeevl));
    parameters.Set("headshot_bonus", std::to_string(_moneyHeadShot));
    gc->SendEvent("result_window", std::move(parameters));
}

// Pays out the win in a fixed order: start the flights, wait until they have landed, add money,
// gold and cards, save, then go to the upgrade window or the next level.
engine::Routine MainUI::ClaimRoutine() {
    GameController* gc = _gc.get();
    if (gc == nullptr) co_return;
    // The number of flying pieces is capped at 10 but the payout is not: 25 gold fly as 10 pieces
    // and add 25. A count of 0 means no flight.
    const int goldCount = std::clamp(gc->MoneyGoldForLevel(), 0, 10);
    const int cardCount = std::clamp(gc->CardToRewardLevelCount(), 0, 10);
    // Landed pieces per flight, shared with the effect's callbacks. The slots are level money,
    // headshot money, gold and cards, in the same order as wanted.
    auto arrived = std::make_shared<std::array<int, 4>>();
    const std::array<int, 4> wanted{10, 4, goldCount, cardCount};
    StartClaimFlights(wanted, arrived);

    co_await engine::WaitForEndOfFrame{};
    // The routine goes on only when each slot has reached its wanted count; a slot that wants 0 is
    // satisfied from the start.
    while ((*arrived)[0] < wanted[0] || (*arrived)[1] < wanted[1] || (*arrived)[2] < wanted[2] ||
           (*arrived)[3] < wanted[3])
        co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForSeconds(0.4f);

    // The pointer from before the waits may be out of date, so the controller is fetched again.
    gc = _gc.get();
    if (gc == nullptr) co_return;
    // Saturating sums stop at the largest int, where a plain + would overflow, which is undefined
    // for int.
    const int earned = engine::Mathf::AddSaturating(_moneyLeevl, _moneyHeadShot);
    gc->Money() = engine::Mathf::AddSaturating(gc->Money(), earned);
    gc->MoneyGold() = engine::Mathf::AddSaturating(gc->MoneyGold(), gc->MoneyGoldForLevel());
    AddLevelCards();
    // One save after the money, gold and cards are added, so the file does not hold just part of
    // the reward.
    gc->saveGame();
    SendSoftCurrency(earned);
    SetArcadeReward();
    // When the upgrade window opens, the step to the next level is left to closeUpdateWindows.
    if (UpgradeWindowFollows())
        openUpdateWindows();
    else
        NextLevel();
}

void MainUI::openUpdateWindows() {
    GameController* gc = _gc.get();
    SetActive(Child(gameObject(), "MONEY_2_count"), false);
    SetActive(Child(gameObject(), "CARD_win_count"), false);
    FooterCall("HideFootBar");
    if (gc != nullptr) gc->pause = true;
    SetActive(updateWindows.get(), true);
    if (winWindows) {
        engine::Ref<MainUI> self = this;
        FadeOutWinWindow([self] {
            MainUI* ui = self.get();
            // LevelWIN() is asked when the fade ends, not when it starts. This method is also
            // bound by name and can run without a win, in which case the window is not switched
            // off here.
            if (ui != nullptr && ui->_gc && ui->_gc->LevelWIN()) SetActive(ui->winWindows.get(), false);
        });
    }
}

void MainUI::closeUpdateWindows() {
    FooterCall("ShowFootBar");
    CheckAttapmtUpdate();
    // eventClose is sent before the window is hidden, so its components are told while it is still
    // shown.
    if (updateWindows)
        for (engine::Component* c : updateWindows->GetComponents<engine::Component>()) c->CallMethod("eventClose");
    SetActive(updateWindows.get(), false);
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    gc->pause = false;
    // After a win, closing the upgrade window leads on to the next level; otherwise lifting the
    // pause is all that happens.
    if (gc->LevelWIN()) NextLevel();
}

// Puts the rating window in place of the win window. Unlike the other windows made through
// MakeWindow, it does not set the pause flag.
void MainUI::showStartWindows() {
    SetActive(winWindows.get(), false);
    MakeWindow(_rate_windows, "prebaf/NEW_WINDOWS_UI/Rate_window_new");
}

// The request is passed to the upgrade window's components by method name; this canvas does not
// ask for the ad itself.
void MainUI::showAdsBullet() {
    if (updateWindows)
        for (engine::Component* c : updateWindows->GetComponents<engine::Component>()) c->CallMethod("showAdsBullet");
}

// Passes the completion on to the same components, where the method is named setBulletComplited.
void MainUI::bulletAdsComplite() {
    if (updateWindows)
        for (engine::Component* c : updateWindows->GetComponents<engine::Component>())
            c->CallMethod("setBulletComplited");
}

// Makes the plain claim button unclickable and freezes the ad button in its present state, since
// ClaimButtonPoll skips its rounds while the flag is set.
void MainUI::blockButtonFilledConteyner() {
    if (engine::Button* button = _claimNoAds.get()) button->setInteractable(false);
    _blokedAdsButton = true;
}

void MainUI::UnblockButtonFilledConteyner() {
    _blokedAdsButton = false;
    if (engine::Button* button = _claimNoAds.get()) button->setInteractable(true);
}

// Works once: _fillCanceled stays set, so a second cancel changes nothing. FillAdsComplited
// unblocks without this limit.
void MainUI::fillCancel() {
    if (_fillCanceled) return;
    _fillCanceled = true;
    UnblockButtonFilledConteyner();
}

void MainUI::showFillAds() {
    if (MaxAds* ads = _ads ? _ads.get() : EntitiesLocator::Instance()->maxAds.get()) ads->showAdsBundle();
}

void MainUI::FillAdsComplited() { UnblockButtonFilledConteyner(); }

// Hides at once what could lie over the result, including open settings; the lose window itself
// follows after a wait.
void MainUI::LoseUI() {
    DisableBar();
    SetActive(Child(gameObject(), "BACKPACK_window"), false);
    SetActive(Child(gameObject(), "OPTIONS_Button"), false);
    SetActive(_settingWindows.get(), false);
    StartCoroutine(LoseWindowAfterWait());
}

engine::Routine MainUI::LoseWindowAfterWait() {
    GameController* gc = _gc.get();
    // A loss through an escape or lost friends shows its window after 0.2 seconds. Others wait for
    // the controller's waitToLose, or 3 seconds without a controller.
    const bool quick = gc != nullptr && (gc->LoseEscape() || gc->LoseFriends);
    co_await engine::WaitForSeconds(quick ? 0.2f : gc != nullptr ? gc->waitToLose : 3.0f);
    gc = _gc.get();
    if (gc == nullptr) co_return;
    // The cause is read again after the wait, so one that was set in the meantime still gets its
    // own window.
    if (gc->LoseEscape() || gc->LoseFriends) {
        // When both causes hold, the escape window is the one shown.
        const bool escape = gc->LoseEscape();
        PrefabWindowsUiConteyner* registry = EntitiesLocator::Instance()->prefabWindowsUiConteyner.get();
        engine::GameObject* prefab = registry != nullptr
                                         ? registry->GetPrefab(escape ? PrefabTypeEnym::LOSE_WINDOWS_ESCAPE
                                                                      : PrefabTypeEnym::LOSE_WINDOWS_FREADLY)
                                         : nullptr;
        engine::GameObject* window = prefab != nullptr ? engine::Object::Instantiate(prefab, transform()) : nullptr;
        // Kept for continueWithAdsEscapeUi and HideLoseWindowsEscape. It is null when the template
        // is missing, which FadeIn accepts.
        if (escape) _loseWindowsEscape = window;
        FadeIn(window);
        // Lost friends take the marker and the shot HUD off the screen; after an escape both are
        // left in place.
        if (!escape) {
            SetActive(crossCivilOrAssistent.get(), false);
            SetActive(shotWindows.get(), false);
        }
        co_return;
    }
    engine::GameObject* lose = loseWindows.get();
    // A lose window that is already open is left alone; fading it in again would restart it from
    // alpha 0.
    if (lose == nullptr || lose->activeSelf()) co_return;
    FadeIn(lose);
}

void MainUI::continueWithAdsUi() {
    // The button is hidden when used and not shown again here, so each lose window offers the
    // continue once.
    SetActive(Child(loseWindows, "CONTINUE_AD_Button"), false);
    if (MaxAds* ads = _ads ? _ads.get() : EntitiesLocator::Instance()->maxAds.get()) ads->showAdsContinue();
}

// The same step for the window made from a template, whose button arrives here through
// LoseEscapeBtnBridge.
void MainUI::continueWithAdsEscapeUi() {
    SetActive(Child(_loseWindowsEscape, "CONTINUE_AD_Button"), false);
    if (MaxAds* ads = _ads ? _ads.get() : EntitiesLocator::Instance()->maxAds.get()) ads->showAdsContinue();
}

void MainUI::RestartWindowsBtn() {
    if (GameController* gc = _gc.get()) gc->restart(false, false, "lose_level");
}

void MainUI::HideLoseWindowsEscape() { SetActive(_loseWindowsEscape.get(), false); }

void MainUI::Bind(engine::ClassInfo<MainUI>& c) {
    c.Field("scope", &MainUI::scope);
    c.Field("shotWindows", &MainUI::shotWindows);
    c.Field("leftArrow", &MainUI::leftArrow);
    c.Field("RightArrow", &MainUI::RightArrow);
    c.Field("winWindows", &MainUI::winWindows);
    c.Field("loseWindows", &MainUI::loseWindows);
    c.Field("reloadBar", &MainUI::reloadBar);
    c.Field("moneyContainer", &MainUI::moneyContainer);
    c.Field("moneyGoldContainer", &MainUI::moneyGoldContainer);
    c.Field("updateWindows", &MainUI::updateWindows);
    c.Field("lastChance", &MainUI::lastChance);
    c.Field("popapWindows", &MainUI::popapWindows);
    c.Field("ShopButton", &MainUI::ShopButton);
    c.Field("worldCont", &MainUI::worldCont);
    c.Field("arrows", &MainUI::arrows);
    c.Field("_pistolBullCount", &MainUI::_pistolBullCount);
    c.Field("_bulletCont", &MainUI::_bulletCont);
    c.Field("_claimAds", &MainUI::_claimAds);
    c.Field("crossCivilOrAssistent", &MainUI::crossCivilOrAssistent);
    c.Field("mainAim", &MainUI::mainAim);
    c.Field("hitBar", &MainUI::hitBar);
    c.Field("particlesFx", &MainUI::particlesFx);
    // CallMethod finds methods by their bound names, so renaming a C++ method must leave its
    // string as it is.
    c.Method("showSkipBtn", &MainUI::showSkipBtn);
    c.Method("hideSkipBtn", &MainUI::hideSkipBtn);
    c.Method("HideAndShowAllElementOnStartLevel", &MainUI::HideAndShowAllElementOnStartLevel);
    c.Method("openShop", &MainUI::openShop);
    c.Method("showSettingUI", &MainUI::showSettingUI);
    c.Method("showRestartWindows", &MainUI::showRestartWindows);
    c.Method("btnSkipLevelStart", &MainUI::btnSkipLevelStart);
    c.Method("showAdsFreeMoney", &MainUI::showAdsFreeMoney);
    c.Method("claimOn", &MainUI::claimOn);
    c.Method("showAdsXX", &MainUI::showAdsXX);
    c.Method("openUpdateWindows", &MainUI::openUpdateWindows);
    c.Method("closeUpdateWindows", &MainUI::closeUpdateWindows);
    c.Method("showAdsBullet", &MainUI::showAdsBullet);
    c.Method("fillCancel", &MainUI::fillCancel);
    c.Method("showFillAds", &MainUI::showFillAds);
    c.Method("continueWithAdsUi", &MainUI::continueWithAdsUi);
    c.Method("continueWithAdsEscapeUi", &MainUI::continueWithAdsEscapeUi);
    c.Method("RestartWindowsBtn", &MainUI::RestartWindowsBtn);
    c.Method("OpenLeaderBoard", &MainUI::OpenLeaderBoard);
    c.Method("CloseLeaderBoard", &MainUI::CloseLeaderBoard);
    c.Method("StartIO", &MainUI::StartIO);
    c.Method("CheckAttapmtUpdate", &MainUI::CheckAttapmtUpdate);
    c.Method("ShowObject", &MainUI::ShowObject);
    c.Method("HideObject", &MainUI::HideObject);
}

// ----- calls into the level's other services -----

int MainUI::DefenceCivilians() const {
    const GameController* gc = _gc.get();
    if (gc == nullptr) return 0;
    int count = 0;
    // Empty entries are skipped, and civilians without the ItsDefence mark do not count towards
    // the sum in Start.
    for (const engine::Ref<CivilHumans>& civil : gc->AllCivil())
        if (civil && civil->ItsDefence) ++count;
    return count;
}

void MainUI::PopCoin() {
    engine::GameObject* coin = Child(gameObject(), "MONEY_count/Image_end");
    auto* pop = coin != nullptr ? coin->GetComponent<TweenTransforms>() : nullptr;
    if (pop == nullptr) return;
    // Both vectors are set at each call, so the pop runs from 1.5 to 1 whatever values the tween
    // held before.
    pop->startingVector = {1.5f, 1.5f, 1.5f};
    pop->endVector = {1, 1, 1};
    pop->Begin();
}

// Asks the controller's hero first and the locator's second. With neither it returns 0, which
// reloadAmoUi draws as a bar of zero width.
int MainUI::HeroAmmoAmount() const {
    const GameController* gc = _gc.get();
    const HeroController* hero = gc != nullptr ? gc->HeroController() : nullptr;
    if (hero == nullptr) hero = EntitiesLocator::Instance()->heroController.get();
    return hero != nullptr ? hero->GetHeroAmmoAmount() : 0;
}

// Looks for the hero in the same order as HeroAmmoAmount. Without one it returns 1, the speed the
// pistols use, so the reload bar still plays.
float MainUI::HeroReloadSpeed() const {
    const GameController* gc = _gc.get();
    const HeroController* hero = gc != nullptr ? gc->HeroController() : nullptr;
    if (hero == nullptr) hero = EntitiesLocator::Instance()->heroController.get();
    return hero != nullptr ? hero->GetReloadSpeed() : 1.0f;
}

int MainUI::WorldId() const {
    const GameController* gc = _gc.get();
    return gc != nullptr ? gc->getWorldId() : 0;
}

// A visual extra: this flight has no landing callback, so ClaimRoutine does not wait for it and no
// payout depends on it.
void MainUI::BurstFromAdButton(engine::GameObject* start) {
    UIResourceParticlesFx* fx = particlesFx.get();
    auto* victory = winWindows ? winWindows->GetComponent<VictoryUI>() : nullptr;
    if (fx == nullptr || victory == nullptr || !victory->moneyReward) return;
    UIResourceParticlesFx::SpawnData data;
    data.particlesCount = 10;
    data.type = CurrencyType::Cash;
    data.from = start->transform();
    data.to = victory->moneyReward->transform();
    (void)fx->SpawnParticles(UIResourceParticlesFx::EffectType::Blast, std::move(data));
}

// Launches up to four flights and lets them report their landings in arrived. ClaimRoutine waits
// until each slot reaches its wanted count, so a flight that cannot start must fill its slot here
// or the claim would never end.
void MainUI::StartClaimFlights(const std::array<int, 4>& wanted, const std::shared_ptr<std::array<int, 4>>& arrived) {
    GameController* gc = _gc.get();
    UIResourceParticlesFx* fx = particlesFx.get();
    auto* victory = winWindows ? winWindows->GetComponent<VictoryUI>() : nullptr;
    if (gc == nullptr || fx == nullptr || victory == nullptr) {
        // Without the effect the rewards are added at once.
        *arrived = wanted;
        return;
    }
    // Borrows the locals by reference, so it must be called only inside this method. The landing
    // callback outlives the method and therefore copies what it needs.
    auto flight = [&](int index, CurrencyType type, VictoryWindowReward* from, engine::GameObject* to,
                      engine::Text* label, int start, int amount) {
        if (wanted[static_cast<std::size_t>(index)] <= 0) return;
        // Without a start or a target the flight counts as landed, and its reward is still paid.
        if (from == nullptr || to == nullptr) {
            (*arrived)[static_cast<std::size_t>(index)] = wanted[static_cast<std::size_t>(index)];
            return;
        }
        UIResourceParticlesFx::SpawnData data;
        // The number of pieces and the amount they stand for are separate: 25 gold give
        // particlesCount 10 and resourceCount 25.
        data.particlesCount = wanted[static_cast<std::size_t>(index)];
        data.type = type;
        data.from = from->transform();
        data.to = to->transform();
        data.scaleOnDest = to->transform();
        data.toLabel = label;
        data.toLabelStartValue = start;
        data.resourceCount = amount;
        // A weak pointer, so a landing reported after ClaimRoutine has ended finds the counters
        // gone and does nothing.
        std::weak_ptr<std::array<int, 4>> counters = arrived;
        data.onDestination = [counters, index](int n) {
            // The value replaces the slot instead of being added, so n has to be the running total
            // of landed pieces.
            if (auto c = counters.lock()) (*c)[static_cast<std::size_t>(index)] = n;
        };
        (void)fx->SpawnParticles(UIResourceParticlesFx::EffectType::Swap, std::move(data));
    };
    engine::GameObject* money = moneyContainer.get();
    engine::GameObject* gold = moneyGoldContainer.get();
    engine::GameObject* cards = victory->CardMoneyForVictory.get();
    auto firstText = [](engine::GameObject* o) {
        return o != nullptr ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    };
    // A save without card data counts as holding 0 cards.
    const int heldCards = gc->GetSave().Cards ? gc->GetSave().Cards->GetCartCount(gc->CardToRewardLevelType()) : 0;
    // Both cash flights aim at the same container and start from the same balance, because
    // ClaimRoutine adds the sums only after the landings.
    flight(0, CurrencyType::Cash, victory->moneyReward.get(), money, firstText(money), gc->Money(), _moneyLeevl);
    flight(1, CurrencyType::Cash, victory->bonusReward.get(), money, firstText(money), gc->Money(), _moneyHeadShot);
    flight(2, CurrencyType::Gold, victory->goldReward.get(), gold, firstText(gold), gc->MoneyGold(),
           gc->MoneyGoldForLevel());
    flight(3, static_cast<CurrencyType>(StaticSetting::GetConvestCartType(gc->CardToRewardLevelType())),
           victory->cardReward.get(), cards, firstText(cards), heldCards, gc->CardToRewardLevelCount());
}

void MainUI::AddLevelCards() {
    if (GameController* gc = _gc.get()) gc->SetAllCardToWinLevel("win", "level");
}

void MainUI::SendSoftCurrency(int amount) {
    if (GameController* gc = _gc.get()) gc->SendSoftCurency(amount, "win", "level");
}

void MainUI::SetArcadeReward() { ArcadeSaveBridge::SetArcadeCointWin(); }

void MainUI::NextLevel() {
    if (GameController* gc = _gc.get()) gc->winBtn();
}

void MainUI::FooterCall(std::string_view method) {
    // An empty reference, or a footer that is not a Component, makes the cast yield null, and the
    // call is dropped.
    if (auto* footer = dynamic_cast<engine::Component*>(EntitiesLocator::Instance()->footerController.object()))
        footer->CallMethod(method);
}

// Fades the win window and then runs done. Without a window or a fade tween done runs at once, so
// the caller's next step is not lost.
void MainUI::FadeOutWinWindow(std::function<void()> done) {
    engine::GameObject* win = winWindows.get();
    auto* fade = win != nullptr ? win->GetComponent<TweenAlpha>() : nullptr;
    if (fade == nullptr) {
        done();
        return;
    }
    // One-shot: the handler removes itself at the first completion.
    auto token = std::make_shared<engine::Event<>::Token>();
    engine::Ref<TweenAlpha> self = fade;
    *token = fade->TweenCompleted.Add([self, token, done = std::move(done)] {
        // Left in place, the handler would run done again after each later fade of this window.
        if (TweenAlpha* f = self.get()) f->TweenCompleted.Remove(*token);
        done();
    });
    // Begin comes after the handler is attached, so even a fade that completes immediately is
    // noticed.
    fade->Begin();
}
