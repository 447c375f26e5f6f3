#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class GameController;

/// The hero statistics panel: damage, reload, aim, magazine and health as whole numbers, filled
/// each time the panel is enabled.
class LoadStatsUi : public engine::Component {
public:
    engine::Ref<engine::Text> _damageText;
    engine::Ref<engine::Text> _reloadText;
    engine::Ref<engine::Text> _aimText;
    engine::Ref<engine::Text> _bulletText;
    engine::Ref<engine::Text> _hp;
    engine::Ref<GameController> _gc;  ///< The level controller, taken when enabled.

    void OnEnable() override;

    /// The reload and aim figures: level × 12 + 88.
    static int SkillFigure(int level) { return level * 12 + 88; }

    static void Bind(engine::ClassInfo<LoadStatsUi>& c);
};
