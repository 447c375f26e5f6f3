#include "game/foundation/CardsData.h"
#include "engine/math/Mathf.h"

#include <algorithm>

void CardsData::SetCart(CardTypeEnum type, int delta) {
    int* count = nullptr;
    switch (type) {
        case CardTypeEnum::blue:
            count = &_blue;
            break;
        case CardTypeEnum::yellow:
            count = &_yellow;
            break;
        case CardTypeEnum::pink:
            count = &_pink;
            break;
        default:
            return;
    }
    *count = std::max(engine::Mathf::AddSaturating(*count, delta), 0);
}

int CardsData::GetCartCount(CardTypeEnum type) const {
    switch (type) {
        case CardTypeEnum::blue:
            return _blue;
        case CardTypeEnum::yellow:
            return _yellow;
        case CardTypeEnum::pink:
            return _pink;
        default:
            return 0;
    }
}
