/*
 * Flies pooled coins from a start point to the money counter. SpawnMoney splits the amount over
 * the coins, gives each a random direction and speed, and starts the Flight coroutine, which moves
 * the busy coins frame by frame. A coin coasts, then bends towards the target, then flies
 * straight, and Land adds its share to the counter text and frees it for reuse. One coroutine
 * serves all coins in the air, and when none is left it has the HUD show the real amount.
 */
#include "game/scripts/arcade/ui/MoneySpawn.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

ENGINE_REGISTER_CLASS(MoneySpawn)

namespace {
// Vectors too short to normalise become zero, which avoids dividing by a length near 0.
engine::Vector3 UnitOrZero(engine::Vector3 v) {
    const float len = v.magnitude();
    return len > 1e-5f ? v / len : engine::Vector3();
}
}  // namespace

void MoneySpawn::Awake() { Instance = this; }

void MoneySpawn::Start() { MakePool(); }

void MoneySpawn::OnDestroy() {
    if (Instance.get() == this) {
        Instance = nullptr;
    }
}

// SpawnMoney calls this as well as Start, so a burst may come first; `_init` keeps the pool from
// being filled twice.
void MoneySpawn::MakePool() {
    if (_init) {
        return;
    }
    _mainUi = ArcadeMainUi::Instanse;
    for (int i = 0; i < startPoolSize; ++i) {
        AddCoin();
    }
    // A screen 1920 high gives 1 and one 960 high gives 0.5, so coins cross the same share of the
    // screen in the same time.
    speedAdjust = static_cast<float>(engine::Screen::height()) / 1920.f;
    _init = true;
}

// The reference may point into a vector that AddCoin grows, so don't keep it past the next
// TakeCoin.
MoneySpawn::Money& MoneySpawn::TakeCoin() {
    for (Money& m : moneyList) {
        if (!m.isBusy) {
            return m;
        }
    }
    return AddCoin();
}

MoneySpawn::Money& MoneySpawn::AddCoin() {
    engine::GameObject* go = moneyPrefab ? engine::Object::Instantiate(moneyPrefab.get(), transform())
                                         : engine::GameObject::Create("Money", transform());
    go->SetActive(false);
    Money m;
    m.gameObject = go;
    m.transform = go->transform();
    moneyList.push_back(std::move(m));
    return moneyList.back();
}

// A cost of 25 over 10 coins gives 10 coins of 2, with the fraction cut off; a cost of 3 gives 3
// coins of 1. Zero or negative input gives no coins.
MoneySpawn::Split MoneySpawn::SplitCost(int count, int cost) {
    if (count <= 0 || cost <= 0) {
        return {};
    }
    if (cost < count) {
        return {cost, 1};
    }
    return {count, static_cast<int>(static_cast<float>(cost) / static_cast<float>(count))};
}

// "120" and a coin of 5 give 125. "1.2K" parses only in part, so with 300 as the fallback the
// result is 305.
int MoneySpawn::CounterAfterLanding(std::string_view text, int val, int fallback) {
    int shown = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), shown);
    if (ec != std::errc() || end != text.data() + text.size()) {
        shown = fallback;
    }
    return shown + val;
}

int MoneySpawn::Flying() const {
    int n = 0;
    for (const Money& m : moneyList) {
        n += m.isBusy;
    }
    return n;
}

void MoneySpawn::SpawnMoney(engine::Transform& start, engine::Transform& end, int count, int cost,
                            engine::Text* moneyTextUi) {
    MakePool();
    // The first counter text passed in is kept, and later bursts write to it while it exists.
    if (!_moneyTextUi && moneyTextUi) {
        _moneyTextUi = moneyTextUi;
    }
    startPoint = &start;
    // Coins still flying from an earlier burst also turn to this new end point.
    endPoint = &end;
    const Split split = SplitCost(count, cost);
    for (int i = 0; i < split.coins; ++i) {
        Money& m = TakeCoin();
        m.isBusy = true;
        m.valMoney = split.each;
        m.gameObject->SetActive(true);
        m.transform->setPosition(start.position());
        m.transform->setRotation(engine::Quaternion::identity());
        const engine::Vector2 c = engine::Random::insideUnitCircle();
        m.direction = UnitOrZero(engine::Vector3(c.x, c.y, 0));
        m.speed = engine::Random::Range(speed, speedMax);
        m.rotationSpeed = engine::Random::Range(-rotateSpeed, rotateSpeed);
        m.moveDirect = false;
        m.dist = std::numeric_limits<float>::max();
        m.startTime = engine::Time::time();
    }
    // The new coroutine takes over every busy coin, old ones included, and its clock starts at 0,
    // so those coast again before steering.
    if (_flight) {
        StopCoroutine(_flight);
    }
    _flight = StartCoroutine(Flight());
}

