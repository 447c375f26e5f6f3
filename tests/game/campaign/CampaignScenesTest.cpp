// The campaign scenes as the level table makes them: which build rows have a level controller,
// what every full level scene holds, and the physics layers the level code names.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/BuildList.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/SceneManager.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/ui/UiRuntime.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/foundation/SaveFile.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/DevelopConsole.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletLevelSetting.h"
#include "tests/platform/PlatformFixture.h"

namespace {

std::filesystem::path ContentFolder() { return std::filesystem::path(SNIPER_SOURCE_DIR) / "content"; }

struct CampaignScene {
    int index = 0;
    std::string name;
    std::unique_ptr<engine::Scene> scene;  ///< Built off-line: no callbacks ran.
};

// Builds every campaign scene of the build list (indices 1 to 75) without activating it.
std::vector<CampaignScene> BuildCampaign() {
    engine::ContentErrors errors;
    auto list = engine::BuildList::Load(ContentFolder(), "content", errors);
    EXPECT_TRUE(list.has_value()) << engine::ToString(errors);
    std::vector<CampaignScene> out;
    if (!list) return out;
    for (int index = 1; index <= 75; ++index) {
        const engine::BuildEntry* entry = list->ByIndex(index);
        if (entry == nullptr) {
            ADD_FAILURE() << "no campaign scene at build index " << index;
            continue;
        }
        auto scene = engine::content::BuildSceneFromFile(ContentFolder() / entry->path,
                                                         {entry->name, index, entry->path}, errors);
        EXPECT_NE(scene, nullptr) << entry->path << "\n" << engine::ToString(errors);
        out.push_back({index, entry->name, std::move(scene)});
    }
    return out;
}

engine::GameObject* Child(engine::GameObject* parent, std::string_view name) {
    if (parent == nullptr) return nullptr;
    for (engine::Transform* t : parent->transform()->children())
        if (t->gameObject()->name() == name) return t->gameObject();
    return nullptr;
}

engine::GameObject* Root(const engine::Scene& scene, std::string_view name) {
    for (engine::GameObject* go : scene.roots())
        if (go != nullptr && go->name() == name) return go;
    return nullptr;
}

bool HasComponent(const engine::Scene& scene, std::string_view type) {
    for (engine::GameObject* root : scene.roots()) {
        bool found = false;
        if (root != nullptr)
            root->VisitHierarchy(true, [&](engine::GameObject& go) {
                found = go.GetComponent(type) != nullptr;
                return !found;
            });
        if (found) return true;
    }
    return false;
}

}  // namespace

// Rows the table leaves as placeholders (biomes 3 to 5) have no
// controller; this list says which, so a row that loses or gains one shows here.
TEST(CampaignContent, BuildIndicesWithoutALevelController) {
    std::vector<int> without;
    for (const CampaignScene& s : BuildCampaign())
        if (s.scene && !HasComponent(*s.scene, "GameController")) without.push_back(s.index);
    std::vector<int> expected;
    // Biomes 1, 2 and 3 (levels 1 to 45) are written.
    for (int i = 46; i <= 75; ++i) expected.push_back(i);
    EXPECT_EQ(without, expected);
}

TEST(CampaignContent, EveryLevelSceneHoldsTheLevelBase) {
    for (const CampaignScene& s : BuildCampaign()) {
        SCOPED_TRACE(s.name);
        // The level number is the name's only digits; boss levels say so.
        std::string digits;
        for (char c : s.name)
            if (c >= '0' && c <= '9') digits += c;
        EXPECT_EQ(digits, std::to_string(s.index));
        EXPECT_EQ(s.name.find("(boss)") != std::string::npos, s.index % 15 == 0);
        if (!s.scene || !HasComponent(*s.scene, "GameController")) continue;

        // The controller comes first: wave managers and people register with it when created.
        ASSERT_FALSE(s.scene->roots().empty());
        EXPECT_NE(s.scene->roots().front()->GetComponent("GameController"), nullptr);
        EXPECT_NE(Child(Root(*s.scene, "Level_stuff"), "human"), nullptr);
        for (const char* name : {"soundBack", "targetForShot"}) EXPECT_NE(Root(*s.scene, name), nullptr) << name;
        for (const char* type :
             {"MaxAds", "SoundControll", "TimerForAds", "LinkingPrefab", "TimeToPlayAllTimeInner", "AudioSource"})
            EXPECT_TRUE(HasComponent(*s.scene, type)) << type;
        engine::GameObject* geometry = Child(Root(*s.scene, "Level_stuff"), "Geometry");
        auto* surface = geometry ? geometry->GetComponent<engine::NavMeshSurface>() : nullptr;
        ASSERT_NE(surface, nullptr);
        EXPECT_TRUE(surface->bakeOnStart);
    }
}

// Shots skip layer 8 and the bars' sight rays skip "Human", "ForNotBULLET" and "UI": the names
// must exist, "UI" stays 5, and nothing is named on 8.
TEST(CampaignContent, PhysicsLayersTheLevelCodeNames) {
    ASSERT_TRUE(engine::PhysicsSettings::ApplyFromContent());
    const int human = engine::Layers::NameToLayer("Human");
    const int notBullet = engine::Layers::NameToLayer("ForNotBULLET");
    EXPECT_GT(human, 5);
    EXPECT_GT(notBullet, 5);
    EXPECT_NE(human, 8);
    EXPECT_NE(notBullet, 8);
    EXPECT_EQ(engine::Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::Layers::LayerToName(8), "");
}

