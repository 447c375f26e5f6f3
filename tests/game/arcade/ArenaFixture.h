#pragma once
// The arena scenes through real loads (scenes 91 to 93 with their empty rooms), the platform
// services installed, the save seeded in the scratch data folder and every analytics event kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/Enemy/Enemy.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"
#include "game/foundation/SaveFile.h"
#include "platform/analytics/Analytics.h"
#include "tests/platform/PlatformFixture.h"

/// An enemy that only stands there: no senses, no path, no attacks; it still takes hits.
class StandingEnemy : public Enemy {
public:
    void Awake() override {}
    void Start() override { maxHealth = health; }
    void FixedUpdate() override {}
    void Update() override {}
    static void Bind(engine::ClassInfo<StandingEnemy>& c) { c.Base<Enemy>(); }
};

class ArenaTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Reinstall();
    }
    /// The services from settings_ (adjust them first), events recorded from here on.
    void Reinstall() {
        Install();
        analytics_ = std::make_shared<platform::RecordingAnalytics>(platform::RecordingAnalyticsSettings{false});
        platform::Analytics::SetService(analytics_);
    }

    /// Seeds `save` for contract `contract` and loads its arena scene (91 + contract); runs
    /// `seconds` (by default until the first room's intro has ended).
    void Enter(int contract, Save save = Save{}, float seconds = 2) {
        save.currentContract = contract;
        ASSERT_TRUE(SaveFile::Write(save));
        ASSERT_TRUE(harness_->LoadScene(91 + contract));
        StepSeconds(seconds);
    }
    /// Takes the room's own enemies out (the rooms' fill), so a test sets its own.
    void EmptyRoom() {
        TargetController* targets = TargetController::Instance.get();
        ASSERT_NE(targets, nullptr);
        targets->ClearEnemy();
        std::vector<engine::GameObject*> enemies;
        for (engine::Transform* t : targets->transform()->children()) enemies.push_back(t->gameObject());
        for (engine::GameObject* go : enemies) engine::Object::DestroyImmediate(go);
    }
    LevelManager* Manager() const { return LevelManager::Instance.get(); }
    HeroControllerShooter* Hero() const { return HeroControllerShooter::instance.get(); }

    /// The hero walks into the room's "OutZone"; then `seconds` pass (the next room's intro).
    void ExitRoom(float seconds = 2.2f) {
        engine::GameObject* zone = nullptr;
        if (LevelManager* m = Manager(); m && m->level)
            if (engine::Transform* t = m->level->transform()->Find("OutZone")) zone = t->gameObject();
        ASSERT_NE(zone, nullptr) << "no OutZone in the room";
        Hero()->OnTriggerEnter(*zone->GetComponent<engine::Collider>());
        StepSeconds(seconds);
    }

    [[nodiscard]] std::vector<platform::AnalyticsEvent> Events(std::string_view name) const {
        return analytics_->EventsNamed(name);
    }
    static std::string Param(const platform::AnalyticsEvent& e, std::string_view name) {
        return e.Text(name).value_or("<none>");
    }
    static std::vector<std::string> Names(const platform::AnalyticsEvent& e) {
        std::vector<std::string> out;
        for (const auto& p : e.parameters) out.push_back(p.name);
        return out;
    }

    std::shared_ptr<platform::RecordingAnalytics> analytics_;
};
