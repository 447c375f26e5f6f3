/*
 * Fills the challenge window's three mode slots from the save data and starts the chosen mode.
 * Each time the window is enabled, the list returns to its top and all slots are rebuilt, so they
 * follow the current level and missions. The curve bullet and deathmatch slots share FillSlot,
 * while the shooter slot has its own object references and its own loader. Update only maintains
 * the shadows that hint at hidden list content.
 */
#include "game/UI/ChalangeWindowsUi.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/UI/MainUI.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(ChalangeWindowsUi)

namespace {

// A null parent gives null, so lookups can be chained without a check at each step.
engine::GameObject* Child(engine::GameObject* parent, std::string_view name) {
    if (parent == nullptr) return nullptr;
    engine::Transform* t = parent->transform()->Find(name);
    return t != nullptr ? t->gameObject() : nullptr;
}

// Prefers a label on the object itself and searches its children only when there is none.
void SetText(engine::GameObject* object, const std::string& text) {
    if (object == nullptr) return;
    engine::Text* label = object->GetComponent<engine::Text>();
    if (label == nullptr) label = object->GetComponentInChildren<engine::Text>(true);
    if (label != nullptr) label->text = text;
}

void Show(engine::GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

void SetAlpha(engine::Image* image, float alpha) {
    if (image != nullptr) image->color.a = alpha;
}

}  // namespace

// The number is the contract to finish first, so callers pass the opening level minus one.
std::string ChalangeWindowsUi::LockedText(int contract) {
    return "<color=#987758>Available after\r\ncontract </color><color=#FF3636>" + std::to_string(contract) + "</color>";
}

std::string ChalangeWindowsUi::AvailableText(int missions) {
    return "<color=#987758>Available\r\n</color><color=#FF3636>" + std::to_string(missions) +
           "</color><color=#987758> missions</color>";
}

// Takes the vertical scroll position, 1 at the top and 0 at the bottom, and returns the upper and
// lower shadow's alpha. At 0.98 the result is {0, 1}, at 0.5 both are 0.9, and at 0.02 it is {1,
// 0}. The 0.03 margins spare the ends from needing an exact hit.
std::pair<float, float> ChalangeWindowsUi::ShadowAlphas(float p) {
    if (p >= 0.97f) return {0, 1};
    if (p <= 0.03f) return {1, 0};
    return {0.9f, 0.9f};
}

// Reached from Awake or from OnEnable; a second run merely repeats the lookups.
void ChalangeWindowsUi::Init() {
    _gc = GameController::gameController;
    if (engine::ScrollRect* scroll = _scrollRect.get()) {
        if (engine::GameObject* up = Child(scroll->gameObject(), "ShadUp"))
            _shadowUp = up->GetComponent<engine::Image>();
        if (engine::GameObject* down = Child(scroll->gameObject(), "ShadDown"))
            _shadowDown = down->GetComponent<engine::Image>();
    }
    _init = true;
}

void ChalangeWindowsUi::Awake() { Init(); }

void ChalangeWindowsUi::Start() {
    if (engine::Button* exit = _exitBtn.get()) {
        // Emptied first, so that Exit is the only listener left on the button.
        exit->onClick = {};
        exit->onClick.AddListener(this, &ChalangeWindowsUi::Exit);
    }
}

void ChalangeWindowsUi::OnEnable() {
    // Covers an OnEnable that arrives before the references are set; the loaders below return at
    // once without a controller.
    if (!_init) Init();
    if (engine::ScrollRect* scroll = _scrollRect.get()) scroll->setNormalizedPosition({0, 1});
    LoadDataCurveBullet();
    LoadDataShooter();
    LoadDataDeathMatch();
}

void ChalangeWindowsUi::Update() {
    const engine::ScrollRect* scroll = _scrollRect.get();
    if (scroll == nullptr) return;
    // A list that fits its view has nothing hidden to hint at.
    const engine::RectTransform* content = scroll->content.get();
    const engine::RectTransform* view = scroll->viewport.get();
    // The half unit absorbs layout rounding: content of 600.4 in a view of 600 still fits, 601
    // does not. If either rectangle is missing, the list is treated as scrollable.
    const bool fits = content && view && content->rect().height <= view->rect().height + 0.5f;
    const auto [up, down] = fits ? std::pair{0.0f, 0.0f} : ShadowAlphas(scroll->verticalNormalizedPosition());
    SetAlpha(_shadowUp.get(), up);
    SetAlpha(_shadowDown.get(), down);
}

// Without a controller the level reads 0, which is below any positive opening level.
int ChalangeWindowsUi::CurrLevel() const {
    GameController* gc = _gc.get();
    return gc != nullptr ? gc->CurrLevel() : 0;
}

void ChalangeWindowsUi::Exit() {
    if (GameController* gc = _gc.get()) gc->pause = false;
    gameObject()->SetActive(false);
    StaticSetting::ChallaneEventClose("btn_close", "full");
}

// Hands over to the controller, then reports the window's close with the mode's name in place of
// the exit button's.
void ChalangeWindowsUi::PlaySlowMod() {
    if (GameController* gc = _gc.get()) gc->PopupSlowBullerTryNow();
    StaticSetting::ChallaneEventClose("curve_bullet", "full");
}

void ChalangeWindowsUi::PlayShooterMod() {
    if (GameController* gc = _gc.get()) gc->PopupShooterTryNow();
    StaticSetting::ChallaneEventClose("shooter", "full");
}

void ChalangeWindowsUi::PlayIOMod() {
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get()) ui->StartIO();
}

