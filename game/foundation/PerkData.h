#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/foundation/PerkTypeEnum.h"

/// One perk of a hero-skin asset: what it changes, its value and the skin level it opens at.
struct PerkData {
    /// What a perk changes (shared with the saved perk records).
    using PerkTypeEnum = ::PerkTypeEnum;

    PerkTypeEnum PerkType = PerkTypeEnum::NONE;  ///< What the perk changes.
    std::string Name = "EMPTY";                  ///< Display name (shop).
    engine::Ref<engine::Sprite> Icon;            ///< Shop icon.
    std::string Desctiption = "EMPTY";           ///< Display text (shop).
    float StartValue = 0;                        ///< A percent for most kinds, a bullet count for EXSTRA_BULLET.
    int OnLevelOpening = 1;                      ///< Skin level at which the perk opens.

    static void Bind(engine::ClassInfo<PerkData>& c);
};
