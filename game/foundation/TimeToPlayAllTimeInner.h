#pragma once
#include <optional>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "game/foundation/Save.h"

/// Counts whole seconds of play across runs, on game time (slow motion slows it, a time scale of
/// 0 stops it). The run-wide total is what the analytics builder sends as "playtime"; the file
/// keeps it across runs. Saving re-reads the save file and changes only its play time, so the
/// counter never undoes another component's saved changes.
class TimeToPlayAllTimeInner : public engine::Component {
public:
    static inline int _timeToPlayAllTime = 0;  ///< Whole seconds played in total.

    float _timeToPlayAllTimeInner = 1;  ///< Seconds left until the next whole second is counted.
    std::optional<Save> _saveGame;      ///< The save record this component last read.
    bool _ready = false;                ///< Counting has started.

    /// Reads the saved total into the run-wide one and starts counting.
    void Awake() override;
    void Update() override;
    /// Saves when the app goes to the background (not when it comes back).
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Bind(engine::ClassInfo<TimeToPlayAllTimeInner>& c);

private:
    void SaveTime();
};
