/*
 * Turns a recoil kind into the text that the recoil record lookup compares with record names.
 */
#include "game/campaign/SettingsTemplates/RecoilType.h"

std::string_view RecoilTypeName(RecoilType type) {
    switch (type) {
        case RecoilType::First:
            return "First";
        case RecoilType::Second:
            return "Second";
        case RecoilType::empty:
            return "empty";
    }
    return {};
}
