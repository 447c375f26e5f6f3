#include "game/Arcade/Shooter/Scripts/World/Chest.h"

ENGINE_REGISTER_CLASS(Chest)

void Chest::Start() {}
engine::Routine Chest::ChestRoutine() { co_return; }

void Chest::Bind(engine::ClassInfo<Chest>& c) {
    c.Field("sensRadius", &Chest::sensRadius);
    c.Field("reward", &Chest::reward);
    c.Field("moneyContainer", &Chest::moneyContainer);
    c.Field("isClosed", &Chest::isClosed);
    c.Field("chestTop", &Chest::chestTop);
    c.Field("effect", &Chest::effect);
}
