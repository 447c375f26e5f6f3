#pragma once
// A campaign level for the people of the level: the level controller over a fresh save (rifle 1,
// skin 1), the hero, the scene's "targetForShot" points, a 60 x 60 m navigable floor, the
// hit-point records the persons read, and persons made from their templates under
// "Level_stuff"/"human". Tests raise the alarm and step frames.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/foundation/LevelHpSystemEnemy.h"
#include "tests/game/foundation/FoundationFixture.h"
#include "tests/harness/Harness.h"

class HumanLevel : public ::testing::Test {
protected:
    void SetUp() override {
        log_.emplace();
        gc_ = harness_.Create("GameController")->AddComponent<GameController>();
        gc_->_saveGame = Save{};  // the controller's load already filled the lists
        FoundationTest::AddSkinAndRifleRecords(gc_->_saveGame);
        engine::GameObject* camera = harness_.Create("Main Camera");
        camera->setTag("MainCamera");
        camera->transform()->setPosition({0, 1.8f, -21});
        camera->AddComponent<engine::Camera>();
        cam_ = camera->AddComponent<CameraControll>();
        engine::GameObject* heroObject = harness_.Create("Hero");
        heroObject->transform()->setPosition({0, 1.5f, -20});
        hero_ = heroObject->AddComponent<HeroController>();
        gc_->hero = heroObject;
        engine::GameObject* aim = harness_.Create("forShot", heroObject);
        aim->transform()->setLocalPosition({0, 0.3f, 0});

        engine::GameObject* points = harness_.Create("targetForShot");
        for (const char* name : {"p1", "p2", "wall_collider"}) {
            engine::GameObject* p = harness_.Create(name, points);
            p->transform()->setPosition({name[1] == '1' ? -1.0f : 1.0f, 1.5f, -19});
        }

        engine::GameObject* level = harness_.Create("Level");
        auto* surface = level->AddComponent<engine::NavMeshSurface>();
        engine::GameObject* floor = harness_.Create("floor", level);
        floor->transform()->setPosition({0, -0.5f, 0});
        floor->setStatic(true);
        floor->AddComponent<engine::BoxCollider>()->setSize({60, 1, 60});
        EXPECT_TRUE(surface->BuildNavMesh());

        engine::GameObject* stuff = harness_.Create("Level_stuff");
        people_ = harness_.Create("human", stuff);
        harness_.StepFrames(1);  // the controller and the hero start

        // Records: bandits grow from 100 by 50 a level and are at level 3.
        SetRecord(EnemyDataLevelHpSystem::EnemyType::standart_v1, 100, 50, 3.0f);
        SetRecord(EnemyDataLevelHpSystem::EnemyType::escape, 100, 50, 3.0f);
        SetRecord(EnemyDataLevelHpSystem::EnemyType::boss, 100, 50, 3.0f);
    }

    void SetRecord(EnemyDataLevelHpSystem::EnemyType type, int startHp, int addHp, float level) {
        if (!gc_->_saveGame.LevelHpSystem) gc_->_saveGame.LevelHpSystem.emplace();
        auto& list = *gc_->_saveGame.LevelHpSystem->AllTypes;
        std::erase_if(list, [type](const EnemyDataLevelHpSystem& e) { return e.TypeEnemy == type; });
        EnemyDataLevelHpSystem e;
        e.TypeEnemy = type;
        e.StartHp = startHp;
        e.AddHpForOneLevel = addHp;
        e.CurrLevel = level;
        e.MaxDamageToStopLevel = 100;
        list.push_back(e);
    }

    /// The hero's full shot damage becomes 95 + 5 × (level − 1) (rifle 1 and the upgrade level).
    void SetDamageLevel(int level) { gc_->heroDamageLevel = level; }

    /// A person from template `path` at `at`; `configure` runs before its first frame.
    template <class T = Human>
    T* Spawn(const std::string& path, engine::Vector3 at,
             const std::type_identity_t<std::function<void(T&)>>& configure = {}) {
        auto prefab = engine::Resources::Load<engine::GameObject>(path);
        EXPECT_TRUE(prefab) << path;
        if (!prefab) return nullptr;
        engine::GameObject* made = engine::Object::Instantiate(prefab.get(), people_->transform(), false);
        made->transform()->setPosition(at);
        T* person = made->GetComponent<T>();
        if (person != nullptr && configure) configure(*person);
        return person;
    }

    /// A named scene point at `at`.
    engine::Transform* Point(const std::string& name, engine::Vector3 at) {
        engine::GameObject* p = harness_.Create(name);
        p->transform()->setPosition(at);
        return p->transform();
    }

    void Seconds(float s) { harness_.StepSeconds(s); }

    harness::Harness harness_;
    std::optional<engine::LogCapture> log_;
    GameController* gc_ = nullptr;
    HeroController* hero_ = nullptr;
    CameraControll* cam_ = nullptr;  ///< The sniper camera: `ReadyToAttack` is the hero's exposure.
    engine::GameObject* people_ = nullptr;
};
