#include "game/scripts/arcade/ui/MoneySpawn.h"

#include "game/scripts/arcade/ui/ArcadeMainUi.h"

ENGINE_REGISTER_CLASS(MoneySpawn)

void MoneySpawn::Awake() { Instance = this; }
void MoneySpawn::Start() {}
void MoneySpawn::OnDestroy() {}
void MoneySpawn::SpawnMoney(engine::Transform&, engine::Transform&, int, int, engine::Text*) {}
MoneySpawn::Split MoneySpawn::SplitCost(int, int) { return {}; }
int MoneySpawn::CounterAfterLanding(std::string_view, int, int) { return 0; }
int MoneySpawn::Flying() const { return 0; }
void MoneySpawn::MakePool() {}
MoneySpawn::Money& MoneySpawn::TakeCoin() { return moneyList.front(); }
engine::Routine MoneySpawn::Flight() { co_return; }
void MoneySpawn::Land(Money&) {}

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
