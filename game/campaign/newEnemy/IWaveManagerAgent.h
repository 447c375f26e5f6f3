#pragma once
#include "engine/math/Vector3.h"

class WaveManager;

/// Anything a wave manager holds back and releases: soldiers (`Human`) and civilians
/// (`CivilHumans`). The manager keeps it in a pack and releases it as the ones before it die.
class IWaveManagerAgent {
public:
    virtual ~IWaveManagerAgent() = default;

    /// The agent's own object is active (its own flag, not the hierarchy's).
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// The agent is dead.
    [[nodiscard]] virtual bool IsDeadF() const = 0;
    /// World point attackers aim at (a soldier's own position unless it says otherwise).
    virtual engine::Vector3 GetTargetForShot() = 0;
    /// `_waveManager` registers as a holder: the agent waits for its release (and stays out of the
    /// alarm); with `_hide` its object is deactivated until then. An agent may have several holders.
    virtual void SetWaveManager(WaveManager* _waveManager, bool _hide) = 0;
    /// Release: the agent's object is activated; when `alarm` (the level's alarm is already up)
    /// it sets up and reacts to the alarm at once.
    virtual void EnableEnemyFromWaveManager(bool alarm) = 0;
};
