#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

/// A chest in an arena room: opens its lid once the room is cleared, pours out `reward` coins
/// when the hero comes within `sensRadius`, collects them 1.5 s later and shrinks away.
class Chest : public engine::Component {
public:
    float sensRadius = 0;                           ///< Pick-up distance, metres.
    int reward = 1;                                 ///< Coins it pours out.
    engine::Ref<engine::Transform> moneyContainer;  ///< Decorative coins inside, hidden at pay-out.
    bool isClosed = true;                           ///< Until it pays out.
    engine::Ref<engine::Transform> chestTop;        ///< The lid: child 1.
    engine::Ref<engine::Transform> effect;          ///< Child 2, shown when the lid opens.

    [[nodiscard]] bool IsClosed() const { return isClosed; }

    /// Joins LevelManager's chests and starts its routine.
    void Start() override;

    static void Bind(engine::ClassInfo<Chest>& c);

private:
    engine::Routine ChestRoutine();
};
