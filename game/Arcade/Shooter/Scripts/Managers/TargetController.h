#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Enemy;
class HeroControllerShooter;

/// The room's enemy registry, on the room template (its direct children include the enemies):
/// the hero asks it for the nearest enemy in reach, and it relays the hero's and the enemies'
/// events to every listed enemy, in list order.
class TargetController : public engine::Component {
public:
    /// The registry of the room now loaded: the last created one.
    static inline engine::Ref<TargetController> Instance;

    std::vector<engine::Ref<Enemy>> enemyList;  ///< The room's living enemies, in child order.

    const std::vector<engine::Ref<Enemy>>& EnemyList() const { return enemyList; }

    /// Becomes Instance.
    void Awake() override;

    /// Appends every active direct child with an Enemy, in child order.
    void AddEnemysToList();
    /// Empties the list (the room is left).
    void ClearEnemy();
    /// A dying enemy leaves; the last one opens the room's gates.
    void RemoveEnemyFromList(Enemy* enemy);
    /// The nearest listed enemy within `maxDist` of the hero (the first of equals; never one
    /// 1000 or more away), or null.
    engine::GameObject* GetTarget(float maxDist, HeroControllerShooter* hero) const;
    /// Every listed enemy's HeroFirstMove flag.
    void HeroFirstMove(bool value);
    /// A hero shot: every listed enemy checks whether it hears it.
    void HeroShoot();
    /// An enemy hit at `hitEnemyPos`: every listed enemy checks whether it hears it.
    void EnemyHitCheckIfCanHear(engine::Vector3 hitEnemyPos);
    /// An enemy of pack `packNumber` turned aggressive: the pack joins (nothing for pack 0).
    void CheckPackState(int packNumber);
    /// The hero died: every enemy hides its bar.
    void HideHealthBars();
    /// The hero revived: every enemy back to idle.
    void ReviveEnemy();

    static void Bind(engine::ClassInfo<TargetController>& c);
};
