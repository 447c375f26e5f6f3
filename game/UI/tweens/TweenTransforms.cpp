/*
 * Applies the vector computed by TweenVector to one transform property, chosen by
 * TweenTransformProperty. Update writes during a leg and Completed writes its exact end. For
 * rotations, Awake and Begin first shift the start angles so the turn goes the short way. An
 * optional default vector can replace the start once, either when Begin interrupts a play or when
 * a leg completes.
 */
#include "game/UI/tweens/TweenTransforms.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(TweenTransforms)

namespace {
bool IsRotation(TweenTransforms::TransformTypes type) {
    return type == TweenTransforms::TransformTypes::Rotation || type == TweenTransforms::TransformTypes::LocalRotation;
}
}  // namespace

void TweenTransforms::Awake() {
    if (IsRotation(TweenTransformProperty)) Rebalance();
    isPlaying = false;
}

void TweenTransforms::Update() {
    TweenVector::Update();
    if (isPlaying && delayOver) WriteProperty(vector3Results);
}

void TweenTransforms::Begin() {
    if (IsRotation(TweenTransformProperty)) Rebalance();
    // Applies to a Begin that interrupts a running play; a play that ends by itself gets the
    // replacement in Completed.
    if (useDefaultVector && !defaultVectorSet && isPlaying) {
        defaultVectorSet = true;
        startingVector = defaultVector;
    }
    TweenVector::Begin();
}

void TweenTransforms::Completed() {
    // This sets vector3Results to endVector, so the write below must come after it.
    TweenVector::Completed();
    WriteProperty(vector3Results);
    // The threshold is squared: starts closer than 0.00001 to the default count as equal. In the
    // ping-pong styles the swap follows, so the default becomes the end of the way back.
    if (useDefaultVector && !defaultVectorSet && (startingVector - defaultVector).sqrMagnitude() >= 1e-10f) {
        defaultVectorSet = true;
        startingVector = defaultVector;
    }
}

engine::Vector3 TweenTransforms::ReadProperty() const {
    const engine::Transform* t = transform();
    switch (TweenTransformProperty) {
        case TransformTypes::Position:
            return t->position();
        case TransformTypes::Rotation:
            return t->eulerAngles();
        case TransformTypes::Scale:
            return t->localScale();
        case TransformTypes::LocalPosition:
            return t->localPosition();
        case TransformTypes::LocalRotation:
            return t->localEulerAngles();
    }
    return {};
}

void TweenTransforms::WriteProperty(engine::Vector3 v) {
    engine::Transform* t = transform();
    switch (TweenTransformProperty) {
        case TransformTypes::Position:
            t->setPosition(v);
            break;
        case TransformTypes::Rotation:
            t->setEulerAngles(v);
            break;
        case TransformTypes::Scale:
            t->setLocalScale(v);
            break;
        case TransformTypes::LocalPosition:
            t->setLocalPosition(v);
            break;
        case TransformTypes::LocalRotation:
            t->setLocalEulerAngles(v);
            break;
    }
}

// With start 350 and end 10 the gap is 340, so the start becomes -10 and the turn is 20° instead
// of 340°. With start 10 and end 350 it becomes 370. One full turn is corrected per axis, so the
// gap must not exceed 540° to end within 180°.
void TweenTransforms::Rebalance() {
    if (ignoreRebalance) return;
    // Each axis starts within 180° of its end, so the turn goes the short way.
    float* start[3] = {&startingVector.x, &startingVector.y, &startingVector.z};
    const float end[3] = {endVector.x, endVector.y, endVector.z};
    for (int axis = 0; axis < 3; ++axis) {
        const float d = *start[axis] - end[axis];
        if (d > 180) *start[axis] -= 360;
        if (d < -180) *start[axis] += 360;
        // Reached, for example, from start 0 and end 200. The object's own local angle on that
        // axis is set just below a full turn, while startingVector keeps 360.
        if (*start[axis] == 360) {
            engine::Vector3 euler = transform()->localEulerAngles();
            (axis == 0 ? euler.x : axis == 1 ? euler.y : euler.z) = 359.99f;
            transform()->setLocalEulerAngles(euler);
        }
    }
}

void TweenTransforms::Bind(engine::ClassInfo<TweenTransforms>& c) {
    c.Base<TweenVector>();
    c.Field("ignoreRebalance", &TweenTransforms::ignoreRebalance);
    c.Field("TweenTransformProperty", &TweenTransforms::TweenTransformProperty);
    c.Field("CopyTransformTo", &TweenTransforms::CopyTransformTo);
    c.Field("SetTransformTo", &TweenTransforms::SetTransformTo);
    c.Field("useDefaultVector", &TweenTransforms::useDefaultVector);
    c.Field("defaultVector", &TweenTransforms::defaultVector);
    c.Field("defaultVectorSet", &TweenTransforms::defaultVectorSet);
}
