#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/Arcade/Shooter/Scripts/Enemy/Enemy.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"
#include "game/Arcade/Shooter/Scripts/Traps/Trap.h"
#include "game/Arcade/Shooter/Scripts/World/Chest.h"
#include "game/Arcade/Shooter/Scripts/World/Gates.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// What each room holds: its enemies (direct children of its registry), chests and traps, and the
// exit gates between the fight and the "OutZone".
TEST(ArenaRoomsContent, EachRoomHoldsItsFight) {
    struct Case {
        const char* room;
        std::vector<EnemyTypes> kinds;
        int chests, traps;
    };
    using E = EnemyTypes;
    for (const Case& c : {
             Case{"Desert_1", {E::Pistol, E::Pistol}, 0, 0},
             Case{"Desert_2", {E::Bomber, E::Axe}, 1, 0},
             Case{"Green_1", {E::Rifle, E::Rifle}, 0, 0},
             Case{"Green_2", {E::Pistol, E::Pistol, E::Pistol}, 0, 1},
             Case{"Green_3", {E::Stone}, 2, 0},
             Case{"Snow_1", {E::Rifle}, 0, 0},
             Case{"Snow_2", {E::Pistol, E::Axe}, 0, 0},
             Case{"Snow_3", {E::Pistol, E::Rifle, E::Rifle, E::Bomber, E::Stone, E::Axe}, 0, 0},
         }) {
        harness::Harness h;
        ASSERT_TRUE(PhysicsSettings::ApplyFromContent());
        auto prefab = Resources::Load<GameObject>(std::string("Levels/") + c.room);
        ASSERT_TRUE(prefab) << c.room;
        GameObject* room = Object::Instantiate(prefab.get());
        auto* targets = room->GetComponentInChildren<TargetController>();
        ASSERT_NE(targets, nullptr) << c.room;
        std::vector<Enemy*> enemies;
        for (Transform* child : targets->transform()->children())
            if (auto* e = child->GetComponent<Enemy>()) enemies.push_back(e);
        std::vector<EnemyTypes> kinds;
        for (Enemy* e : enemies) kinds.push_back(e->enemyType);
        std::sort(kinds.begin(), kinds.end());
        std::vector<EnemyTypes> want = c.kinds;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(kinds, want) << c.room;
        EXPECT_EQ(static_cast<int>(room->GetComponentsInChildren<Chest>(true).size()), c.chests) << c.room;
        EXPECT_EQ(static_cast<int>(room->GetComponentsInChildren<Trap>(true).size()), c.traps) << c.room;
        Gates* gates = room->GetComponentInChildren<Gates>(true);
        ASSERT_NE(gates, nullptr) << c.room;
        EXPECT_TRUE(gates->fence1 && gates->fence2 && gates->arrowHint) << c.room;
        Transform* out = room->transform()->Find("OutZone");
        ASSERT_NE(out, nullptr) << c.room;
        EXPECT_LT(gates->transform()->position().z, out->position().z) << c.room;
        for (Enemy* e : enemies) EXPECT_LT(e->transform()->position().z, gates->transform()->position().z) << c.room;
        EXPECT_EQ(room->transform()->GetChild(0)->gameObject()->name(), "StartPoint") << c.room;

        const std::string name = c.room;
        auto count = [&](auto pred) { return std::count_if(enemies.begin(), enemies.end(), pred); };
        const auto walkers = count([](Enemy* e) { return e->idleLogic == IdleLogic::Walk; });
        const auto bursts = count([](Enemy* e) { return e->shotType == ShotTypes::ThreeInARow; });
        const auto pack = count([](Enemy* e) { return e->packNumber == 1; });
        const auto snipers = count([](Enemy* e) { return e->shotType == ShotTypes::SingleSniper; });
        const auto fans = count([](Enemy* e) { return e->shotType == ShotTypes::ThreeFanned; });
        if (name == "Desert_1") {
            EXPECT_EQ(walkers, 1);
        }
        if (name == "Green_1") {
            EXPECT_EQ(bursts, 2);
        }
        if (name == "Green_2") {
            EXPECT_EQ(pack, 3);
        }
        if (name == "Snow_1" || name == "Snow_3") {
            EXPECT_EQ(snipers, 1) << c.room;
        }
        if (name == "Snow_2") {
            EXPECT_EQ(fans, 1);
        }
    }
}

}  // namespace
