#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// A soldier of a campaign level. For now the part the shot helpers read: whom it attacks and
/// which side it is on, so the scope can warn about an ally in the line of fire.
class Human : public engine::Component {
public:
    enum class TypeTargetAttackEnum : std::int32_t { hero = 0, civil = 1, enemy = 2 };
    enum class TypePiuPiuEnum : std::int32_t { bad = 0, good = 1 };

    TypeTargetAttackEnum _typeTargetAttack = TypeTargetAttackEnum::hero;  ///< Whom it shoots at.
    TypePiuPiuEnum _typePiuPiu = TypePiuPiuEnum::bad;                     ///< Its side.

    TypeTargetAttackEnum TypeTargetAttack() const { return _typeTargetAttack; }
    TypePiuPiuEnum TypePiuPiu() const { return _typePiuPiu; }

    /// An ally: an old_v2 Human_v2 that attacks enemies and is on the good side.
    bool ItIsGoodMan() const;

    static void Bind(engine::ClassInfo<Human>& c);
};
