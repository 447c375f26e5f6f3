#include "game/foundation/CardsData.h"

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
    // Summed in 64 bits so a huge delta cannot wrap the count below zero.
    *count = static_cast<int>(std::clamp<long long>(static_cast<long long>(*count) + delta, 0, 0x7fffffff));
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
