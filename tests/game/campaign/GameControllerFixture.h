#pragma once
// A campaign level built in code for the level controller's tests: "Level_stuff"/"human" with
// people that only keep their role, side and hit points (their own behaviour is the actors'
// tests' business), the controller created after them as a scene file orders it, recorded
// analytics and attribution, and the harness's fixed frames.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/foundation/SaveFile.h"
#include "platform/analytics/Analytics.h"
#include "platform/attribution/Attribution.h"
#include "tests/harness/Harness.h"

/// A person of the level as the controller sees it. Its death reports to the controller as an
/// actor's would: the target and the boss as the target, a civil-role person as a civilian, an
/// ally not at all, anyone else as a counted bandit.
class TestPerson : public Human_v2 {
public:
    int alarms = 0;  ///< attemptStart calls.

    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void attemptStart() override { ++alarms; }
    void continueShot() override {}
    void addDamageExplosuv(bool, std::optional<engine::Vector3>) override { Die(); }
    void Die() {
        if (_isDead) return;
        _isDead = true;
        GameController* gc = GameController::gameController.get();
        if (gc == nullptr) return;
        if (ItIs({HumanBanditType::target, HumanBanditType::boss}))
            gc->targetIsDead();
        else if (humanBanditType == HumanBanditType::civil)
            gc->civilIsDead();
        else if (!ItIsGoodMan())
            gc->enemyIsDead();
    }
    static void Bind(engine::ClassInfo<TestPerson>& c) { c.Base<Human_v2>(); }
};

/// A civilian that only keeps its dead flag.
class TestCivil : public CivilHumans {
public:
    int wins = 0;
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    static void Bind(engine::ClassInfo<TestCivil>& c) { c.Base<CivilHumans>(); }
};

class LevelTest : public ::testing::Test {
protected:
    using Role = Human::HumanBanditType;
    using Types = GameController::GameTypes;

    void SetUp() override {
        harness_.emplace();
        log_.emplace();
        engine::io::Prefs::Reload();
        analytics_ = std::make_shared<platform::RecordingAnalytics>(platform::RecordingAnalyticsSettings{false});
        platform::Analytics::SetService(analytics_);
        attribution_ = std::make_shared<platform::RecordingAttribution>();
        platform::Attribution::SetService(attribution_);
        engine::GameObject* stuff = engine::GameObject::Create("Level_stuff");
        people_ = engine::GameObject::Create("human", stuff->transform());
    }
    void TearDown() override {
        log_.reset();
        harness_.reset();
    }
    /// A fresh world and level for the next case of a table.
    void Fresh() {
        TearDown();
        SetUp();
    }

    /// A person of `role` under "Level_stuff"/"human".
    TestPerson* Person(Role role, std::string name = {}) {
        if (name.empty()) name = "person_" + std::to_string(people_->transform()->childCount());
        TestPerson* p = engine::GameObject::Create(name, people_->transform())->AddComponent<TestPerson>();
        p->humanBanditType = role;
        p->_currHP = p->_maxHP = 100;
        return p;
    }
    /// An ally: attacks enemies and is on the good side.
    TestPerson* Ally() {
        TestPerson* p = Person(Role::idleShot, "ally_" + std::to_string(people_->transform()->childCount()));
        p->_typeTargetAttack = Human_v2::TypeTargetAttackEnum::enemy;
        p->_typePiuPiu = Human_v2::TypePiuPiuEnum::good;
        return p;
    }
    TestCivil* Civil() {
        return engine::GameObject::Create("civil_" + std::to_string(people_->transform()->childCount()),
                                          people_->transform())
            ->AddComponent<TestCivil>();
    }
    /// The controller, created with `type` and `level` in the save (its load reads the file, so
    /// the level goes into the file first), then started by one frame.
    GameController* Controller(Types type = Types::Sniper, int level = 1, bool start = true) {
        Save save = file_ ? *file_ : Save{};
        save.currLevel = level;
        EXPECT_TRUE(SaveFile::Write(save));
        engine::GameObject* go = engine::GameObject::Create("GameController");
        go->SetActive(false);
        gc_ = go->AddComponent<GameController>();
        gc_->gameType = type;
        go->SetActive(true);
        if (start) harness_->StepFrames(1);
        return gc_;
    }
    /// Events named `name`, oldest first.
    [[nodiscard]] std::vector<platform::AnalyticsEvent> Events(std::string_view name) const {
        return analytics_->EventsNamed(name);
    }
    /// The text of parameter `name` of `e` ("" when absent).
    static std::string Param(const platform::AnalyticsEvent& e, std::string_view name) {
        return e.Text(name).value_or("");
    }
    void Step(int frames) { harness_->StepFrames(frames); }

    std::optional<harness::Harness> harness_;
    std::optional<engine::LogCapture> log_;
    std::shared_ptr<platform::RecordingAnalytics> analytics_;
    std::shared_ptr<platform::RecordingAttribution> attribution_;
    engine::GameObject* people_ = nullptr;
    GameController* gc_ = nullptr;
    std::optional<Save> file_;  ///< A record the next Controller() starts from, when set.
};
