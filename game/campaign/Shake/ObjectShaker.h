#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/campaign/Shake/ShakeChannels.h"
#include "game/campaign/Shake/ShakeType.h"

/// The shake of the scene's shake service on this component's own object (the scope graphic that
/// the recoil shakes), with the service's templates. Game time.
class ObjectShaker : public engine::Component {
public:
    engine::Vector3 startPos;  ///< Own local position at creation: the move channels' rest.
    ShakeChannels channels;    ///< Move X, Y, Z and turn X, Y, Z.
    /// The shake's own draws. It is only for the eye, so it leaves the shared generator alone: a
    /// recoil shake must not change what the bandits do next.
    std::uint64_t stream = 0;

    void Awake() override;
    void Update() override;

    /// Starts a shake from CamShake::Instance's first template of `shakeType` at full strength,
    /// first targets drawn from −p..p on `stream`; `empty`, no template or no service does nothing.
    void Shake(ShakeType shakeType);

    static void Bind(engine::ClassInfo<ObjectShaker>& c);
};
