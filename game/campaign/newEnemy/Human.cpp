#include "game/campaign/newEnemy/Human.h"

#include "game/campaign/newEnemy/Human_v2.h"

ENGINE_REGISTER_CLASS(Human)

bool Human::ItIsGoodMan() const {
    const auto* v2 = dynamic_cast<const Human_v2*>(this);
    return v2 != nullptr && v2->typeNewEnemy == Human_v2::TypeNewEnemy::old_v2 &&
           _typeTargetAttack == TypeTargetAttackEnum::enemy && _typePiuPiu == TypePiuPiuEnum::good;
}

void Human::Bind(engine::ClassInfo<Human>& c) {
    c.Field("_typeTargetAttack", &Human::_typeTargetAttack);
    c.Field("_typePiuPiu", &Human::_typePiuPiu);
}