// Each full level through a real scene load, the services installed as the program has them: a
// few seconds of its lobby, then its alarm and a few seconds of everyone in action, without an error
// logged (a template, component or scene object the level code expects and the scene lacks shows
// here by name).
class CampaignLevels : public PlatformTest {};

TEST_F(CampaignLevels, EveryFullLevelRunsItsLobbyAndItsAlarmWithoutErrors) {
    Install();
    // What the start-up scene keeps across loads for the levels.
    auto* curve = harness_->Create("SlowBulletLevelSetting")->AddComponent<SlowBulletLevelSetting>();
    for (int i = 1; i <= 12; ++i) curve->AllLevel.push_back("level_curve_" + std::to_string(i));
    for (const CampaignScene& s : BuildCampaign()) {
        if (!s.scene || !HasComponent(*s.scene, "GameController")) continue;
        engine::LogCapture log;
        ASSERT_TRUE(harness_->LoadScene(s.index)) << s.name;
        StepSeconds(3);
        ASSERT_TRUE(GameController::gameController) << s.name;
        GameController::gameController->AttamptEnemy();
        StepSeconds(6);
        std::string errors;
        for (const auto& line : log.lines())
            if (line.type == engine::LogType::Error) errors += "\n  " + line.text;
        EXPECT_TRUE(errors.empty()) << s.name << ":" << errors;
        EXPECT_FALSE(GameController::gameController->LevelWIN()) << s.name << " won by itself";
    }
}

// Through the real scene loads: the lobby of level 1 shows the touch hint and no "?"; level 3's
// lobby has the bonus popup and its "?".
TEST_F(CampaignLevels, TheLobbyShowsTheTouchHintAndTheHelpButtonOnlyWithItsPopup) {
    Install();
    struct Case {
        int level;
        bool help;
    };
    for (auto [level, help] : {Case{1, false}, Case{3, true}}) {
        SCOPED_TRACE(level);
        Save save;
        save.currLevel = level;
        ASSERT_TRUE(SaveFile::Write(save));
        engine::LogCapture log;
        ASSERT_TRUE(harness_->LoadScene(level));
        StepSeconds(2);
        engine::GameObject* hint = harness_->Find("Canvas/HELPER");
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->activeInHierarchy());
        EXPECT_TRUE(harness_->Find("Canvas/HELPER/Hand")->activeInHierarchy());
        EXPECT_EQ(harness_->Find("Canvas/WANTED_window/ButtonHelp")->activeInHierarchy(), help);
    }
}
// The gun levels' camera moves between its cover and shooting spots as the hero aims and lowers
// the weapon; without both spots the move would return at once.
TEST_F(CampaignLevels, TheGunLevelsCameraMovesToItsShootingSpotAndBack) {
    Install();
    for (int index : {4, 8, 12}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(harness_->LoadScene(index));
        StepSeconds(1);
        CameraControll* rig = EntitiesLocator::Instance()->cameraControll.get();
        ASSERT_NE(rig, nullptr);
        ASSERT_TRUE(rig->startPoint && rig->endPoint);
        const engine::Vector3 cover = rig->startPoint->transform()->localPosition();
        const engine::Vector3 shooting = rig->endPoint->transform()->localPosition();
        ASSERT_GT((shooting - cover).magnitude(), 0.1f);
        EXPECT_LT((rig->transform()->localPosition() - cover).magnitude(), 1e-4f);
        rig->gunGoToShot();
        StepSeconds(0.5f);
        EXPECT_LT((rig->transform()->localPosition() - shooting).magnitude(), 1e-4f);
        rig->CameraMoveToCover();
        StepSeconds(0.5f);
        EXPECT_LT((rig->transform()->localPosition() - cover).magnitude(), 1e-4f);
    }
}

// A second finger on the scope's exit button lowers the rifle: the aiming finger's release that
// follows fires nothing.
TEST_F(CampaignLevels, ATapOnTheScopesExitButtonLowersTheRifleWithoutAShot) {
    Install();
    ASSERT_TRUE(harness_->LoadScene(1));
    StepSeconds(1);
    CameraControll* rig = EntitiesLocator::Instance()->cameraControll.get();
    HeroController* hero = EntitiesLocator::Instance()->heroController.get();
    ASSERT_TRUE(rig != nullptr && hero != nullptr);
    ASSERT_TRUE(harness_->Press("Canvas/ShootArea"));
    StepSeconds(1.5f);
    ASSERT_EQ(rig->OperState(), StateOperType::aiming);
    const int rounds = hero->_countAmo;
    const auto exit = engine::UiRuntime::ScreenPointOf("Canvas/Scope_UI/EXIT_btn");
    ASSERT_TRUE(exit.has_value());
    harness_->Touch(1, engine::Input::FingerEvent::Down, *exit);
    Step(1);
    harness_->Touch(1, engine::Input::FingerEvent::Up, *exit);
    Step(1);
    EXPECT_NE(rig->OperState(), StateOperType::aiming);
    harness_->Release();
    StepSeconds(1);
    EXPECT_EQ(hero->_countAmo, rounds) << "no shot";
    EXPECT_EQ(rig->OperState(), StateOperType::idle);
}

// The developer console's weapon test level is a level of the build list.
TEST_F(CampaignLevels, TheConsolesWeaponTestLevelIsALevel) {
    Install();
    ASSERT_TRUE(harness_->LoadScene(1));
    engine::GameObject::Create("DevConsole")->AddComponent<DevelopConsole>()->LoadGunLevel();
    StepSeconds(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 76);
    ASSERT_TRUE(GameController::gameController);
    EXPECT_EQ(GameController::gameController->AllEnemy().size(), 6u) << "the target and five standing bandits";
}
