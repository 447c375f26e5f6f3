#pragma once
// An arena room built in code on the real enemy, projectile and loot templates: a 40 x 40 m
// baked floor, the mode controller and the hero present but held still (their own flows are
// tested with the arena controller), the room's registry, the coin manager and the dust.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/Enemy/Enemy.h"
#include "game/Arcade/Shooter/Scripts/Enemy/EnemyBullet.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"
#include "game/Arcade/Shooter/Scripts/World/ParticleManager.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

struct FightRoom {
    harness::TempFolder temp{"sniper-arena"};
    harness::Harness h{temp.path()};
    LevelManager* lm = nullptr;
    HeroControllerShooter* hero = nullptr;
    TargetController* targets = nullptr;
    ParticleManager* coins = nullptr;
    engine::GameObject* room = nullptr;

    FightRoom() {
        EXPECT_TRUE(engine::PhysicsSettings::ApplyFromContent());
        engine::GameObject* ground = h.Create("Ground");
        Box(ground, "Floor", {0, -0.5f, 0}, {40, 1, 40});
        Box(ground, "Island", {0, -0.5f, 40}, {4, 1, 4});  // off the floor: reachable by no path
        EXPECT_TRUE(ground->AddComponent<engine::NavMeshSurface>()->BuildNavMesh());
        // Held still: no room flow, no stick, no firing of his own.
        lm = h.Create("LevelManager")->AddComponent<LevelManager>();
        lm->setEnabled(false);
        engine::GameObject* body = h.Create("Hero");
        body->setTag("Hero");
        body->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
        body->AddComponent<engine::CapsuleCollider>();
        hero = body->AddComponent<HeroControllerShooter>();
        hero->setEnabled(false);
        hero->_heroState = HeroState::idle;
        coins = LoadInto<ParticleManager>("prebaf/Shooter/ParticleManager", nullptr);
        Load("prebaf/Shooter/Dust", nullptr);
        room = h.Create("Room", lm->gameObject());
        targets = h.Create("Enemies", room)->AddComponent<TargetController>();
    }

    void Box(engine::GameObject* parent, const char* name, engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject* go = h.Create(name, parent);
        go->transform()->setPosition(at);
        go->AddComponent<engine::BoxCollider>()->setSize(size);
    }

    engine::GameObject* Load(const std::string& path, engine::Transform* parent) {
        auto prefab = engine::Resources::Load<engine::GameObject>(path);
        EXPECT_TRUE(prefab) << path;
        return prefab ? engine::Object::Instantiate(prefab.get(), parent) : nullptr;
    }
    template <class T>
    T* LoadInto(const std::string& path, engine::Transform* parent) {
        engine::GameObject* go = Load(path, parent);
        return go != nullptr ? go->GetComponent<T>() : nullptr;
    }

    /// An enemy of template `kind` ("Pistol") at `at` facing +z, listed in the room; `setup`
    /// changes its configuration before it starts.
    template <class F = void (*)(Enemy&)>
    Enemy* Spawn(
        const std::string& kind, engine::Vector3 at, F setup = [](Enemy&) {}) {
        auto prefab = engine::Resources::Load<engine::GameObject>("prebaf/Shooter/Enemy_" + kind);
        EXPECT_TRUE(prefab) << kind;
        if (!prefab) return nullptr;
        engine::GameObject* go =
            engine::Object::Instantiate(prefab.get(), at, engine::Quaternion::identity(), targets->transform());
        Enemy* e = go->GetComponent<Enemy>();
        setup(*e);
        targets->enemyList.emplace_back(e);
        return e;
    }

    void HeroAt(engine::Vector3 at) { hero->transform()->setPosition(at); }
    /// The hero has moved in this room: perception is on.
    void HeroMoved() {
        for (const engine::Ref<Enemy>& e : targets->enemyList)
            if (e) e->HeroFirstMove(true);
    }
    void Step(float seconds) { h.StepSeconds(seconds); }
    void StepFrames(int n) { h.StepFrames(n); }

    /// The live enemy bullets.
    [[nodiscard]] std::vector<EnemyBullet*> Bullets() const { return engine::Object::FindObjectsOfType<EnemyBullet>(); }
};
