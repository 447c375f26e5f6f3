#pragma once
#include <limits>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class ArcadeMainUi;

/// The HUD's flying coins: a burst from a point that swerves into the money counter, each coin
/// adding its share to the counter's text; the last landing writes the true amount.
class MoneySpawn : public engine::Component {
public:
    /// One pooled coin.
    struct Money {
        engine::Vector3 direction;
        float speed = 0;
        float rotationSpeed = 0;
        bool moveDirect = false;
        bool isBusy = false;
        float dist = std::numeric_limits<float>::max();
        int valMoney = 0;
        engine::Ref<engine::GameObject> gameObject;
        engine::Ref<engine::Transform> transform;
        float startTime = 0;
    };

    static inline engine::Ref<MoneySpawn> Instance;

    std::vector<Money> moneyList;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    float speed = 600;
    float speedMax = 900;
    float directionChangeSpeed = 2;
    float rotateSpeed = 5;
    float dirChangeTimeOut = 0.4f;
    float acceleration = 1500;
    float scaleFactor = 1.25f;
    int startPoolSize = 20;
    engine::Ref<engine::GameObject> moneyPrefab;  ///< The coin image the pool copies.
    engine::Coroutine _flight;
    engine::Ref<engine::Text> _moneyTextUi;
    engine::Ref<ArcadeMainUi> _mainUi;
    bool _init = false;
    float speedAdjust = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Launches min(cost, count) coins from `startPoint` to `endPoint`.
    void SpawnMoney(engine::Transform& startPoint, engine::Transform& endPoint, int count, int cost,
                    engine::Text* moneyTextUi);

    /// Coins and the value each carries for a burst of `count` worth `cost`.
    struct Split {
        int coins = 0;
        int each = 0;
    };
    static Split SplitCost(int count, int cost);
    /// The counter's text after a coin of `val` lands: a number that does not parse counts on
    /// from `fallback`.
    static int CounterAfterLanding(std::string_view text, int val, int fallback);
    /// Coins in the air.
    int Flying() const;

    static void Bind(engine::ClassInfo<MoneySpawn>& c);

private:
    void MakePool();
    Money& TakeCoin();
    Money& AddCoin();
    engine::Routine Flight();
    void Land(Money& m);
};
