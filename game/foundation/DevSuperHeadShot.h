#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "game/foundation/DevMenuModel.h"

/// The developer tuning panel of the moving super-headshot target: each mover's kill counter,
/// moved by 5 at a time, and the speed (or jump time) it gives.
class DevSuperHeadShot : public engine::Component {
public:
    /// One mover's row.
    struct Row {
        std::string currentKill;  ///< "Kills = " + the counter.
        std::string returnSpeed;  ///< "Speed = " / "Wait = " + the value.
    };
    Row ReflectionObj, CircleObj, TweenObj;

    void OnEnable() override;
    /// Fills the three rows from the preferences.
    void Redraw();
    void ReflactionMinus();
    void ReflactionPlus();
    void CircleMinus();
    void CirclePlus();
    void TweenMinus();
    void TweenPlus();
    /// Reloads the current scene.
    void Restart();

    DevMenuModel::Panel Panel();

    static void Bind(engine::ClassInfo<DevSuperHeadShot>& c);
};
