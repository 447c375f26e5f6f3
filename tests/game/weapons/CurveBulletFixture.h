#pragma once
// A curve-bullet level: the people's level fixture in the slow-bullet game type, with a rig built
// in code (bullet with its probe and visible child, chase camera behind it, blur and foreground
// cameras) and created as the sniper camera creates it, from a template. No launch clip: tests
// call AnimationEnd where the clip's event would.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/foundation/ChalengeDataDescription.h"
#include "game/weapons/BlurEffect/BlurCameraEffect.h"
#include "game/weapons/BlurEffect/CameraOrderedRenderBeh.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/BulletCooliderTrigger.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/SlowmoBulletFlyController.h"
#include "tests/game/campaign/HumanFixture.h"

class CurveLevel : public HumanLevel {
protected:
    void SetUp() override {
        HumanLevel::SetUp();
        gc_->gameType = GameController::GameTypes::SlowBullet;
        auto& missions = gc_->_saveGame.CurveBulletDataChalange;
        missions.emplace();
        for (int n = 1; n <= 3; ++n)
            missions->emplace_back(n, 16, ChalengeDataDescription::TypeChalange::Curve_bullet, "level_curve_1");
    }

    void TearDown() override {
        engine::Time::setTimeScale(1);
        engine::Time::setFixedDeltaTime(0.02f);
    }

    /// The rig, made from a template, at height 1.5 looking along +z.
    SlowmoBulletFlyController* MakeRig() {
        engine::GameObject* holder = harness_.Create("templates");
        holder->SetActive(false);
        engine::GameObject* root = harness_.Create("SlowBulletRig", holder);
        auto* rig = root->AddComponent<SlowmoBulletFlyController>();
        engine::GameObject* bullet = harness_.Create("bullet", root);
        bullet->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
        bullet->AddComponent<engine::SphereCollider>()->setRadius(0.05f);
        harness_.Create("Main_bullet2_Low", bullet);
        engine::GameObject* probe = harness_.Create("probe", bullet);
        probe->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
        probe->AddComponent<BulletCooliderTrigger>();
        engine::GameObject* chase = harness_.Create("CameraBullet", bullet);
        chase->transform()->setLocalPosition({0, 0.2f, -1});
        rig->_cameraBullet = chase->AddComponent<engine::Camera>();
        engine::GameObject* blur = harness_.Create("BlurCamera", root);
        rig->blurCamera = blur->AddComponent<engine::Camera>();
        rig->blurCamera->cullingMask = 1;
        blur->AddComponent<BlurCameraEffect>();
        engine::GameObject* fore = harness_.Create("ForegroundCamera", root);
        rig->foregroundCamera = fore->AddComponent<engine::Camera>();
        rig->foregroundCamera->cullingMask = 2;
        fore->AddComponent<CameraOrderedRenderBeh>();
        rig->bullet = bullet;
        rig->timeScaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
        rig->musicPitchCurve = engine::AnimationCurve::Constant(0, 1, 1);
        engine::GameObject* made = engine::Object::Instantiate(root);
        made->transform()->setPosition({0, 1.5f, 0});  // where the sniper camera puts it
        return made->GetComponent<SlowmoBulletFlyController>();
    }

    /// One shot up to the steering phase.
    void Launch(SlowmoBulletFlyController* rig) {
        rig->PlayScene([this] { completed_ += 1; });
        harness_.StepFrames(2);
        rig->AnimationEnd();
    }

    /// A static wall of `size` centred at `at`.
    engine::GameObject* Wall(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject* w = harness_.Create(name);
        w->transform()->setPosition(at);
        w->AddComponent<engine::BoxCollider>()->setSize(size);
        return w;
    }

    int MissionsLeft() const { return static_cast<int>(gc_->_saveGame.CurveBulletDataChalange->size()); }

    int completed_ = 0;
};