// Puts a slot into one of three states: no missions, missions not yet open, or playable. The parts
// are found by child name and each may be absent. The start argument is the member that the slot's
// button calls when playable.
void ChalangeWindowsUi::FillSlot(engine::GameObject* slot, const Missions& missions, const std::string& title,
                                 const std::string& numberedTitle, void (ChalangeWindowsUi::*start)()) {
    engine::GameObject* notAvailable = Child(slot, "NotAvailable");
    engine::GameObject* available = Child(slot, "Available");
    engine::GameObject* buttonObject = Child(slot, "Button_Start");
    engine::Button* button = buttonObject != nullptr ? buttonObject->GetComponent<engine::Button>() : nullptr;
    engine::Animator* animator = buttonObject != nullptr ? buttonObject->GetComponent<engine::Animator>() : nullptr;
    engine::GameObject* attention = Child(buttonObject, "Attention_shop");
    // Both parts are hidden first, so whichever state follows shows just one of them.
    Show(notAvailable, false);
    Show(available, false);
    // Shared by the two closed states. Captures by reference, which is fine because it is called
    // only within FillSlot.
    auto lock = [&](const std::string& text) {
        Show(attention, false);
        Show(notAvailable, true);
        SetText(notAvailable, text);
        if (button != nullptr) {
            button->setInteractable(false);
            // Drops the listener left by an earlier fill in which the slot was playable.
            button->onClick = {};
        }
        if (animator != nullptr) animator->Play("idle");
    };
    // The list itself may be null as well as empty. Its first mission alone decides whether the
    // slot is open.
    const ChalengeDataDescription* first = missions && !missions->empty() ? &missions->front() : nullptr;
    if (first == nullptr) {
        SetText(Child(slot, "LvlDescription"), title);
        lock("<color=#987758>Available soon</color>");
        return;
    }
    SetText(Child(slot, "LvlDescription"), numberedTitle);
    // With an opening level of 5, level 4 is still locked and the text names contract 4; level 5
    // opens the slot.
    if (CurrLevel() < first->OpenLevel) {
        lock(LockedText(first->OpenLevel - 1));
        return;
    }
    if (button != nullptr) {
        button->setInteractable(true);
        // Slots are refilled at every opening, so without this reset the listeners would pile up
        // and one click would start the mode several times.
        button->onClick = {};
        button->onClick.AddListener(this, start);
    }
    Show(attention, true);
    Show(available, true);
    SetText(available, AvailableText(static_cast<int>(missions->size())));
    if (animator != nullptr) animator->Play("start");
}

void ChalangeWindowsUi::LoadDataCurveBullet() {
    const GameController* gc = _gc.get();
    if (gc == nullptr) return;
    const Missions& missions = gc->_saveGame.CurveBulletDataChalange;
    // The first mission is read only when there is one; otherwise FillSlot uses the plain title
    // and ignores the numbered one.
    const std::string numbered =
        missions && !missions->empty() ? "CURVE BULLET #" + std::to_string(missions->front().LevelChalange) : "";
    FillSlot(_slotSlowBullet.get(), missions, "CURVE BULLET", numbered, &ChalangeWindowsUi::PlaySlowMod);
}

