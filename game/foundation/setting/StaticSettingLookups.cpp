// StaticSetting's small lookups for the footer, rewards, bonus levels, perks and the screen.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Numbers.h"
#include "engine/render/Sprite.h"
#include "game/campaign/newEnemy/MeshConteiner.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletLevelSetting.h"

// The ids always come out in rising order and 2 is never used: shop and leage set, chalange not,
// gives {1, 4}.
std::vector<int> StaticSetting::GetAttendensBtnArray(bool shop, bool chalange, bool leage) {
    std::vector<int> ids;
    if (shop) ids.push_back(1);
    if (chalange) ids.push_back(3);
    if (leage) ids.push_back(4);
    return ids;
}

// Takes the opposite of each flag, so an id is in exactly one of the two lists for the same
// arguments: true, false, true gives {3}.
std::vector<int> StaticSetting::GetLocketBtnArray(bool shop, bool chalange, bool leage) {
    return GetAttendensBtnArray(!shop, !chalange, !leage);
}

// A colour without a case of its own gives 0.
int StaticSetting::GetConvestCartType(CardsData::CardTypeEnum colour) {
    switch (colour) {
        case CardsData::CardTypeEnum::blue:
            return 4;
        case CardsData::CardTypeEnum::yellow:
            return 8;
        case CardsData::CardTypeEnum::pink:
            return 16;
    }
    return 0;
}

// Both ends count: 2, 3 and 4 are bonus types, 1 and 5 are not.
bool StaticSetting::AnyBonusLevelType(int gameType) { return gameType >= 2 && gameType <= 4; }

std::string StaticSetting::GetValueAndProcent(const PerkData& perk) {
    std::string text = "+" + engine::FormatFloat(perk.StartValue);
    // A decimal comma becomes a point, so a percent perk of 12.5 always reads "+12.5%".
    std::replace(text.begin(), text.end(), ',', '.');
    if (perk.PerkType != PerkTypeEnum::NONE && perk.PerkType != PerkTypeEnum::EXSTRA_BULLET) text += "%";
    return text;
}

bool StaticSetting::isTable() {
    // The limit is 9/16 and is itself excluded: 1080x1920 is false, 1536x2048 (0.75) is true.
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) > 0.5625f;
}

// Without the settings object the result is an empty name.
std::string StaticSetting::GetSlowBulletLevelName(int n) {
    const SlowBulletLevelSetting* levels = SlowBulletLevelSetting::Instance.get();
    if (levels == nullptr) {
        engine::Log::Error("GetSlowBulletLevelName: no SlowBulletLevelSetting in the scene");
        return {};
    }
    return levels->GetCurrLevel(n, SlowBulletLevelLoop);
}

engine::Sprite* StaticSetting::GetBackgroundColorForRiffleOnLevel(int level) {
    const MeshConteiner* looks = MeshConteiner::meshCont.get();
    if (looks == nullptr) return nullptr;
    // The picture changes every ten levels and repeats after forty: level 27 gives 2, level 40
    // gives 0. A level of -10 gives -1, hence the lower check.
    const int i = (level / 10) % 4;
    if (i < 0 || i >= static_cast<int>(looks->BackgroundImageForRiffle.size())) return nullptr;
    return looks->BackgroundImageForRiffle[static_cast<std::size_t>(i)].get();
}
