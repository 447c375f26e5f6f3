/*
 * Runs the upgrade window from opening to delayed hiding. Open looks up its partners once, refills
 * the rows, activates the window and points a finger at the upgrade an unfinished quest asks for.
 * Each row gets a reference to its list entry and to this window, and calls back into SetDataAll
 * and HideFingers after a purchase. Open and DeactivateLater share `_openSerial`, which tells a
 * stale hide from a current one.
 */
#include "game/scripts/arcade/ui/HeroUpgradeWindowsUI.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "game/scripts/arcade/ui/HeroUpdateSlotUi.h"

ENGINE_REGISTER_CLASS(HeroUpgradeWindowsUI)

void HeroUpgradeWindowsUI::Init() {
    _init = true;
    _gc = ArcadeGameController::Instance;
    _anim = GetComponent<engine::Animation>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _questContr = QuestController::Instance;
}

void HeroUpgradeWindowsUI::Open() {
    if (!_init) Init();
    ++_openSerial;
    PlayArcadeSound("sound/Arcade_sounds/UI_window");
    SetDataAll();
    SetWindowBlocking(_canvasGroup.get(), true);
    gameObject()->SetActive(true);
    PlayWindowClip(gameObject(), "IN_window");
    QuestController* quest = _questContr ? _questContr.get() : QuestController::Instance.get();
    // A finished quest or one of another type leaves `item` empty, so both fingers are switched
    // off, including one left on by an earlier opening.
    const bool upgradeQuest = quest && quest->GetCurrentTypeQuest() == QuestData::QuestTypeEnum::UPGRADE_LEVEL &&
                              !quest->GetCurrentQuestIsComplited();
    const std::string item = upgradeQuest ? quest->GetCurrentQuestTextItemForComplited() : std::string();
    if (engine::Transform* f = transform()->Find("FingerBackPack")) f->gameObject()->SetActive(item == "BackPack");
    if (engine::Transform* f = transform()->Find("FingerTools")) f->gameObject()->SetActive(item == "Tools");
}

void HeroUpgradeWindowsUI::SetDataAll() {
    // The fallback to the global instance lets a refill work before Init has run.
    ArcadeGameController* gc = _gc ? _gc.get() : ArcadeGameController::Instance.get();
    if (!gc || !gc->_save.HeroUpgrade) return;
    auto& list = gc->HeroUpgrade();
    // Entry 0 goes to "Slot_Upgrade_1" and entry 3 to "Slot_Upgrade_4"; a shorter list leaves the
    // remaining rows untouched.
    for (std::size_t i = 0; i < 4 && i < list.size(); ++i) {
        engine::Transform* row = transform()->Find("Slot_Upgrade_" + std::to_string(i + 1));
        if (auto* slot = row ? row->gameObject()->GetComponent<HeroUpdateSlotUi>() : nullptr)
            slot->SetData(list[i], *this);
    }
}

void HeroUpgradeWindowsUI::HideFingers() {
    for (const char* name : {"FingerBackPack", "FingerTools"})
        if (engine::Transform* f = transform()->Find(name)) f->gameObject()->SetActive(false);
}

void HeroUpgradeWindowsUI::Hide() {
    if (!gameObject()->activeSelf()) return;
    PlayArcadeSound("sound/Arcade_sounds/UI_window");
    SetWindowBlocking(_canvasGroup.get(), false);
    PlayWindowClip(gameObject(), "OUT_window");
    StartCoroutine(DeactivateLater());
}

engine::Routine HeroUpgradeWindowsUI::DeactivateLater() {
    // If Hide starts at serial 1 and Open raises it to 2 within the 0.2 s, the numbers differ and
    // the window stays up.
    const int serial = _openSerial;
    co_await engine::WaitForSeconds(0.2f);
    if (serial == _openSerial) gameObject()->SetActive(false);
}

void HeroUpgradeWindowsUI::Bind(engine::ClassInfo<HeroUpgradeWindowsUI>& c) {
    c.Method("Open", &HeroUpgradeWindowsUI::Open);
    c.Method("Hide", &HeroUpgradeWindowsUI::Hide);
    c.Method("SetDataAll", &HeroUpgradeWindowsUI::SetDataAll);
}
