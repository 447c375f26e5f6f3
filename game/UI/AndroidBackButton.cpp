#include "game/UI/AndroidBackButton.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/campaign/GameController.h"
#include "game/foundation/MyDebug.h"
#include "platform/Services.h"

ENGINE_REGISTER_CLASS(AndroidBackButton)

AndroidBackButton* AndroidBackButton::Instance() {
    if (AndroidBackButton* router = _instance.get()) return router;
    // No router object yet: a bare one holds the subscriptions but never reads the key.
    engine::GameObject* go = engine::GameObject::Create("AndroidBackButton (bare)");
    engine::Object::DontDestroyOnLoad(go);
    auto* bare = go->AddComponent<AndroidBackButton>();
    bare->_bare = true;
    bare->setEnabled(false);
    return bare;
}

void AndroidBackButton::Awake() {
    _instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void AndroidBackButton::Update() {
    // Only the registered router reads the key: an older one left in the run would open a second
    // exit window for the same press.
    if (_bare || _instance.get() != this || !engine::Input::GetBackKeyDown()) return;
    if (onPressBackEvent.empty()) {
        MyDebug::Log("AndroidBackButton Нет подписчиков на onPressBackEvent!");
        const engine::Ref<engine::GameObject> exitWindow = engine::Resources::Load<engine::GameObject>(ExitWindowPath);
        if (const engine::GameObject* original = exitWindow.get())
            engine::Object::Instantiate(original);
        else
            engine::Log::Error(std::string("AndroidBackButton: no exit window template \"") +
                               std::string(ExitWindowPath) + "\"");
        return;
    }
    if (const GameController* gc = GameController::gameController.get(); gc && gc->NewShopTutorStart) {
        MyDebug::Log("AndroidBackButton Идет обучение игнорим");
        return;
    }
    MyDebug::Log("AndroidBackButton Вызов " + std::to_string(onPressBackEvent.size()) + " подписчиков");
    // The event runs a snapshot of its handlers, oldest first: a window closing during the press
    // does not stop the others, and one opened by it waits for the next press.
    onPressBackEvent.Invoke();
}

void AndroidBackButton::CloseApplication() {
    MyDebug::Log("AndroidBackButton CloseApplication start");
    platform::Services::device().GoToHomeScreen();
    MyDebug::Log("AndroidBackButton CloseApplication end");
}

void AndroidBackButton::Bind(engine::ClassInfo<AndroidBackButton>& c) {
    c.Method("CloseApplication", &AndroidBackButton::CloseApplication);
}
