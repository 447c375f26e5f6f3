/*
 * Reads the level controller and the hero once per enable and writes their numbers into the
 * labels, so a figure that changes while the panel is open shows after the next enable.
 */
#include "game/UI/LoadStatsUi.h"

#include <string>

#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(LoadStatsUi)

namespace {
// A label that was not assigned is skipped, so the others are still filled.
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}
}  // namespace

void LoadStatsUi::OnEnable() {
    _gc = GameController::gameController;
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    const HeroController* hero = EntitiesLocator::Instance()->heroController.get();
    if (hero != nullptr) {
        Show(_damageText, std::to_string(hero->GetDamagePower()));
        Show(_bulletText, std::to_string(hero->GetHeroAmmoAmount()) + "/12");
    }
    // Level 3 gives 3 × 12 + 88 = 124.
    Show(_reloadText, std::to_string(SkillFigure(gc->ReloadSpeedLevel())));
    Show(_aimText, std::to_string(SkillFigure(gc->AimSpeedLevel())));
    Show(_hp, std::to_string(gc->MaxHPHero()));
}

void LoadStatsUi::Bind(engine::ClassInfo<LoadStatsUi>& c) {
    c.Field("_damageText", &LoadStatsUi::_damageText);
    c.Field("_reloadText", &LoadStatsUi::_reloadText);
    c.Field("_aimText", &LoadStatsUi::_aimText);
    c.Field("_bulletText", &LoadStatsUi::_bulletText);
    c.Field("_hp", &LoadStatsUi::_hp);
}
