#pragma once
#include <functional>

#include "engine/physics/RaycastHit.h"

class Human;
class HeroController;
namespace engine {
class AudioSource;
}

/// What the sniper camera needs of the curve-bullet rig it creates in slow-bullet levels. The
/// steered flight's component implements it; the camera finds it on the rig it created.
class ISlowBulletFlight {
public:
    virtual ~ISlowBulletFlight() = default;
    /// Starts the player-steered flight (ignored while one runs); `onComplete` when it ends.
    virtual void PlayScene(std::function<void()> onComplete) = 0;
    /// A flight is running.
    [[nodiscard]] virtual bool isStarted() const = 0;
    /// Enemies killed by this flight.
    [[nodiscard]] virtual int KillCount() const = 0;
    /// A shot is left; the camera keeps its view otherwise.
    [[nodiscard]] virtual bool HasBulletLeft() const { return true; }
};

/// What the sniper camera needs of the headshot kill-cam rig it creates in the other levels.
class IKillCam {
public:
    virtual ~IKillCam() = default;
    /// Flies a slow bullet from the camera's pose to `hit` on `enemy` (ignored while it plays):
    /// `onBulletCollision` near the target, `onComplete` at the end.
    virtual void PlayScene(Human* enemy, std::function<void()> onComplete, std::function<void()> onBulletCollision,
                           HeroController* hero, const engine::RaycastHit& hit, engine::AudioSource* music) = 0;
};