void ChalangeWindowsUi::LoadDataDeathMatch() {
    const GameController* gc = _gc.get();
    if (gc == nullptr) return;
    // With the mode off, the slot gives way to the placeholder and is not filled at all.
    if (!gc->DeathMatchOn()) {
        Show(_deathMatch.get(), false);
        Show(_deathMatchCommingSoon.get(), true);
        return;
    }
    // The template shows the "coming soon" line; with the mode on the slot takes its place.
    Show(_deathMatchCommingSoon.get(), false);
    Show(_deathMatch.get(), true);
    // The saved level counts from 0 and the title from 1, so a stored 0 reads as #1.
    FillSlot(_deathMatch.get(), gc->_saveGame.DeathMatchDataChalange, "DEATHMATCH",
             "DEATHMATCH #" + std::to_string(gc->_saveGame.currentIOLevelGlobal + 1), &ChalangeWindowsUi::PlayIOMod);
}

// Follows the same three states as FillSlot, but attaches no click listener; PlayShooterMod is
// registered by name in Bind.
void ChalangeWindowsUi::LoadDataShooter() {
    const GameController* gc = _gc.get();
    if (gc == nullptr) return;
    const Missions& missions = gc->_saveGame.ShooterDataChalange;
    // Sets every part it touches explicitly, so a slot that was playable at the last opening is
    // fully turned back.
    auto locked = [this](const std::string& text) {
        if (engine::Button* b = shooterStartButton.get()) b->setInteractable(false);
        Show(shooterAttempt.get(), false);
        Show(shooterAvailable.get(), false);
        Show(shooterNotAvailable.get(), true);
        SetText(shooterNotAvailable.get(), text);
    };
    engine::Text* title = shooterLvlDescription.get();
    if (!missions || missions->empty()) {
        if (title != nullptr) title->text = "SHOOTER";
        locked("<color=#987758>Available soon</color>");
        return;
    }
    // Set before the level check, so a locked slot already shows its number; a stored 2 gives #3.
    if (title != nullptr) title->text = "SHOOTER #" + std::to_string(gc->_saveGame.currentContractGlobal + 1);
    // The comparison matches the one in FillSlot: at opening level 8, level 7 is locked behind
    // contract 7.
    if (CurrLevel() < missions->front().OpenLevel) {
        locked(LockedText(missions->front().OpenLevel - 1));
        return;
    }
    if (engine::Button* b = shooterStartButton.get()) {
        b->setInteractable(true);
        if (auto* animator = b->gameObject()->GetComponent<engine::Animator>()) animator->Play("start");
    }
    Show(shooterAttempt.get(), true);
    Show(shooterAvailable.get(), true);
    // Needed because an earlier opening may have left the locked text visible.
    Show(shooterNotAvailable.get(), false);
    SetText(shooterAvailable.get(), AvailableText(static_cast<int>(missions->size())));
}

// The two shadow images are not registered here, since Init finds them by name under the scroll
// view.
void ChalangeWindowsUi::Bind(engine::ClassInfo<ChalangeWindowsUi>& c) {
    c.Field("_exitBtn", &ChalangeWindowsUi::_exitBtn);
    c.Field("_scrollRect", &ChalangeWindowsUi::_scrollRect);
    c.Field("_slotSlowBullet", &ChalangeWindowsUi::_slotSlowBullet);
    c.Field("shooterLvlDescription", &ChalangeWindowsUi::shooterLvlDescription);
    c.Field("shooterNotAvailable", &ChalangeWindowsUi::shooterNotAvailable);
    c.Field("shooterAvailable", &ChalangeWindowsUi::shooterAvailable);
    c.Field("shooterStartButton", &ChalangeWindowsUi::shooterStartButton);
    c.Field("shooterAttempt", &ChalangeWindowsUi::shooterAttempt);
    c.Field("_deathMatch", &ChalangeWindowsUi::_deathMatch);
    c.Field("_deathMatchCommingSoon", &ChalangeWindowsUi::_deathMatchCommingSoon);
    c.Method("Exit", &ChalangeWindowsUi::Exit);
    c.Method("PlaySlowMod", &ChalangeWindowsUi::PlaySlowMod);
    c.Method("PlayShooterMod", &ChalangeWindowsUi::PlayShooterMod);
    c.Method("PlayIOMod", &ChalangeWindowsUi::PlayIOMod);
}
