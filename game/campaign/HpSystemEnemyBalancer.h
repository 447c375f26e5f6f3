#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "game/campaign/GameController.h"

class Human;
class LevelHpSystemEnemy;

/// Thins a sniper level to what the hero's damage can clear: it estimates the hits every enemy
/// needs and picks removable enemies, in an order fixed by the level number, until the hits fit
/// within the number of enemies placed. Stateless; the shared generator is left as it was found.
class HpSystemEnemyBalancer {
public:
    /// The enemies to remove (a new list, possibly empty; `humans` is not changed). At most
    /// `humans.size()` − 3 are chosen, only among `IsRemovingCandidate`, group by group of
    /// `Importance` in order of first occurrence, each group shuffled with seed level × 238.
    std::vector<Human*> GetExcessEnemies(const std::vector<Human*>& humans, const LevelHpSystemEnemy& hpSystem,
                                         GameController::GameTypes gameType, int currentPlayerDamage,
                                         bool isEscapeLevel, bool isBossLevel, int levelNumber);

    /// Forward Fisher–Yates with the shared generator: for i in 0 … n − 2, swap i with a draw in [i, n).
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i + 1 < count; ++i) {
            const int j = engine::Random::Range(i, count);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    /// Ordinary enemies: neither target nor boss, hit-point kind not fixed by hand.
    static bool IsOrdinary(const Human& human);
    /// Second-kind enemies for `ordinaryCount` ordinary ones: ProcentRandrom % of them, at least
    /// 1 and at most all, truncated (0 for none).
    static int SecondKindCount(int ordinaryCount);
    /// The second-kind seed of a scene name: "(b)" and then "(boss)" removed, the last two
    /// characters without "_" parsed as a decimal number, × 12384; false when they are no number.
    static bool SecondKindSeed(std::string_view sceneName, int& seed);

    /// The level controller's second-kind choice, after the removal: among the ordinary enemies of
    /// `humans`, exactly one is converted without a draw; more are drawn with the scene name's seed
    /// (from the generator's current state when the name gives none). The generator is restored.
    static void ChooseSecondKind(const std::vector<Human*>& humans, std::string_view sceneName);
};
