#pragma once
// The hero rig built in code, as the level template lays it out: the "Operator" pivot with the
// scope zoom and the main camera with the sniper camera and its shakes below it, the hero figure beside the pivot, the rifle and recoil records, the canvas with its scope,
// arrows and reload bar, and the aim hint, options button and small cross. Bandits are fakes
// that count their hits, so the shot is seen without the people's own code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/UI/MainUI.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/KillWindowsController.h"
#include "game/campaign/OperatorController.h"
#include "game/campaign/SettingsTemplates/RecoilTemplates.h"
#include "game/campaign/SettingsTemplates/RiflesTemplates.h"
#include "game/campaign/Shake/CamShake.h"
#include "game/campaign/Shake/CameraShake.h"
#include "game/campaign/Shake/ObjectShaker.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/SoundControll.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

namespace herorig {

/// A bandit that only counts the hits the shot hands it: each costs `damage` from 100 hit points.
class FakeBandit : public Human {
public:
    struct Hit {
        int damage;
        bool superCrit;
    };
    std::vector<Hit> hits;
    bool running = false;
    int hp = 100;

    void Start() override {}
    void addDamage(const engine::RaycastHit&, engine::Vector3, int damage, bool superCrit, bool, bool) override {
        hits.push_back({damage, superCrit});
        hp -= damage;
        if (hp <= 0) _isDead = true;
    }
    bool IsRun() override { return running; }
    static void Bind(engine::ClassInfo<FakeBandit>& c) { c.Base<Human>(); }
};

class HeroRigTest : public ::testing::Test {
protected:
    harness::TempFolder folder_{"sniper-hero"};
    harness::Harness h_{folder_.path()};
    engine::LogCapture log_;

    GameController* gc_ = nullptr;
    MainUI* ui_ = nullptr;
    engine::GameObject* scope_ = nullptr;
    engine::GameObject* scopeGraphic_ = nullptr;
    engine::GameObject* pivot_ = nullptr;
    engine::GameObject* eye_ = nullptr;
    engine::Camera* camera_ = nullptr;
    CameraControll* rig_ = nullptr;
    OperatorController* zoom_ = nullptr;
    CamShake* shake_ = nullptr;
    HeroController* hero_ = nullptr;
    RiflesTemplates* rifles_ = nullptr;
    RecoilTemplates* recoils_ = nullptr;
    KillWindowsController* labels_ = nullptr;
    SoundControll* sound_ = nullptr;

    /// Builds the rig; with `level` a level controller of that type comes first (as in a scene).
    void Build(std::optional<GameController::GameTypes> level = std::nullopt) {
        sound_ = h_.Create("Sound")->AddComponent<SoundControll>();
        if (level) {
            gc_ = h_.Create("GameController")->AddComponent<GameController>();
            gc_->gameType = *level;
        }
        engine::GameObject* templates = h_.Create("Templates");
        rifles_ = templates->AddComponent<RiflesTemplates>();
        rifles_->heroRifles.resize(13);
        for (auto& rifle : rifles_->heroRifles) rifle.recoilType = RecoilType::First;
        recoils_ = templates->AddComponent<RecoilTemplates>();
        recoils_->Templates.resize(1);
        recoils_->Templates[0].name = "First";

        BuildCanvas();
        for (const char* name : {"HELPER", "OPTIONS_Button", "CROSS"}) h_.Create(name);

        engine::GameObject* root = h_.Create("HeroRig");
        pivot_ = h_.Create("Operator", root);
        pivot_->transform()->setPosition({0, 1, 0});
        zoom_ = pivot_->AddComponent<OperatorController>();
        eye_ = h_.Create("Main Camera", pivot_);
        eye_->setTag("MainCamera");
        camera_ = eye_->AddComponent<engine::Camera>();
        camera_->fieldOfView = 60;
        rig_ = eye_->AddComponent<CameraControll>();
        rig_->FovIn = 25;
        shake_ = eye_->AddComponent<CamShake>();
        eye_->AddComponent<CameraShake>();
        engine::GameObject* figure = h_.Create("Hero", root);
        figure->transform()->setLocalPosition({0, 0, -0.5f});
        h_.Create("body_1", figure);
        h_.Create("body_2", figure);
        hero_ = figure->AddComponent<HeroController>();
        if (gc_ != nullptr) gc_->hero = figure;

        engine::GameObject* labels = h_.Create("KillLabels");
        labels->SetActive(false);
        labels_ = labels->AddComponent<KillWindowsController>();
        for (auto kind : {KillAchiveDate::TypeEventEnum::doubleKill, KillAchiveDate::TypeEventEnum::multiKill,
                          KillAchiveDate::TypeEventEnum::gotYa, KillAchiveDate::TypeEventEnum::NoEscape})
            labels_->AllKillAchiveData.push_back({kind, std::string(Label(kind)), engine::Color::white()});
        labels->SetActive(true);

        h_.StepFrames(1);  // every Start
        if (gc_ == nullptr) {
            // Without a level controller the hero has no rifle to dress in: give him rifle 1's records.
            hero_->rifleTemplate = rifles_->heroRifles[1];
            hero_->recoilTemplate = recoils_->Templates[0];
        }
        rig_->Initialize();
    }

