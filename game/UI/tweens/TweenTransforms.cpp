#include "game/UI/tweens/TweenTransforms.h"

ENGINE_REGISTER_CLASS(TweenTransforms)

void TweenTransforms::Awake() {}
void TweenTransforms::Update() { TweenVector::Update(); }
void TweenTransforms::Begin() {}
void TweenTransforms::Completed() {}
engine::Vector3 TweenTransforms::ReadProperty() const { return {}; }
void TweenTransforms::WriteProperty(engine::Vector3) {}
void TweenTransforms::Rebalance() {}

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
