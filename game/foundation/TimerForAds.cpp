#include "game/foundation/TimerForAds.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/foundation/MyDebug.h"

ENGINE_REGISTER_CLASS(TimerForAds)

namespace {
const bool kHooks = [] {
    engine::World::AddResetHook([] {
        TimerForAds::_timer = 0;
        TimerForAds::_timerToInter = 40;
        TimerForAds::_timerToRewart = 60;
        TimerForAds::_ready = true;
        TimerForAds::_isInitialized = false;
    });
    return true;
}();
}  // namespace

void TimerForAds::showed(bool isInter) {
    _timer = isInter ? _timerToInter : _timerToRewart;
    _ready = false;
}

void TimerForAds::Awake() {
    if (_isInitialized) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _isInitialized = true;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void TimerForAds::Update() {
    if (!_ready) {
        _timer -= engine::Time::deltaTime();
        if (_timer <= 0) _ready = true;
    }
    MyDebug::Log("TimerForAds _ready=" + std::string(_ready ? "True" : "False") + " _timer=" + std::to_string(_timer));
}

void TimerForAds::Bind(engine::ClassInfo<TimerForAds>&) {}
