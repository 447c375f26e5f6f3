#include "game/UI/ButtonToShotUI.h"

#include "game/UI/MainUI.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(ButtonToShotUI)

void ButtonToShotUI::Awake() { _gc = GameController::gameController; }

void ButtonToShotUI::Start() {}

void ButtonToShotUI::OnPointerDown(engine::PointerEventData&) {}

void ButtonToShotUI::Bind(engine::ClassInfo<ButtonToShotUI>& c) { c.Method("SetBlock", &ButtonToShotUI::SetBlock); }
