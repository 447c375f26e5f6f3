#include "game/UI/PosAdjustFromScreenRatio.h"

ENGINE_REGISTER_CLASS(PosAdjustFromScreenRatio)

void PosAdjustFromScreenRatio::Start() {}

void PosAdjustFromScreenRatio::Bind(engine::ClassInfo<PosAdjustFromScreenRatio>& c) {
    c.Field("offset", &PosAdjustFromScreenRatio::offset);
    c.Field("keyRatio", &PosAdjustFromScreenRatio::keyRatio);
    c.Field("enableCase", &PosAdjustFromScreenRatio::enableCase);
    c.Field("adjusted", &PosAdjustFromScreenRatio::adjusted);
}
