/*
 * Schedules its own destruction at start and moves the object a little each frame until then.
 */
#include "game/UI/TextDamageUI.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(TextDamageUI)

void TextDamageUI::Start() { engine::Object::Destroy(gameObject(), LifeSeconds); }

void TextDamageUI::Update() {
    engine::Transform* t = transform();
    const float step = Speed * engine::Time::deltaTime();
    // A 0.02 s frame gives a step of 0.012, and a full life about 1.14 units along each direction.
    t->setPosition(t->position() + engine::Vector3::up() * step + t->forward() * step);
}

void TextDamageUI::Bind(engine::ClassInfo<TextDamageUI>&) {}
