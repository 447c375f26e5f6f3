/*
 * Connects the exit button to the level controller, whose ReturnOnExitSlowBulletMod does the
 * leaving.
 */
#include "game/UI/SlowBulletExitBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(SlowBulletExitBtn)

void SlowBulletExitBtn::Start() {
    if (!_clickBtn) _clickBtn = GetComponent<engine::Button>();
    if (engine::Button* b = _clickBtn.get()) {
        // Assigning an empty event drops the listeners added before, so a click runs Exit and
        // nothing that was attached earlier.
        b->onClick = {};
        b->onClick.AddListener(this, &SlowBulletExitBtn::Exit);
    }
}

void SlowBulletExitBtn::Exit() {
    if (GameController* gc = GameController::gameController.get()) gc->ReturnOnExitSlowBulletMod();
}

void SlowBulletExitBtn::Bind(engine::ClassInfo<SlowBulletExitBtn>& c) {
    c.Field("_clickBtn", &SlowBulletExitBtn::_clickBtn);
    c.Method("Exit", &SlowBulletExitBtn::Exit);
}
