#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

/// Spins its object: local Euler angles grow by `speed` degrees per second of game time.
class RotationBehaviour : public engine::Component {
public:
    engine::Vector3 speed;  ///< Degrees per second about x, y and z.

    void Update() override;
    static void Bind(engine::ClassInfo<RotationBehaviour>& c);
};
