// The arena's camera rig, world bar, room strip, pause windows and sound table in a real arena
// scene, and what the scenes and the contract list must hold for the controller.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonUtility.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/Arcade/Shooter/FolderList.h"
#include "game/Arcade/Shooter/LevelList.h"
#include "game/Arcade/Shooter/Scripts/Hero/CameraFollowShooter.h"
#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"
#include "game/Arcade/Shooter/Scripts/UI/OptionsUI.h"
#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"
#include "game/Arcade/Shooter/Scripts/World/HealthBarGr.h"
#include "game/UI/AndroidBackButton.h"
#include "game/campaign/Shake/CamShake.h"
#include "tests/game/arcade/ArenaFixture.h"

namespace {
void PlaceHero(HeroControllerShooter* hero, float z) {
    engine::Vector3 p = hero->transform()->position();
    p.z = z;
    hero->transform()->setPosition(p);
}
}  // namespace

// The rig keeps z in [-28, 300]; the camera is close while the hero is less than 13 past the gates.
TEST_F(ArenaTest, TheCameraClampsItsDepthAndComesCloseNearTheGates) {
    Enter(0);
    CameraFollowShooter* rig = CameraFollowShooter::Instance.get();
    const float gates = rig->gatesZPos;
    EXPECT_EQ(gates, -1);
    const engine::Vector3 offset = rig->_startPos;
    struct Case {
        float heroZ, rigZ;
        bool far;
    };
    for (const Case c :
         {Case{400, 300, true}, Case{-100, -28, false}, Case{gates + 12.9f, gates + 12.9f + offset.z, false},
          Case{gates + 13, gates + 13 + offset.z, true}}) {
        PlaceHero(Hero(), c.heroZ);
        rig->SetCameraPosition();
        EXPECT_FLOAT_EQ(rig->transform()->localPosition().z, c.rigZ) << c.heroZ;
        EXPECT_EQ(rig->camFar, c.far) << c.heroZ;
        EXPECT_EQ(rig->camera->transform()->localPosition(), c.far ? rig->camFarPos : rig->camClosePos) << c.heroZ;
    }
}

TEST_F(ArenaTest, TheWorldBarShowsCancelsItsPendingHideAndClampsItsFill) {
    Enter(0);
    HealthBarGr* bar = Hero()->healthBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->container->activeSelf());
    bar->Show();
    EXPECT_TRUE(bar->container->activeSelf());
    bar->SetHideTimer(3);
    bar->Show();  // shown with a hide pending: the hide goes
    EXPECT_FALSE(bar->IsTimerSet());
    bar->Show();  // shown, nothing pending: nothing changes
    EXPECT_TRUE(bar->IsHealthBarOn());
    for (const auto& [health, fill] : {std::pair{150.0f, 1.0f}, std::pair{-20.0f, 0.0f}, std::pair{25.0f, 0.25f}}) {
        bar->UpdateHealthBar(health, 100, 0);
        EXPECT_FLOAT_EQ(bar->_red->localScale().x, fill) << health;
    }
    bar->SetHideTimer(1);
    StepSeconds(0.9f);
    EXPECT_TRUE(bar->IsHealthBarOn());
    StepSeconds(0.2f);
    EXPECT_FALSE(bar->IsHealthBarOn());
    StepSeconds(0.2f);
    EXPECT_FALSE(bar->container->activeSelf());
}

// The strip starts with two markers; a contract of five rooms copies three more.
TEST_F(ArenaTest, TheRoomStripHasAMarkerPerRoom) {
    Enter(0);
    ShooterUI* ui = ShooterUI::Instance.get();
    auto& levels = *LevelList::Instance->contractsList[0].levels;
    engine::Transform* strip = ui->headerLayer->transform()->GetChild(1);
    EXPECT_EQ(strip->childCount(), 2);
    for (int i = 0; i < 3; ++i) levels.push_back(levels.front());
    ui->InitHeader();
    EXPECT_EQ(strip->childCount(), 5);
    ASSERT_EQ(ui->missionImages.size(), 5u);
    ui->UpdateMissionsStates(2);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(ui->missionImages[i]->sprite.get(), (i < 2 ? ui->missionPassed : ui->missionNotPassed).get()) << i;
}

