#pragma once
// Props on a campaign level built in code: the people fixture's level (controller, hero, floor,
// "Level_stuff"/"human") with props made in code, a label controller that only queues (its texts
// name the kinds) and a sound service whose plays are counted from the log of the clip paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/campaign/KillWindowsController.h"
#include "game/foundation/EntitiesLocator.h"
#include "tests/game/campaign/HumanFixture.h"

class PropsLevel : public HumanLevel {
protected:
    void SetUp() override {
        HumanLevel::SetUp();
        engine::GameObject* labels = harness_.Create("KillWindows");
        labels->SetActive(false);  // queues only: no label objects are shown
        labels_ = labels->AddComponent<KillWindowsController>();
        for (auto kind : {KillAchiveDate::TypeEventEnum::megaKill, KillAchiveDate::TypeEventEnum::blownUp,
                          KillAchiveDate::TypeEventEnum::toTheMoon}) {
            KillAchiveDate record;
            record.TypeEvent = kind;
            record.TextEvent = std::to_string(static_cast<int>(kind));
            labels_->AllKillAchiveData.push_back(record);
        }
        EntitiesLocator::Instance()->killWindowsController = labels_;
    }

    /// The queued label kinds, oldest first.
    std::vector<int> Labels() const {
        std::vector<int> kinds;
        for (const QueueShowing& q : labels_->_queue) kinds.push_back(std::stoi(q.TextEvent));
        return kinds;
    }

    /// A box prop with a body and the children "visualObject" and "effect", as barrels and bottles are.
    engine::GameObject* Breakable(const std::string& name, const std::string& tag, engine::Vector3 at) {
        engine::GameObject* go = harness_.Create(name);
        go->setTag(tag);
        go->transform()->setPosition(at);
        go->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
        go->AddComponent<engine::BoxCollider>();
        harness_.Create("visualObject", go);
        harness_.Create("effect", go)->AddComponent<engine::ParticleSystem>();
        return go;
    }

    KillWindowsController* labels_ = nullptr;
};
