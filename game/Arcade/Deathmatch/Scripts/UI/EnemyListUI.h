#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
}

/// The kill feed: one row per kill (killer at child 0, victim at child 2, both upper case) that
/// stays displayTime seconds, then fades over 1 s and goes.
class EnemyListUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> enemysNamesPrefab;  ///< The row template (with a canvas group).
    engine::Ref<engine::RectTransform> layoutRectTransform;

    void Start() override;
    void AddEnemyName(std::string enemyName, std::string killedEnemyName, float displayTime);

    static void Bind(engine::ClassInfo<EnemyListUI>& c);

private:
    engine::Routine FadeRow(engine::Ref<engine::GameObject> row, float displayTime);
};
