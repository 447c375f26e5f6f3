#include "game/Arcade/Deathmatch/Scripts/World/Walls.h"

#include "engine/tween/Tweens.h"

ENGINE_REGISTER_CLASS(Walls)

void Walls::Start() { Invoke("MoveWalls", 3); }

void Walls::MoveWalls() {
    engine::Transform* c = center.get();
    if (c == nullptr) return;
    // The goal is where the centre is now: a centre that moves later changes nothing.
    const engine::Vector3 goal = c->position();
    for (const engine::Ref<engine::Transform>& wall : walls)
        if (engine::Transform* w = wall.get())
            engine::Tweens::Move(w, goal, moveTime)->SetEase(engine::Ease::Linear)->SetTarget(w);
}

void Walls::Bind(engine::ClassInfo<Walls>& c) {
    c.Field("walls", &Walls::walls);
    c.Field("center", &Walls::center);
    c.Field("moveTime", &Walls::moveTime);
    c.Method("MoveWalls", &Walls::MoveWalls);
}
