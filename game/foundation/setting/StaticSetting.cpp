#include "game/foundation/setting/StaticSetting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/content/Resources.h"
#include "engine/io/Prefs.h"
#include "engine/io/Reachability.h"
#include "engine/math/Mathf.h"
#include "engine/math/Numbers.h"
#include "game/campaign/GameController.h"
#include "game/foundation/MyDebug.h"
#include "game/foundation/Save.h"
#include "game/foundation/ScriptableHeroRiffleParams.h"
#include "game/foundation/ScriptableHeroSkinParams.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/weapons/SuperHeadShot/SuperHeadSchemes.h"

// The rifle cache starts afresh with the world.
[[maybe_unused]] static const engine::HookId staticSettingReset =
    engine::World::AddResetHook([] { StaticSetting::scriptableHeroRiffleParams.reset(); });

using engine::Mathf;

namespace {

// The formulas assume a level controller; without one they log and give their neutral value.
GameController* Controller(std::string_view formula) {
    GameController* gc = GameController::gameController.get();
    if (gc == nullptr) engine::Log::Error(std::string(formula) + ": no level controller");
    return gc;
}

HeroSkinData* FindSkinRecord(GameController& gc, int id) {
    auto& skins = gc.GetSave().HeroSkinsData;
    if (skins)
        for (auto& s : *skins)
            if (s.Id == id) return &s;
    engine::Log::Error("no saved record of hero skin " + std::to_string(id));
    return nullptr;
}

HeroRiffleData* FindRiffleRecord(GameController& gc, int id) {
    auto& rifles = gc.GetSave().HeroRifflesData;
    if (rifles)
        for (auto& r : *rifles)
            if (r.Id == id) return &r;
    engine::Log::Error("no saved record of rifle " + std::to_string(id));
    return nullptr;
}

int LoopCount(int level, int limit, int step) {
    // 1 up to the limit, then one more per `step` levels; computed rather than walked so a huge
    // level number costs nothing.
    if (level <= limit || step <= 0) return 1;
    return 1 + (level - limit + step - 1) / step;
}

}  // namespace

// ----- tables -----

const SuperHeadSchemes& StaticSetting::SuperHeadSchemesFirstRotation() {
    using K = SuperHeadShotLogic::LogicTypeEnum;
    constexpr K I = K::Idle, R = K::Reflection, C = K::Circle;
    static const SuperHeadSchemes schemes = [] {
        SuperHeadSchemes s;
        s.Add({I, R}).Add({I, C}).Add({R, R});
        return s;
    }();
    return schemes;
}

const SuperHeadSchemes& StaticSetting::SuperHeadSchemesFullRotation() {
    using K = SuperHeadShotLogic::LogicTypeEnum;
    constexpr K R = K::Reflection, C = K::Circle, T = K::TweenJump;
    static const SuperHeadSchemes schemes = [] {
        SuperHeadSchemes s;
        s.Add({R, R}).Add({R, C}).Add({R, R, R}).Add({R, T}).Add({C, C}).Add({R, R, C}).Add({C, T}).Add({R, R, T});
        s.Add({R, C, C}).Add({T, T}).Add({R, C, T}).Add({C, C, C}).Add({C, T}).Add({R, T}).Add({R, C}).Add({R, R});
        s.Add({R, R, C}).Add({C, C}).Add({R, R, T}).Add({R, C, C}).Add({T, T}).Add({R, C, T}).Add({C, C, C});
        s.Add({C, T}).Add({R, T}).Add({R, C}).Add({R, T, T}).Add({C, C, T}).Add({C, T, T});
        return s;
    }();
    return schemes;
}

namespace {

// The rotation as lists of kind numbers, the form the level's mark selection takes.
std::vector<std::vector<int>> KindNumbers(const SuperHeadSchemes& schemes) {
    std::vector<std::vector<int>> out;
    if (schemes.AllSсhems)
        for (const SuperHeadSchemesOne& one : *schemes.AllSсhems) {
            std::vector<int>& kinds = out.emplace_back();
            for (SuperHeadShotLogic::LogicTypeEnum kind : one.Data) kinds.push_back(static_cast<int>(kind));
        }
    return out;
}

}  // namespace

const std::vector<std::vector<int>>& StaticSetting::SuperHeadSchemesFirst() {
    static const std::vector<std::vector<int>> kinds = KindNumbers(SuperHeadSchemesFirstRotation());
    return kinds;
}