void MoneySpawn::Land(Money& m) {
    if (endPoint) {
        endPoint->setLocalScale(engine::Vector3(scaleFactor, scaleFactor, scaleFactor));
    }
    m.gameObject->SetActive(false);
    m.isBusy = false;
    if (_moneyTextUi) {
        const int held =
            ArcadeGameController::Instance ? ArcadeGameController::Instance->GetResurse(ResursTypeEnum::mainMoney) : 0;
        _moneyTextUi->text = std::to_string(CounterAfterLanding(_moneyTextUi->text, m.valMoney, held));
    }
}

engine::Routine MoneySpawn::Flight() {
    float t = 0;
    float w = directionChangeSpeed;
    bool first = true;
    int inAir = 0;
    for (;;) {
        // The first pass must run before the count means anything; after that, a frame that left
        // no coin in the air ends the flight.
        if (!first && inAir == 0) {
            break;
        }
        first = false;
        inAir = 0;
        const float dt = engine::Time::deltaTime();
        for (Money& m : moneyList) {
            if (!m.isBusy || !endPoint) {
                continue;
            }
            const engine::Vector3 pos = m.transform->position();
            const engine::Vector3 v = endPoint->position() - pos;
            // This is a squared distance, so the 200 and 30000 below mean about 14 and 173 units.
            const float c = v.sqrMagnitude();
            if (t > dirChangeTimeOut) {
                // Besides being close, a coin lands when it is moving away again: a recorded 20000
                // followed by 24000 means it has passed the target.
                if (c < 200 || c > m.dist) {
                    Land(m);
                    continue;
                }
                // Distances are recorded only near the target, because a coin may well move away
                // from it while still turning.
                if (c < 30000) {
                    m.dist = c;
                }
                const engine::Vector3 u = UnitOrZero(v);
                if (m.moveDirect) {
                    m.direction = u;
                } else {
                    const engine::Vector3 old = m.direction;
                    m.direction = engine::Vector3::Slerp(m.direction, u, w * dt);
                    w += dt;
                    const float lengths = old.magnitude() * u.magnitude();
                    // A coin whose random direction came out as zero gets angle 0 here and so
                    // flies straight at the target from the next frame.
                    const float angle = lengths < 1e-15f ? 0.f : engine::Vector3::Angle(old, u);
                    // The 1.6 s limit stops a coin from circling when its turn never comes within
                    // 5 degrees.
                    if (angle < 5 || engine::Time::time() - m.startTime > 1.6f) {
                        m.moveDirect = true;
                    }
                }
                m.speed += dt * acceleration;
            }
            const engine::Vector3 stepV = m.direction * (m.speed * dt);
            // At speed 1200 and a frame of 1/60 s the step is 20 units, squared 400; with 300 left
            // the coin would overshoot, so it lands now.
            if (stepV.sqrMagnitude() >= c) {
                Land(m);
                continue;
            }
            m.transform->setPosition(pos + stepV * speedAdjust);
            m.transform->Rotate(engine::Vector3(0, 0, m.rotationSpeed * 60 * dt));
            ++inAir;
        }
        t += dt;
        co_await engine::NextFrame();
    }
    // Always end on the true amount: the coins may carry less than the reward, or the counter's
    // text may not have parsed on the way.
    if (ArcadeMainUi::Instanse) {
        ArcadeMainUi::Instanse->SetOnlyMainMoney();
    }
    _flight = {};
}

void MoneySpawn::Bind(engine::ClassInfo<MoneySpawn>& c) {
    c.Field("speed", &MoneySpawn::speed);
    c.Field("speedMax", &MoneySpawn::speedMax);
    c.Field("directionChangeSpeed", &MoneySpawn::directionChangeSpeed);
    c.Field("rotateSpeed", &MoneySpawn::rotateSpeed);
    c.Field("dirChangeTimeOut", &MoneySpawn::dirChangeTimeOut);
    c.Field("acceleration", &MoneySpawn::acceleration);
    c.Field("scaleFactor", &MoneySpawn::scaleFactor);
    c.Field("startPoolSize", &MoneySpawn::startPoolSize);
    c.Field("moneyPrefab", &MoneySpawn::moneyPrefab);
}
