#include "game/campaign/newEnemy/Shelters.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(Shelters)

void Shelters::Awake() { _currHP = _maxHP; }
void Shelters::Start() {}
void Shelters::Update() {}
void Shelters::SetDamage() {}
bool Shelters::IsActive() { return false; }
engine::Vector3 Shelters::GetRandomPointForShot() {
    return _forShot ? _forShot->transform()->position() : engine::Vector3{};
}
void Shelters::CheckNearCivil() {}
void Shelters::BreakUp() {}

void Shelters::Bind(engine::ClassInfo<Shelters>& c) {
    c.Field("_forEffects", &Shelters::_forEffects);
    c.Field("_forVisual", &Shelters::_forVisual);
    c.Field("_forCollider", &Shelters::_forCollider);
    c.Field("_forShot", &Shelters::_forShot);
    c.Field("_spreadForShot", &Shelters::_spreadForShot);
    c.Field("_maxHP", &Shelters::_maxHP);
    c.Field("_sound", &Shelters::_sound);
    c.Field("_checkNearCivil", &Shelters::_checkNearCivil);
    c.Field("_visualBroken", &Shelters::_visualBroken);
}
