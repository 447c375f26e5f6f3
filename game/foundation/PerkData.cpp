#include "game/foundation/PerkData.h"

void PerkData::Bind(engine::ClassInfo<PerkData>& c) {
    c.Field("PerkType", &PerkData::PerkType);
    c.Field("Name", &PerkData::Name);
    c.Field("Icon", &PerkData::Icon);
    c.Field("Desctiption", &PerkData::Desctiption);
    c.Field("StartValue", &PerkData::StartValue);
    c.Field("OnLevelOpening", &PerkData::OnLevelOpening);
}
