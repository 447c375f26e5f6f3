#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/math/Vector3.h"
#include "game/UI/tweens/TweenVector.h"

/// A vector tween written to one property of its object's transform. Rotations turn the short
/// way (the start is moved within 180° of the end) unless `ignoreRebalance`.
class TweenTransforms : public TweenVector {
public:
    enum class TransformTypes : std::int32_t {
        Position = 0,  ///< World position.
        Rotation = 1,  ///< World Euler angles.
        Scale = 2,     ///< Local scale.
        LocalPosition = 3,
        LocalRotation = 4,  ///< Local Euler angles.
    };
    /// Editor tools: copy the property into a vector / set it from one (in the editor only).
    enum class CopyTransforms : std::int32_t { None = 0, StartingVector = 1, EndingVector = 2, DefaultVector = 3 };
    using SetTransforms = CopyTransforms;

    bool ignoreRebalance = false;
    TransformTypes TweenTransformProperty = TransformTypes::Position;
    CopyTransforms CopyTransformTo = CopyTransforms::None;
    SetTransforms SetTransformTo = SetTransforms::None;
    bool useDefaultVector = false;  ///< Replace startingVector by defaultVector once.
    engine::Vector3 defaultVector;
    bool defaultVectorSet = false;  ///< The replacement happened.

    void Awake() override;
    void Update() override;
    void Begin() override;
    using TweenVector::Begin;
    void Completed() override;

    /// The property's current value.
    engine::Vector3 ReadProperty() const;
    void WriteProperty(engine::Vector3 v);

    static void Bind(engine::ClassInfo<TweenTransforms>& c);

private:
    void Rebalance();
};