// The pause windows stop the game; the back key closes them, and the settings' close writes the save.
TEST_F(ArenaTest, TheBackKeyClosesThePauseWindowsAndTheSettingsWriteTheSave) {
    engine::GameObject::Create("AndroidBackButton")->AddComponent<AndroidBackButton>();
    Enter(0);
    ShooterUI* ui = ShooterUI::Instance.get();
    auto press = [this] {
        harness_->Key(engine::KeyCode::Escape, true);
        Step(1);
        harness_->Key(engine::KeyCode::Escape, false);
        Step(1);
    };
    ui->ShowSettingUI();
    Step(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    ui->settingWindows->GetComponent<OptionsUI>()->MusicSetState(false);
    EXPECT_TRUE(Manager()->backMusic->isPaused());
    EXPECT_TRUE(SaveFile::Load().musucEnable);  // in memory until the window closes
    press();
    EXPECT_FALSE(ui->settingWindows->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(SaveFile::Load().musucEnable);
    ui->OpenExitWindow();
    Step(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    press();
    EXPECT_FALSE(ui->exitLayer->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Entries match by name with blanks read as "_"; -100 keeps the entry's pitch; the music switch
// mutes; a kind without an entry gets a silent source that stays.
TEST_F(ArenaTest, TheSoundTableSetsUpEachRequestFromItsEntry) {
    Enter(0);
    AudioManager* table = AudioManager::Instance.get();
    AudioManager::Sounds entry;
    entry.name = "Stone hit";
    entry.audioClips = {engine::Resources::Load<engine::AudioClip>("sound/Shooter/Stone_hit")};
    entry.pitch = 0.7f;
    entry.volume = 0.4f;
    table->soundsList.push_back(entry);
    engine::GameObject* on = engine::GameObject::Create("Listener");
    struct Case {
        SoundTypes kind;
        float pitch;
        bool music;
        float wantPitch, wantVolume;
        bool clip;
    };
    for (const Case c :
         {Case{SoundTypes::Stone_hit, -100, true, 0.7f, 0.4f, true},
          Case{SoundTypes::Stone_hit, 1.1f, true, 1.1f, 0.4f, true},
          Case{SoundTypes::Stone_hit, -100, false, 0.7f, 0, true}, Case{SoundTypes::empty, -100, true, 1, 1, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Manager()->saveMainGame.musucEnable = c.music;
        engine::AudioSource* source = table->AddAudioSourceByType(c.kind, on, true, c.pitch);
        ASSERT_NE(source, nullptr);
        EXPECT_FLOAT_EQ(source->pitch, c.wantPitch);
        EXPECT_FLOAT_EQ(source->volume, c.wantVolume);
        EXPECT_EQ(static_cast<bool>(source->clip), c.clip);
        EXPECT_EQ(source->isPlaying(), c.clip);
    }
    StepSeconds(1);
    EXPECT_EQ(on->GetComponents<engine::AudioSource>().size(), 1u);  // the silent one stays
}

// What the controller assumes of the content: contract i in biome i, each scene's list as the
// JSON one, every room template there with its start point, bake folder, registry and exit; the
// hero's shake; a sound entry per kind.
TEST_F(ArenaTest, TheArenaContentHoldsWhatTheControllerAssumes) {
    const engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>("json/contracts");
    ASSERT_TRUE(text);
    auto json = engine::io::JsonUtility::FromJson<LevelList::ContractsListWrapper>(text->text());
    ASSERT_TRUE(json) << json.message();
    ASSERT_TRUE(json->contracts);
    const std::vector<LevelList::Contracts> contracts(json->contracts->begin(), json->contracts->end());
    ASSERT_EQ(contracts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const LevelList::Contracts& c = contracts[static_cast<std::size_t>(i)];
        EXPECT_EQ(static_cast<int>(c.biomType), i);
        ASSERT_TRUE(c.levels);
        EXPECT_GE(c.levels->size(), 2u);  // the strip's two template markers
        for (const std::string& path : *c.levels) {
            SCOPED_TRACE(path);
            const engine::Ref<engine::GameObject> room =
                engine::Resources::Load<engine::GameObject>(LevelManager::CutPath(path));
            ASSERT_TRUE(room);
            ASSERT_GT(room->transform()->childCount(), 0);
            EXPECT_EQ(room->transform()->GetChild(0)->gameObject()->name(), "StartPoint");
            auto* folders = room->GetComponentInChildren<FolderList>(true);
            ASSERT_NE(folders, nullptr);
            EXPECT_NE(folders->GetComponent<engine::NavMeshSurface>(), nullptr);
            EXPECT_NE(room->GetComponentInChildren<TargetController>(true), nullptr);
            engine::Transform* out = room->transform()->Find("OutZone");
            ASSERT_NE(out, nullptr);
            auto* zone = out->GetComponent<engine::Collider>();
            ASSERT_NE(zone, nullptr);
            EXPECT_TRUE(zone->isTrigger());
        }
        Enter(i, Save{}, 0.1f);
        ASSERT_TRUE(LevelList::Instance);
        EXPECT_EQ(LevelList::Instance->contractsList, contracts);
        ASSERT_TRUE(CamShake::Instance);
        std::set<std::string> shakes;
        for (const auto& t : CamShake::Instance->shakeTemplates) shakes.insert(t.name);
        EXPECT_TRUE(shakes.count("HeroHitShooter"));
        std::set<std::string> sounds;
        for (const AudioManager::Sounds& s : AudioManager::Instance->soundsList) {
            std::string name = s.name;
            std::replace(name.begin(), name.end(), ' ', '_');
            if (!s.audioClips.empty() && s.audioClips.front()) sounds.insert(name);
        }
        for (int kind = 0; kind < static_cast<int>(SoundTypes::empty); ++kind)
            EXPECT_TRUE(sounds.count(std::string(SoundTypeName(static_cast<SoundTypes>(kind))))) << kind;
        for (const char* name : {"soundBack", "HeroStartPoint", "EventSystem", "MaxAds", "TimerForAds"})
            EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
        EXPECT_EQ(Manager()->enterGates->Find("StartPoint") != nullptr, true);
        EXPECT_EQ(Manager()->enterGates->GetChild(0)->childCount(), 2);
    }
}
