#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class IWaveManagerAgent;

/// How a wave manager lets its agents out.
enum class WavesTypes : std::int32_t {
    Died_go = 0,       ///< A whole pack at once; the next pack when every agent of it is dead.
    Died_to_died = 1,  ///< One agent at a time; the next when it dies.
};

/// One pack of a wave: scene objects in release order (empty references are skipped).
struct PacksGameObj {
    std::vector<engine::Ref<engine::GameObject>> enemyPack;  ///< The pack's objects, in release order.

    static void Bind(engine::ClassInfo<PacksGameObj>& c);
};

/// One queued agent: its object and the agent interface on it.
struct EnemyContainer {
    engine::Ref<engine::GameObject> enemyObject;  ///< The agent's scene object.
    engine::Ref<IWaveManagerAgent> humanScript;   ///< Its IWaveManagerAgent.
};

/// Holds a level's enemies (or civilians) back, hidden or waiting, and releases them after the
/// alarm pack by pack or one by one as the earlier ones die; when it runs dry it starts the next
/// manager of its chain. Registers with the level controller when created, so the controller
/// must be created first. Main thread only; the delayed first release runs on game time.
class WaveManager : public engine::Component {
public:
    // ----- designer fields -----
    WavesTypes waveType = WavesTypes::Died_go;  ///< Pack at a time or one at a time.
    bool enableByEnemy = false;                 ///< Ignore the alarm; move on only through deaths of its own agents.
    bool showFirstWave = false;                 ///< Release the first pack (or agent) at set-up, without alarm.
    bool hideEnemy = false;                     ///< Waiting agents are deactivated until released.
    float timer = 0;                            ///< Seconds of game time from the start signal to the first release.
    engine::Ref<WaveManager> nextWaveManager;   ///< Takes over when this one has run out, or none.
    std::vector<PacksGameObj> enemyPacks;       ///< The packs, in release order.
    bool drawGizmo = false;                     ///< Design aid: mark the listed objects in the scene view.
    engine::Color gizmoColor = engine::Color::white();  ///< Colour of those marks.

    // ----- run-time state -----
    bool waitStartFromWaveManager = false;  ///< Chained behind another manager: the start signal is ignored.
    std::deque<std::deque<EnemyContainer>> wavesQueue;               ///< Packs still to release, built at set-up.
    bool isPackOn = false;                                           ///< The delayed first release has run.
    bool isTimerOn = false;                                          ///< The delayed first release is scheduled.
    engine::Ref<IWaveManagerAgent> lastSendEnemy;                    ///< Died_to_died: the agent out now, or none.
    std::vector<engine::Ref<IWaveManagerAgent>> lastSendEnemysWave;  ///< Died_go: living agents of the last pack.

    bool& WaitStartFromWaveManager() { return waitStartFromWaveManager; }

    /// Set-up: registers with the level controller, builds the queue, does the set-up releases.
    void Awake() override;

    /// The start signal (the level alarm, or a hand-over): schedules "TurnOnPack" after `timer`.
    void FirstShoot();
    /// The first release, called by name `timer` seconds after the start signal.
    void TurnOnPack();
    /// A scene-event entry point: clears the chain block, then FirstShoot.
    void TurnOnPackFromAnotherManager();
    /// An agent held by this manager died.
    void EnemyKilled(IWaveManagerAgent* agent);
    /// True when pack `num` exists and every entry is empty or a dead agent.
    bool AllDeadInWawe(int num) const;
    /// Design tool: logs every object listed by more than one manager of the scene.
    void DuplicateCheck();

    static void Bind(engine::ClassInfo<WaveManager>& c);

private:
    void Release(bool alarm, bool enable);
    void SendNextWave();
    void DropEmptyPacks();
    void ReleaseOne(bool alarm, bool enable);
    void ReleasePack(bool alarm, bool enable);
    void HandOver();
};
