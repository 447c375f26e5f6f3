/*
 * Estimates how many hits the enemies of a level need, lists removable ones until that total fits,
 * and separately turns a share of the ordinary enemies into the second hit-point kind. Both jobs
 * use IsOrdinary and SecondKindCount, so outside boss levels the estimate assumes as many
 * conversions as ChooseSecondKind would make on the same list. The removal order is seeded from
 * the level number and the conversion from the scene name, so the order of the enemy list must
 * stay stable for the results to repeat.
 */
#include "game/campaign/HpSystemEnemyBalancer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/HpLevelSystemSetting.h"
#include "game/foundation/LevelHpSystemEnemy.h"

namespace {

constexpr int kLevelSeedFactor = 238;
constexpr int kSceneSeedFactor = 12384;
constexpr std::size_t kKeptAtLeast = 3;  // the balancer never thins a level below this many people

using Kind = EnemyDataLevelHpSystem::EnemyType;

// The settings' share; their own default when a level runs without them (tests, a bare scene).
int ProcentRandrom() {
    constexpr int kDefaultShare = 30;
    const HpLevelSystemSetting* settings = HpLevelSystemSetting::Instance.get();
    return settings != nullptr ? settings->ProcentRandrom : kDefaultShare;
}

// Seeds multiply with wrap-around, as 32-bit integers do, whatever the level counter reaches.
int WrapMultiply(int a, int b) {
    // Done in unsigned arithmetic because signed overflow is undefined behaviour in C++.
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// The search resumes where the text was cut, so adjacent occurrences are all removed. The pattern
// must not be empty: an empty one matches without erasing anything, and the loop would not end.
void RemoveAll(std::string& text, std::string_view what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

}  // namespace

bool HpSystemEnemyBalancer::IsOrdinary(const Human& human) {
    return human.humanBanditType != Human::HumanBanditType::target &&
           human.humanBanditType != Human::HumanBanditType::boss &&
           human.RandomizerHPSystem() != Human::RandomizerHPSystemEnum::byHand;
}

// With a share of 30, seven ordinary enemies give 2.1 and so 2, while two give 0.6, which the
// clamp lifts to 1.
int HpSystemEnemyBalancer::SecondKindCount(int ordinaryCount) {
    if (ordinaryCount <= 0) return 0;
    const float share = static_cast<float>(ProcentRandrom()) / 100.0f * static_cast<float>(ordinaryCount);
    return static_cast<int>(std::clamp(share, 1.0f, static_cast<float>(ordinaryCount)));
}

std::vector<Human*> HpSystemEnemyBalancer::GetExcessEnemies(const std::vector<Human*>& humans,
                                                            const LevelHpSystemEnemy& hpSystem,
                                                            GameController::GameTypes, int currentPlayerDamage,
                                                            bool isEscapeLevel, bool isBossLevel, int levelNumber) {
    int ordinary = 0;
    for (const Human* h : humans) ordinary += IsOrdinary(*h);
    // The estimate treats the first ordinary enemies in list order as the second kind.
    int secondKind = isBossLevel ? 0 : SecondKindCount(ordinary);
    // Keeps the division below from dividing by zero when the damage is 0 or negative.
    const int damage = std::max(1, currentPlayerDamage);

    // Everyone starts at one hit, and that value stands for bosses, for escape targets and for
    // kinds without a record.
    std::vector<int> hits(humans.size(), 1);
    int sum = 0;
    for (std::size_t i = 0; i < humans.size(); ++i) {
        Human& h = *humans[i];
        Kind kind = h.TypeLevelHpSystem();
        if (secondKind > 0 && IsOrdinary(h)) {
            kind = Kind::standart_v2;
            --secondKind;
        }
        const bool oneHit = h.humanBanditType == Human::HumanBanditType::boss ||
                            (isEscapeLevel && h.humanBanditType == Human::HumanBanditType::target);
        if (!oneHit) {
            const EnemyDataLevelHpSystem* record = nullptr;
            if (hpSystem.AllTypes)
                for (const EnemyDataLevelHpSystem& e : *hpSystem.AllTypes)
                    if (e.TypeEnemy == kind) {
                        record = &e;
                        break;
                    }
            // Division rounded up: at 80 damage, 80 hit points give 79 / 80 + 1 = 1 hit, and 100
            // give 99 / 80 + 1 = 2.
            if (record != nullptr)
                hits[i] = (record->GetHP() - 1) / damage + 1;
            else
                engine::Log::Error("HpSystemEnemyBalancer: no hit-point record of kind " +
                                   std::to_string(static_cast<int>(kind)) + " for '" + h.name() +
                                   "'; it counts as one hit. Add the kind to the level's growth settings");
        }
        sum += hits[i];
    }

    std::vector<Human*> result;
    // The seed stays in force until the function returns, so all groups draw from one sequence,
    // and a change in one group's size also alters the shuffles of the groups after it.
    const engine::Random::SeedScope seed(WrapMultiply(levelNumber, kLevelSeedFactor));

    // Candidates grouped by Importance, groups in the order their value first occurs.
    std::vector<int> groupKeys;
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < humans.size(); ++i) {
        if (!humans[i]->IsRemovingCandidate) continue;
        const auto key = std::find(groupKeys.begin(), groupKeys.end(), humans[i]->Importance);
        if (key == groupKeys.end()) {
            groupKeys.push_back(humans[i]->Importance);
            groups.push_back({i});
        } else {
            groups[static_cast<std::size_t>(key - groupKeys.begin())].push_back(i);
        }
    }
    for (std::vector<std::size_t>& group : groups) {
        ShuffleList(group);
        for (std::size_t i : group) {
            // Checked before each pick, against the number of people placed and not the number
            // left. With 10 people and 14 hits, picking a three-hit enemy leaves 11, which is
            // still too many; a two-hit one then leaves 9 and the search stops. With 5 people at
            // most 2 can go, whatever the sum.
            if (sum <= static_cast<int>(humans.size()) || humans.size() - result.size() <= kKeptAtLeast) return result;
            result.push_back(humans[i]);
            sum -= hits[i];
        }
    }
    return result;
}

// "Level_12(b)" becomes "12" and gives 12 × 12384 = 148608; "Level_7" keeps "_7", then "7", and
// gives 86688. Since two characters are kept, "Level_105" counts as 5. The seed is written only on
// success.
bool HpSystemEnemyBalancer::SecondKindSeed(std::string_view sceneName, int& seed) {
    std::string name(sceneName);
    RemoveAll(name, "(b)");
    RemoveAll(name, "(boss)");
    std::string tail = name.size() > 2 ? name.substr(name.size() - 2) : name;
    RemoveAll(tail, "_");
    int number = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), number);
    if (tail.empty() || error != std::errc() || end != tail.data() + tail.size()) return false;
    seed = WrapMultiply(number, kSceneSeedFactor);
    return true;
}

void HpSystemEnemyBalancer::ChooseSecondKind(const std::vector<Human*>& humans, std::string_view sceneName) {
    std::vector<Human*> pool;
    for (Human* h : humans)
        if (IsOrdinary(*h)) pool.push_back(h);
    if (pool.empty()) return;
    if (pool.size() == 1) {
        pool.front()->TypeLevelHpSystem() = Kind::standart_v2;
        return;
    }
    const engine::Random::State saved = engine::Random::state();
    // A name without a number at its end leaves the generator where it is: that level's choice varies.
    if (int seed = 0; SecondKindSeed(sceneName, seed)) engine::Random::InitState(seed);
    for (int n = SecondKindCount(static_cast<int>(pool.size())); n > 0 && !pool.empty(); --n) {
        const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        pool[index]->TypeLevelHpSystem() = Kind::standart_v2;
        // Taking the chosen enemy out prevents a second draw of the same one, which would convert
        // fewer than the count asks for.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    engine::Random::setState(saved);
}
