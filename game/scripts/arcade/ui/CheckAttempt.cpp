/*
 * Polls the controller for held resources and passes the answer to a marker and, depending on a
 * setting, to the button on the same object. Check does one pass and Poll repeats it after each
 * wait.
 */
#include "game/scripts/arcade/ui/CheckAttempt.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(CheckAttempt)

void CheckAttempt::Start() {
    _gc = ArcadeGameController::Instance;
    if (engine::Transform* t = transform()->Find("Attention_shop")) {
        _attempt = t->gameObject();
    }
    _btn = GetComponent<engine::Button>();
    StartCoroutine(Poll());
}

void CheckAttempt::Check() {
    if (AttempType != AttempTypeEnum::resurs) {
        return;  // none and money leave the marker as it is
    }
    // Looks the controller up again while it is null, so one that appears after Start is still
    // found. Until then the state counts as empty.
    _gc = _gc ? _gc : ArcadeGameController::Instance;
    const bool empty = !_gc || _gc->ResursIsEmpty();
    if (_attempt) {
        _attempt->SetActive(!empty);
    }
    // Held resources enable the button whatever the setting. When empty, it is disabled only if
    // NeedDisableBtn is set; otherwise its state is left alone.
    if (_btn && (!empty || NeedDisableBtn)) {
        _btn->setInteractable(!empty);
    }
}

engine::Routine CheckAttempt::Poll() {
    while (true) {
        Check();
        co_await engine::WaitForSeconds(WaitAfterChesk);
    }
}

void CheckAttempt::Bind(engine::ClassInfo<CheckAttempt>& c) {
    c.Field("AttempType", &CheckAttempt::AttempType);
    c.Field("NeedDisableBtn", &CheckAttempt::NeedDisableBtn);
    c.Field("WaitAfterChesk", &CheckAttempt::WaitAfterChesk);
}
