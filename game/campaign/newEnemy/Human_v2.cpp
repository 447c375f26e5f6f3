#include "game/campaign/newEnemy/Human_v2.h"

ENGINE_REGISTER_CLASS(Human_v2)

void Human_v2::Bind(engine::ClassInfo<Human_v2>& c) {
    c.Base<Human>();
    c.Field("typeNewEnemy", &Human_v2::typeNewEnemy);
}