const std::vector<std::vector<int>>& StaticSetting::SuperHeadSchemesFull() {
    static const std::vector<std::vector<int>> kinds = KindNumbers(SuperHeadSchemesFullRotation());
    return kinds;
}

// ----- loop counts -----

int StaticSetting::LoopCountOfLevel(int level) { return LoopCount(level, MaxLevel, LevelLoop); }

int StaticSetting::CampaignSceneOfLevel(int level) {
    int index = std::max(level, 1);  // a damaged level below 1 still finds a scene
    while (index > MaxLevel) index -= LevelLoop;
    return index;
}

int StaticSetting::getLoopCount() {
    GameController* gc = Controller("getLoopCount");
    return gc ? LoopCountOfLevel(gc->CurrLevel()) : 1;
}

int StaticSetting::GetLoopCountArcade() {
    ArcadeGameController* arcade = ArcadeGameController::Instance.get();
    if (arcade == nullptr) {
        engine::Log::Error("GetLoopCountArcade: no arcade controller");
        return 1;
    }
    return LoopCountOfLevel(arcade->saveMainGame.currLevel);
}

int StaticSetting::GetLoopCountCurve(int n) { return LoopCount(n, SlowBulletLevelLoop, SlowBulletLevelLoop); }

// ----- money -----

int StaticSetting::getMoneyForLevel(int base, float multiMoney) {
    const float m = multiMoney;
    const float steps = std::ceil(((m + 1.0f) * m + 2.0f * m) / 10.0f);
    return Mathf::AddSaturating(base, Mathf::TruncToInt(10.0f * steps));
}

int StaticSetting::getMoneyHeadShotForLevel(int money, int headShots, bool) {
    const int p = engine::Random::Range(1, 5) + Mathf::Clamp(5 * headShots, 0, 40);
    const int share = Mathf::TruncToInt(static_cast<float>(p) / 100.0f * static_cast<float>(money));
    return Mathf::Clamp(share, 0, Mathf::TruncToInt(0.7f * static_cast<float>(money)));
}

int StaticSetting::GetMoneyBonusForLevel(bool,
                                         const std::optional<engine::io::List<UpgradeSystemDescription>>& upgrades) {
    std::string text = "GetMoneyBonusForLevel upgrades:";
    if (upgrades)
        for (const auto& u : *upgrades)
            text += " " + std::to_string(static_cast<int>(u.TypeUpgrade)) + "=" + std::to_string(u.CurrLevel);
    MyDebug::Log(text);
    return 0;
}

// ----- prices and shop tests -----

