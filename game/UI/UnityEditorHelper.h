#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

/// Developer convenience: creates the league service or the daily-reward service from their
/// templates at the top of the scene (editor bindings only; no game code calls it).
class UnityEditorHelper : public engine::Component {
public:
    static inline engine::Ref<UnityEditorHelper> Instanse;  ///< The latest created.
    engine::Ref<engine::GameObject> LegesPrefab;            ///< Template of the league service.
    engine::Ref<engine::GameObject> DailyReward;            ///< Template of the daily-reward service.

    void Awake() override;
    void CreateLegesPrefab();
    void CreateDailyReward();

    static void Bind(engine::ClassInfo<UnityEditorHelper>& c);
};