    static std::string_view Label(KillAchiveDate::TypeEventEnum kind) {
        switch (kind) {
            case KillAchiveDate::TypeEventEnum::doubleKill:
                return "doubleKill";
            case KillAchiveDate::TypeEventEnum::multiKill:
                return "multiKill";
            case KillAchiveDate::TypeEventEnum::gotYa:
                return "gotYa";
            case KillAchiveDate::TypeEventEnum::NoEscape:
                return "NoEscape";
            default:
                return "";
        }
    }

    /// The labels asked for so far, oldest first.
    [[nodiscard]] std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& q : labels_->_queue) out.push_back(q.TextEvent);
        return out;
    }

    void BuildCanvas() {
        engine::GameObject* canvas = h_.Create("Canvas");
        canvas->SetActive(false);
        ui_ = canvas->AddComponent<MainUI>();
        scope_ = h_.Create("Scope", canvas);
        scopeGraphic_ = h_.Create("ScopeGraphic", scope_);
        scopeGraphic_->AddComponent<ObjectShaker>();
        h_.Create("EXIT_btn", scope_);
        scope_->SetActive(false);
        ui_->scope = scope_;
        ui_->shotWindows = h_.Create("HUD", canvas);
        ui_->leftArrow = h_.Create("LeftArrow", canvas);
        ui_->RightArrow = h_.Create("RightArrow", canvas);
        ui_->reloadBar = h_.Create("ReloadBar", canvas);
        ui_->reloadBar->SetActive(false);
        canvas->SetActive(true);
    }

    /// A body of the hit kind at distance `z` on the aim line: a box collider named `name`, tagged.
    engine::GameObject* Box(const std::string& name, float z, const std::string& tag = "Untagged",
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* go = h_.Create(name, parent);
        go->setTag(tag);
        go->transform()->setPosition({0, 1, z});
        go->AddComponent<engine::BoxCollider>();
        return go;
    }
    /// A fake bandit standing on the aim line at distance `z`.
    FakeBandit* Bandit(const std::string& name, float z) { return Box(name, z, "human")->AddComponent<FakeBandit>(); }

    /// The rig ready to fire: scope in, magazine loaded.
    void Aiming(int rounds = 5) {
        hero_->_countAmo = rounds;
        rig_->_readyToAttack = true;
        rig_->goToPlayStarted = false;
        rig_->_operState = StateOperType::aiming;
        engine::Physics::SyncTransforms();
    }

    // Finger 0 in viewport units (0..1 across the screen).
    void Finger(engine::Input::FingerEvent event, float x, float y) {
        h_.Touch(0, event,
                 {x * static_cast<float>(engine::Screen::width()), y * static_cast<float>(engine::Screen::height())});
    }

    /// Sound sources with the clip of `path` (a delayed sound gets its clip when it starts).
    [[nodiscard]] int Playing(std::string_view path) const {
        const engine::AudioClip* clip = sound_->getClip(path);
        int n = 0;
        for (engine::AudioSource* s : sound_->gameObject()->GetComponents<engine::AudioSource>())
            if (clip != nullptr && s->clip.get() == clip) ++n;
        return n;
    }

    /// Objects of that name anywhere in the scene, hidden ones included.
    [[nodiscard]] int Count(std::string_view name) const {
        int n = 0;
        for (engine::GameObject* root : h_.scene()->GetRootGameObjects())
            root->VisitHierarchy(true, [&](engine::GameObject& go) {
                n += go.name() == name ? 1 : 0;
                return true;
            });
        return n;
    }

    /// The pivot's yaw and pitch in degrees, folded to −180..180.
    static float Folded(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
    [[nodiscard]] float Yaw() const { return Folded(pivot_->transform()->localEulerAngles().y); }
    [[nodiscard]] float Pitch() const { return Folded(pivot_->transform()->localEulerAngles().x); }
};

}  // namespace herorig
