#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// The curve-bullet level scenes, in play order, set in the editor.
class SlowBulletLevelSetting : public engine::Component {
public:
    static inline engine::Ref<SlowBulletLevelSetting> Instance;  ///< The latest created instance.

    std::vector<std::string> AllLevel;  ///< Scene names, counted from 0.

    void Awake() override;

    /// `curr` less `max` as long as it is greater than `max`, then that entry of AllLevel; an
    /// index outside the list is logged as an error and gives an empty name.
    std::string GetCurrLevel(int curr, int max) const;

    static void Bind(engine::ClassInfo<SlowBulletLevelSetting>& c);
};
