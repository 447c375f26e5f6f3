// Every written level loaded as the program loads it, with its physics: each enemy the level counts
// can be shot in the head from where the hero aims, at every place the level sends him. A bandit
// inside a house or hidden behind a crate up to his hat leaves a level that cannot be won.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/BuildList.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/campaign/newEnemy/HumanHideEnemy.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletLevelSetting.h"
#include "game/weapons/Weapon/HitScanRule.h"
#include "tests/platform/PlatformFixture.h"

namespace {

using engine::Vector3;

// The levels written so far: biomes 1, 2 and 3.
std::filesystem::path ContentFolder() { return std::filesystem::path(SNIPER_SOURCE_DIR) / "content"; }

std::vector<int> WrittenLevels() {
    std::vector<int> out;
    for (int i = 1; i <= 45; ++i) out.push_back(i);
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// What ends a shot as the rifle reads its hits: people, hats, barrels and traps let it through,
// the zones, weapons and the aim helper's "collider" are not seen at all, anything else stops it.
bool StopsTheShot(const engine::RaycastHit& hit) {
    const engine::GameObject* object = hit.gameObject();
    if (object == nullptr || HitScanRule::IsIgnoredHit(hit, true)) return false;
    const std::string& tag = object->tag();
    return tag != "human" && tag != "explosiv" && tag != "traps" &&
           Lower(object->name()).find("hat_mesh") == std::string::npos;
}

// The name of what stops a shot from `eye` before it reaches `head`, or "" when nothing does.
std::string BlockerOnTheWay(Vector3 eye, Vector3 head) {
    const Vector3 line = head - eye;
    const float reach = line.magnitude();
    const engine::RaycastHit* nearest = nullptr;
    const auto hits = engine::Physics::RaycastAll(eye, line, reach, HitScanRule::kShotMask);
    for (const engine::RaycastHit& hit : hits)
        if (StopsTheShot(hit) && (nearest == nullptr || hit.distance < nearest->distance)) nearest = &hit;
    return nearest != nullptr ? nearest->gameObject()->name() : "";
}

engine::GameObject* Named(engine::GameObject& root, std::string_view name) {
    engine::GameObject* found = nullptr;
    root.VisitHierarchy(true, [&](engine::GameObject& go) {
        if (go.name() == name) found = &go;
        return found == nullptr;
    });
    return found;
}

// Where the hero's shot starts: the sniper camera, and in the gun levels the two places the rig
// moves the camera to (its cover and its shooting position).
std::vector<Vector3> AimPositions() {
    std::vector<Vector3> out;
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        engine::GameObject* go = camera->gameObject();
        if (!go->activeInHierarchy() || !go->CompareTag("MainCamera")) continue;
        out.push_back(go->transform()->position());
        const auto* rig = go->GetComponent<CameraControll>();
        engine::Transform* parent = go->transform()->parent();
        if (rig == nullptr || parent == nullptr) continue;
        for (const engine::Ref<engine::GameObject>& point : {rig->startPoint, rig->endPoint})
            if (point) out.push_back(parent->TransformPoint(point->transform()->localPosition()));
    }
    return out;
}

struct Place {
    std::string name;
    Vector3 head;  ///< World position of the enemy's head when he stands there.
};

void AddPoints(std::vector<Place>& out, const std::vector<engine::Ref<engine::Transform>>& points, Vector3 headAbove) {
    for (const engine::Ref<engine::Transform>& p : points)
        if (p) out.push_back({p->name(), p->position() + headAbove});
}

// Every place the level sends `human`: his cover and waypoints, or where he stands when he has none;
// a pop-up bandit shows only at his spawn points. The riderless horse's exit is no place of his.
std::vector<Place> PlacesOf(Human& human) {
    std::vector<Place> out;
    engine::GameObject* head = Named(*human.gameObject(), "head");
    if (head == nullptr) return out;
    const Vector3 headPos = head->transform()->position();
    if (auto* popup = dynamic_cast<HumanHideEnemy*>(&human)) {
        // The model (the root's child the head is under) moves to the point's local pose.
        engine::Transform* model = head->transform();
        while (model->parent() != nullptr && model->parent() != human.transform()) model = model->parent();
        for (const engine::Ref<engine::GameObject>& p : popup->_respawnPoint)
            if (p) out.push_back({p->name(), p->transform()->position() + (headPos - model->position())});
        return out;
    }
    const Vector3 headAbove = headPos - human.transform()->position();
    AddPoints(out, human.wayPointsBandit, headAbove);
    AddPoints(out, human.wayPoints, headAbove);
    if (auto* v2 = dynamic_cast<Human_v2*>(&human)) {
        AddPoints(out, v2->_wayPointsStart, headAbove);
        AddPoints(out, v2->_wayPointsLoop, headAbove);
    }
    if (out.empty()) out.push_back({"start", headPos});
    return out;
}

std::string Text(Vector3 v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

}  // namespace

class SightLines : public PlatformTest {};

TEST_F(SightLines, EveryCountedEnemyCanBeShotInTheHeadAtEachOfHisPlaces) {
    Install();
    auto* curve = harness_->Create("SlowBulletLevelSetting")->AddComponent<SlowBulletLevelSetting>();
    for (int i = 1; i <= 12; ++i) curve->AllLevel.push_back("level_curve_" + std::to_string(i));
    engine::ContentErrors errors;
    auto list = engine::BuildList::Load(ContentFolder(), "content", errors);
    ASSERT_TRUE(list.has_value()) << engine::ToString(errors);
    for (int level : WrittenLevels()) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The people as the table places them, from the scene built off-line: the balancer's
        // thinning of the loaded level must not hide anyone from the check.
        const engine::BuildEntry* entry = list->ByIndex(level);
        ASSERT_NE(entry, nullptr);
        auto written = engine::content::BuildSceneFromFile(ContentFolder() / entry->path,
                                                           {entry->name, level, entry->path}, errors);
        ASSERT_NE(written, nullptr) << engine::ToString(errors);
        std::vector<std::pair<std::string, std::vector<Place>>> enemies;
        for (engine::GameObject* root : written->roots())
            if (root != nullptr && root->name() == "Level_stuff")
                if (engine::Transform* people = root->transform()->Find("human"))
                    for (engine::Transform* child : people->children()) {
                        auto* human = child->gameObject()->GetComponent<Human>();
                        if (human != nullptr && human->humanBanditType != Human::HumanBanditType::civil &&
                            !human->ItIsGoodMan())
                            enemies.emplace_back(human->name(), PlacesOf(*human));
                    }

        // The shots in the level loaded as the program loads it.
        ASSERT_TRUE(harness_->LoadScene(level));
        Step(2);
        engine::Physics::SyncTransforms();
        const std::vector<Vector3> eyes = AimPositions();
        ASSERT_FALSE(eyes.empty());
        // The cast sees the level's boxes: the back street's houses hide what stands behind them.
        EXPECT_NE(BlockerOnTheWay(eyes.front(), {0, 3, 54}), "");
        EXPECT_FALSE(enemies.empty());
        for (const auto& [name, places] : enemies) {
            EXPECT_FALSE(places.empty()) << name << " has no head";
            for (const Place& place : places) {
                std::string blockers;
                for (Vector3 eye : eyes) {
                    const std::string blocker = BlockerOnTheWay(eye, place.head);
                    if (blocker.empty()) {
                        blockers.clear();
                        break;
                    }
                    blockers += " " + blocker;
                }
                EXPECT_TRUE(blockers.empty()) << name << " at " << place.name << ", head " << Text(place.head)
                                              << ": the shot stops at" << blockers;
            }
        }
    }
}
