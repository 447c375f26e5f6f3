#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Easing.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

/// A grenadier's grenade: flies in an arc to a landing point by the hero's cover and explodes
/// there (the hero takes the blast), or explodes in the air when the hero shoots it (tag "grenate").
class GrenadeLogic : public engine::Component {
public:
    engine::Ref<engine::Transform> _endPoint;     ///< Landing point.
    engine::Ref<engine::ParticleSystem> _effect;  ///< Explosion effect.
    engine::Ref<engine::GameObject> _visual;      ///< The grenade's model, hidden when it explodes.
    float _duration = 1;                          ///< Flight time, seconds.
    std::string _uid;                             ///< This flight's tween id, so exactly this flight can be stopped.

    /// Starts the flight to `end`: a jump of height `HeightFly` eased by `EaseFly`, lasting the
    /// straight distance / `speedFly` seconds of game time.
    void SetData(engine::Transform* end, engine::Ease EaseFly, float HeightFly, float speedFly);
    /// The hero's shot hit the grenade in flight: it explodes there, harmlessly.
    void Hit();
    /// End of the flight: the blast at the landing point.
    void EndFly();

    static void Bind(engine::ClassInfo<GrenadeLogic>& c);

private:
    bool _exploded = false;
    void Explode(float ex, float ey, float ez);
};
