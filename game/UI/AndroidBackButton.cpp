#include "game/UI/AndroidBackButton.h"

ENGINE_REGISTER_CLASS(AndroidBackButton)

AndroidBackButton* AndroidBackButton::Instance() { return _instance.get(); }
void AndroidBackButton::Awake() { _instance = this; }
void AndroidBackButton::Update() {}
void AndroidBackButton::CloseApplication() {}

void AndroidBackButton::Bind(engine::ClassInfo<AndroidBackButton>& c) {
    c.Method("CloseApplication", &AndroidBackButton::CloseApplication);
}
