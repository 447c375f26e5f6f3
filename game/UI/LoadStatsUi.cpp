#include "game/UI/LoadStatsUi.h"

ENGINE_REGISTER_CLASS(LoadStatsUi)

void LoadStatsUi::OnEnable() {}

void LoadStatsUi::Bind(engine::ClassInfo<LoadStatsUi>& c) {
    c.Field("_damageText", &LoadStatsUi::_damageText);
    c.Field("_reloadText", &LoadStatsUi::_reloadText);
    c.Field("_aimText", &LoadStatsUi::_aimText);
    c.Field("_bulletText", &LoadStatsUi::_bulletText);
    c.Field("_hp", &LoadStatsUi::_hp);
}
