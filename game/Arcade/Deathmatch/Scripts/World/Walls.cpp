#include "game/Arcade/Deathmatch/Scripts/World/Walls.h"

ENGINE_REGISTER_CLASS(Walls)

void Walls::Start() {}
void Walls::MoveWalls() {}

void Walls::Bind(engine::ClassInfo<Walls>& c) {
    c.Field("walls", &Walls::walls);
    c.Field("center", &Walls::center);
    c.Field("moveTime", &Walls::moveTime);
    c.Method("MoveWalls", &Walls::MoveWalls);
}
