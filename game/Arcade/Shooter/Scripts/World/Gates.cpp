#include "game/Arcade/Shooter/Scripts/World/Gates.h"

ENGINE_REGISTER_CLASS(Gates)

void Gates::Awake() {
    Instance = this;
    if (engine::GameObject* arrow = arrowHint.get()) arrow->SetActive(false);
}
void Gates::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}
engine::Routine Gates::OpenGatesCor() { co_return; }
void Gates::OpenGates() { StartCoroutine(OpenGatesCor()); }

void Gates::Bind(engine::ClassInfo<Gates>& c) {
    c.Field("arrowHint", &Gates::arrowHint);
    c.Field("fence1", &Gates::fence1);
    c.Field("fence2", &Gates::fence2);
    c.Field("openAngle", &Gates::openAngle);
    c.Method("OpenGates", &Gates::OpenGates);
}
