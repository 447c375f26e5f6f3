#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// An explosive barrel, tagged "explosiv", with a body, a box collider and the children
/// "visualObject" (the barrel seen) and "effect" (the blast's particles). Shot, it goes off at
/// once; another barrel's blast sets it off 0.5 s of game time later, run by this barrel, so a
/// chain survives the removal of the barrel that started it. Its blast kills the people around
/// it (each once), pushes every body, sets off traps and collectibles and arms blast volumes.
class Barrel_explosiv : public engine::Component {
public:
    float radiusExplosiv = 3;  ///< Blast radius, metres.
    float power = 150;         ///< Explosion force at the centre (falls off to 0 at the radius).
    float upWards = 3;         ///< Upward modifier of the explosion force, metres.
    bool _start = false;       ///< The barrel has gone off.

    /// Explodes now, once.
    void startExolosiv();
    /// Explodes after 0.5 s of game time (a neighbouring blast, the cannon ball); nothing once gone off.
    void startExolosivTime();
    /// The blast itself: sound, victims, pushes, traps, volumes, label, shake; the barrel goes 3 s later.
    void boom();

    static void Bind(engine::ClassInfo<Barrel_explosiv>& c);

    /// Seconds of game time between a neighbour's blast and this barrel's.
    static constexpr float kChainDelay = 0.5f;

    /// The breaking picture a barrel and a bottle share: "visualObject" goes, "effect" plays on
    /// its own for 2 s where it was (unrotated), the body turns kinematic and the box collider off.
    static void BreakOpen(engine::Component& prop);
    /// One of the three explosion sounds, 2D, at full volume.
    static void PlayExplosionSound();
};