int StaticSetting::DamageUpgradePriceOfLevel(int level) {
    constexpr int count = static_cast<int>(DamageUpgradePrices.size());
    if (level < 1) return 0;
    if (level <= count) {
        int value = 0;
        const std::string_view text = DamageUpgradePrices[static_cast<std::size_t>(level - 1)];
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    // Past the table the price keeps rising by the table's last step.
    const std::int64_t last = 18180, step = 18180 - 16810;
    const std::int64_t price = last + step * (static_cast<std::int64_t>(level) - count);
    return static_cast<int>(std::min<std::int64_t>(price, INT32_MAX));
}

std::string StaticSetting::GetCostUpgradeNewHpSystem() {
    GameController* gc = Controller("GetCostUpgradeNewHpSystem");
    if (gc == nullptr) return "0";
    int level = gc->HeroDamageLevel();
    if (level < 1) {
        // A level below 1 has no price; price it as the first one instead of reading before the table.
        engine::Log::Warning("GetCostUpgradeNewHpSystem: damage level " + std::to_string(level) + " priced as 1");
        level = 1;
    }
    std::string curr = std::to_string(DamageUpgradePriceOfLevel(level));
    std::string last = level == 1 ? std::string("0") : std::to_string(DamageUpgradePriceOfLevel(level - 1));
    // The lobby badge reads the price often: write the file only when the stored prices change.
    if (gc->CurrCostUpdate != curr || gc->LastCostUpdate != last) {
        gc->CurrCostUpdate = curr;
        gc->LastCostUpdate = std::move(last);
        gc->saveGame();
    }
    return curr;
}

int StaticSetting::GetCostUpgradeLobby(int level, TypeUpgradeEnum type) {
    switch (type) {
        case TypeUpgradeEnum::rewBonus:
            return Mathf::Clamp(level, 1, 12);
        case TypeUpgradeEnum::fortuneCrit:
            return Mathf::Clamp(level, 1, 7);
        default:
            return 0;
    }
}

bool StaticSetting::FaceCanBuyAny() {
    GameController* gc = Controller("FaceCanBuyAny");
    if (gc == nullptr || !gc->GetSave().FaceOpenData) return false;
    const auto& faces = *gc->GetSave().FaceOpenData;
    const auto owned = static_cast<std::size_t>(
        std::count_if(faces.begin(), faces.end(), [](const FaceOpenedData& f) { return f.Open; }));
    // More face records than prices would index past the price table: nothing left to buy then.
    return owned < faces.size() && owned < CostFaceOpen.size() && gc->Money() >= CostFaceOpen[owned];
}

bool StaticSetting::HeroCanUpgradeLevelAny() {
    GameController* gc = Controller("HeroCanUpgradeLevelAny");
    if (gc == nullptr || !gc->GetSave().HeroSkinsData) return false;
    const Save& save = gc->GetSave();
    for (const HeroSkinData& skin : *save.HeroSkinsData) {
        if (!skin.Open || skin.Level >= MaxLevelHeroSkinUpgrade) continue;
        const ScriptableHeroSkinParams* asset = GetHeroDataScriptable(skin.Id);
        if (asset == nullptr) continue;
        const int cards = save.Cards ? save.Cards->GetCartCount(asset->CardTypeNeedToUpgrade) : 0;
        if (cards >= ScriptableHeroSkinParams::GetCostCard(skin.Level) &&
            save.moneyGold >= ScriptableHeroSkinParams::GetCostGold(skin.Level))
            return true;
    }
    return false;
}

bool StaticSetting::AllHeroAndRiffleOpen(const engine::io::List<HeroSkinData>& skins,
                                         const engine::io::List<HeroRiffleData>& rifles) {
    return std::all_of(skins.begin(), skins.end(), [](const HeroSkinData& s) { return s.Open; }) &&
           std::all_of(rifles.begin(), rifles.end(), [](const HeroRiffleData& r) { return r.Open; });
}

// ----- equipment bundle -----

int StaticSetting::getCurrLevelFilBoxProcent(int level, std::string_view startOrEnd) {
    if (auto* gc = GameController::gameController.get(); gc && gc->gameType == GameController::GameTypes::SlowBullet)
        return 0;
    const int position = level > 15 ? (level - 1) % 15 + 1 : level;
    if (position < 1 || position >= static_cast<int>(LevelSetting.size())) {
        engine::Log::Error("getCurrLevelFilBoxProcent: no bundle entry for level " + std::to_string(level));
        return 0;
    }
    // Split at ","; fields 4 and 5 are the percents, with a blank after each comma.
    std::vector<std::string_view> fields;
    std::string_view text = LevelSetting[static_cast<std::size_t>(position)];
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    const std::size_t index = startOrEnd == "start" ? 3 : 4;
    if (index >= fields.size()) return 0;
    std::string_view field = fields[index];
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

QueueEquipsData StaticSetting::GetNewQueueBandle(const engine::io::List<HeroSkinData>& skins,
                                                 const engine::io::List<HeroRiffleData>& rifles) {
    QueueEquipsData queue;
    const std::size_t count = std::min<std::size_t>({12, skins.size(), rifles.size()});
    if (count < 12) engine::Log::Error("GetNewQueueBandle: fewer than 12 skin or rifle records");
    for (std::size_t i = 0; i < count; ++i) {
        queue.Add(skins[i].Id, EquipForQueue::EquipTypeEnum::SKIN, 0, 0);
        queue.Add(rifles[i].Id, EquipForQueue::EquipTypeEnum::GUN, GetFirstCurcleLevelGun(static_cast<int>(i)), 0);
    }
    for (const HeroSkinData& s : skins)
        if (s.Open) queue.RemoveFromId(s.Id, EquipForQueue::EquipTypeEnum::SKIN);
    for (const HeroRiffleData& r : rifles)
        if (r.Open) queue.RemoveFromId(r.Id, EquipForQueue::EquipTypeEnum::GUN);
    if (queue.GetId(HERO_FOR_DAILY_REWARD, EquipForQueue::EquipTypeEnum::SKIN) != nullptr) {
        queue.RemoveFromId(HERO_FOR_DAILY_REWARD, EquipForQueue::EquipTypeEnum::SKIN);
        MyDebug::Log("GetNewQueueBandle: skin " + std::to_string(HERO_FOR_DAILY_REWARD) +
                     " removed, it comes from the daily reward");
    }
    return queue;
}

int StaticSetting::GetFirstCurcleLevelGun(int i) {
    if (i < 0 || i >= static_cast<int>(FirstCurcleLevelGun.size())) {
        engine::Log::Error("GetFirstCurcleLevelGun: no rifle position " + std::to_string(i));
        return 0;
    }
    return FirstCurcleLevelGun[static_cast<std::size_t>(i)];
}

// ----- cards -----

CardsData::CardTypeEnum StaticSetting::GetRandomCardDropType(int level) {
    if (level == 3) return CardsData::CardTypeEnum::blue;
    if (level == 4) return CardsData::CardTypeEnum::yellow;
    const int r = engine::Random::Range(0, 100);
    if (r <= 33) return CardsData::CardTypeEnum::blue;
    if (r <= 66) return CardsData::CardTypeEnum::yellow;
    return CardsData::CardTypeEnum::pink;
}

int StaticSetting::GetRandomCardDrop(int level) {
    if (level == 3 || level == 4) return 5;
    const float r = engine::Random::Range(0.0f, 100.0f);
    int sum = 0;
    for (const ProbabilityItem& item : CardDropCounts) {
        sum += item.percent;
        if (static_cast<float>(sum) > r) return item.value;
    }
    return CardDropCounts.back().value;  // only r = 100 itself
}

// ----- hero and rifle -----

float StaticSetting::GetPerkValue(PerkData::PerkTypeEnum type) {
    GameController* gc = Controller("GetPerkValue");
    if (gc == nullptr) return 0;
    const HeroSkinData* skin = FindSkinRecord(*gc, gc->CurrSkinPers());
    if (skin == nullptr || !skin->Perks) return 0;
    for (const PerkDataSave& perk : *skin->Perks)
        if (perk.PerkType == type) return perk.Open ? perk.StartValue : 0.0f;
    return 0;
}

int StaticSetting::GetDamageForLevelUpgrade() {
    GameController* gc = Controller("GetDamageForLevelUpgrade");
    const int level = gc ? gc->HeroDamageLevel() : 1;
    return (level - 1) * DamageForOneLevelUpgrade + 15;
}

int StaticSetting::GetRiffleDamage(int id) {
    GameController* gc = Controller("GetRiffleDamage");
    if (gc == nullptr) return 0;
    const HeroRiffleData* record = FindRiffleRecord(*gc, id);
    const ScriptableHeroRiffleParams* asset = GetGunDataScriptable(id);
    if (record == nullptr || asset == nullptr) return 0;
    return asset->GetDamage(record->GetIdCurcle());
}

int StaticSetting::GetFullDamage() {
    GameController* gc = Controller("GetFullDamage");
    if (gc == nullptr) return 0;
    const int rifle = GetRiffleDamage(gc->CurrSkinRiffle());
    const int upgrade = GetDamageForLevelUpgrade();
    const float perk = GetPerkValue(PerkData::PerkTypeEnum::GUN_DAMAGE);
    const float factor = Mathf::Max(1.0f, 1.0f + perk / 100.0f);
    const int damage = Mathf::RoundToInt(static_cast<float>(rifle + upgrade) * factor);
    MyDebug::Log("GetFullDamage: rifle " + std::to_string(rifle) + " + upgrade " + std::to_string(upgrade) +
                 ", gun damage perk " + engine::FormatFloat(perk) + " % = " + std::to_string(damage));
    return damage;
}

int StaticSetting::GetCritDamage(int damage) { return damage; }

bool StaticSetting::GetIsCritShot(int riffleId) {
    const ScriptableHeroRiffleParams* asset = GetGunDataScriptable(riffleId);
    if (asset == nullptr) return false;
    const int crit = asset->GetCrit(GetCurcleIdRiffle(asset->Id));
    const int bonus = Mathf::TruncToInt(GetPerkValue(PerkData::PerkTypeEnum::CRIT_CHANCE));
    return engine::Random::Range(0, 100) < crit + bonus;
}

int StaticSetting::GetFillHpHero() {
    GameController* gc = Controller("GetFillHpHero");
    if (gc == nullptr) return 0;
    const HeroSkinData* skin = FindSkinRecord(*gc, gc->CurrSkinPers());
    const ScriptableHeroSkinParams* asset = GetHeroDataScriptable(gc->CurrSkinPers());
    if (skin == nullptr || asset == nullptr) return 0;
    const int hp = asset->GetHP(skin->Level);
    const int p = Mathf::TruncToInt(GetPerkValue(PerkData::PerkTypeEnum::EXSTRA_HP));
    if (p < 1) return hp;
    // Single precision on purpose: 5 % of 110 lands just below 115.5 and rounds to 115.
    return Mathf::RoundToInt((static_cast<float>(p) / 100.0f + 1.0f) * static_cast<float>(hp));
}

int StaticSetting::GetRiffleBullet(int id) {
    GameController* gc = Controller("GetRiffleBullet");
    if (gc == nullptr) return 0;
    const HeroRiffleData* record = FindRiffleRecord(*gc, id);
    const ScriptableHeroRiffleParams* asset = GetGunDataScriptable(id);
    if (record == nullptr || asset == nullptr) return 0;
    return asset->GetBullet(record->GetIdCurcle());
}

float StaticSetting::GetRiffleStabilityInvers(int id) {
    GameController* gc = Controller("GetRiffleStabilityInvers");
    if (gc == nullptr) return 0;
    const HeroRiffleData* record = FindRiffleRecord(*gc, id);
    const ScriptableHeroRiffleParams* asset = GetGunDataScriptable(id);
    if (record == nullptr || asset == nullptr) return 0;
    return asset->GetStabilityInvers(record->GetIdCurcle());
}

namespace {
float CurrentStability() {
    GameController* gc = GameController::gameController.get();
    return Mathf::Clamp01(StaticSetting::GetRiffleStabilityInvers(gc ? gc->CurrSkinRiffle() : 1));
}
}  // namespace

engine::Vector3 StaticSetting::GetStabilyParamsTowerUpPower() {
    const float s = CurrentStability();
    return {2.0f - 0.5f * s, 0.0f, 0.0f};
}

engine::Vector3 StaticSetting::GetStabilyParamsTowerUpPowerRandom() {
    const float s = CurrentStability();
    return {1.0f, 0.9f - 0.8f * s, 0.0f};
}

float StaticSetting::GetStabilyParamsReturnValue() {
    const float s = CurrentStability();
    return 0.7f + 0.3f * s;
}

engine::Vector3 StaticSetting::GetPowerRot(float x, float y, float z) {
    const int b = engine::io::Prefs::GetInt(WEAPON_BOOST_KEY, 0);
    if (b < 1) return {x, y, z};
    return {x, y, 1.0f + 2.0f * Mathf::Clamp01(static_cast<float>(b) / 100.0f)};
}

float StaticSetting::GetScaleMultipl(float x) {
    const int b = engine::io::Prefs::GetInt(WEAPON_BOOST_KEY, 0);
    if (b < 1) return x;
    return 1.0f + 0.05f * Mathf::Clamp01(static_cast<float>(b) / 100.0f);
}

int StaticSetting::GetRandomDamageToCivilOrShalter() { return engine::Random::Range(20, 35); }

// ----- parameter assets -----

ScriptableHeroSkinParams* StaticSetting::GetHeroDataScriptable(int id) {
    if (id == 0) id = 1;
    const std::string path = "ScriptableObjects/HeroSkin/HeroSkin_" + std::to_string(id);
    ScriptableHeroSkinParams* asset = engine::Resources::Load<ScriptableHeroSkinParams>(path).get();
    if (asset == nullptr) engine::Log::Error("no hero skin asset " + path);
    return asset;
}

ScriptableHeroRiffleParams* StaticSetting::GetGunDataScriptable(int id) {
    if (id == 0) id = 1;
    if (scriptableHeroRiffleParams && scriptableHeroRiffleParams->Id == id) return scriptableHeroRiffleParams.get();
    const std::string path = "ScriptableObjects/riffle/HeroRiffle_" + std::to_string(id);
    scriptableHeroRiffleParams = engine::Resources::Load<ScriptableHeroRiffleParams>(path);
    if (!scriptableHeroRiffleParams) engine::Log::Error("no rifle asset " + path);
    return scriptableHeroRiffleParams.get();
}

int StaticSetting::GetCurcleIdRiffle(int id) {
    GameController* gc = Controller("GetCurcleIdRiffle");
    if (gc == nullptr) return id;
    const HeroRiffleData* record = FindRiffleRecord(*gc, id);
    return record ? record->GetIdCurcle() : id;
}

// ----- network -----

bool StaticSetting::internetDown() {
    return engine::io::Reachability::Get() == engine::io::NetworkReachability::NotReachable;
}

bool StaticSetting::InternetUp() { return !internetDown(); }
