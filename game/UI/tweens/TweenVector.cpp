#include "game/UI/tweens/TweenVector.h"

ENGINE_REGISTER_CLASS(TweenVector)

void TweenVector::Update() { TweenBase::Update(); }
void TweenVector::Begin() {}
void TweenVector::Begin(engine::Vector3, engine::Vector3) {}
void TweenVector::SwitchTargets() {}
void TweenVector::Completed() {}

void TweenVector::Bind(engine::ClassInfo<TweenVector>& c) {
    c.Base<TweenBase>();
    c.Field("startingVector", &TweenVector::startingVector);
    c.Field("endVector", &TweenVector::endVector);
}
