#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/campaign/KillAchiveDate.h"

class Human;

/// A label waiting to be shown.
struct QueueShowing {
    std::string TextEvent;                             ///< Its text.
    engine::Color ColorText = engine::Color::white();  ///< Its colour.
    bool operator==(const QueueShowing&) const = default;
};

/// The combo kill labels on the level canvas: requests queue and show one at a time, at least
/// `WaitBeforeNextShow` seconds of game time apart, from a small pool of label objects. Remote
/// configuration ("combo_labels_on") switches them off for the whole level. Main thread.
class KillWindowsController : public engine::Component {
public:
    // ----- designer fields -----
    float WaitBeforeNextShow = 0.5f;                ///< Seconds of game time between two label starts.
    engine::Ref<engine::GameObject> SlowObj;        ///< The label template: an animator and a text child.
    std::vector<KillAchiveDate> AllKillAchiveData;  ///< Text and colour of each kind.

    // ----- run-time state -----
    std::vector<QueueShowing> _queue;                     ///< Waiting labels, oldest first.
    QueueShowing _currShow;                               ///< The label shown last.
    bool _isEnable = true;                                ///< From remote configuration at scene start.
    bool _isPlaying = false;                              ///< A label started less than the gap ago.
    std::vector<engine::Ref<engine::GameObject>> _cache;  ///< Idle label objects.

    /// Stores itself in EntitiesLocator.
    void Awake() override;
    /// Reads "combo_labels_on" and fills the pool with two labels.
    void Start() override;
    /// Shows the oldest queued label once the gap has passed.
    void Update() override;

    /// Requests a label of one kind; dropped when the playing label has the same text.
    void SetParams(KillAchiveDate::TypeEventEnum typeEvent);
    /// One shot's kills: 3 or more ask for multiKill, 2 for doubleKill.
    void CheckShotSniper(int count);
    /// One blast's victims (each once): 3 or more ask for megaKill, then blownUp; only the target
    /// of an escape level asks for toTheMoon; any other catch asks for blownUp.
    void CheckExplosiv(const std::vector<engine::GameObject*>& victims);
    /// Returns a label object to the pool, deactivated.
    void SetCache(engine::GameObject* obj);
    /// Creates `count` labels from SlowObj under this object, into the pool.
    void AddCache(int count);
    /// A label from the pool; one more is created when it is empty.
    engine::GameObject* GetCache();
    /// Shows one label now, unless the labels are off or one is playing.
    void ShowWindows(const QueueShowing& label);

    static void Bind(engine::ClassInfo<KillWindowsController>& c);

private:
    engine::Routine ClearPlaying();
    /// The level's target while "Escape_Zone" exists.
    static bool IsEscapingTarget(engine::GameObject* victim);
    bool _warnedMissingKind[8] = {};  // a kind without a record is logged once
};
