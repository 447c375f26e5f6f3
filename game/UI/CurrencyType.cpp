/*
 * Turns a single currency flag into the text that completes its icon path, so each string must
 * match its template's name exactly.
 */
#include "game/UI/CurrencyType.h"

std::string_view CurrencyTypeName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Unknown:
            return "Unknown";
        case CurrencyType::Cash:
            return "Cash";
        case CurrencyType::Gold:
            return "Gold";
        case CurrencyType::CharCard1:
            return "CharCard1";
        case CurrencyType::CharCard2:
            return "CharCard2";
        case CurrencyType::CharCard3:
            return "CharCard3";
        case CurrencyType::CharCardAll:
            return "CharCardAll";
    }
    // Combined flags end here: Cash | Gold is 3, which matches no case.
    return "";
}
