#include "game/foundation/TimeToPlayAllTimeInner.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/foundation/SaveFile.h"

ENGINE_REGISTER_CLASS(TimeToPlayAllTimeInner)

// The run's total starts afresh with the world.
[[maybe_unused]] static const engine::HookId timeToPlayReset =
    engine::World::AddResetHook([] { TimeToPlayAllTimeInner::_timeToPlayAllTime = 0; });

void TimeToPlayAllTimeInner::Awake() {
    _saveGame = SaveFile::Load();
    _timeToPlayAllTime = _saveGame->timeToPlayAllTime;
    _ready = true;
}

void TimeToPlayAllTimeInner::Update() {
    if (!_ready) return;
    if (_timeToPlayAllTimeInner > 0) {
        _timeToPlayAllTimeInner -= engine::Time::deltaTime();
    } else {
        // The overshoot is dropped, so each counted second is a little longer than a second.
        _timeToPlayAllTimeInner = 1;
        ++_timeToPlayAllTime;
    }
}

void TimeToPlayAllTimeInner::OnApplicationPause(bool paused) {
    if (paused) SaveTime();
}

void TimeToPlayAllTimeInner::OnDisable() { SaveTime(); }

void TimeToPlayAllTimeInner::OnDestroy() { SaveTime(); }

void TimeToPlayAllTimeInner::SaveTime() {
    if (!_ready) return;
    // Another component may have written the file since: take its record and change only the time.
    _saveGame = SaveFile::Load();
    _saveGame->timeToPlayAllTime = _timeToPlayAllTime;
    (void)SaveFile::Write(*_saveGame);  // a failure is logged and leaves the old file
}

void TimeToPlayAllTimeInner::Bind(engine::ClassInfo<TimeToPlayAllTimeInner>& c) {
    c.Field("_timeToPlayAllTimeInner", &TimeToPlayAllTimeInner::_timeToPlayAllTimeInner);
}
