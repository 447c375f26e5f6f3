// The shots trust the level content's tags: an "explosiv" object carries a barrel, a
// "collectebles" one a collectible on it or above, a "props" one a rigid body. The shot does
// nothing for a row whose component is missing, so the content is checked here instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/BuildList.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/collectebles/CollectebleObject.h"
#include "game/weapons/traps/Barrel_explosiv.h"
#include "tests/harness/Harness.h"

namespace {

std::string Path(engine::GameObject& go) {
    std::string path = go.name();
    for (engine::Transform* t = go.transform()->parent(); t != nullptr; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// What the shots would skip in `go`, or empty.
std::string Broken(engine::GameObject& go) {
    if (go.tag() == "explosiv" && go.GetComponent<Barrel_explosiv>() == nullptr) return "explosiv without a barrel";
    if (go.tag() == "collectebles" && go.GetComponentInParent<CollectebleObject>(true) == nullptr)
        return "collectebles without a collectible";
    // Only what a shot can hit: a level's "props" folder holds the props and is hit by nothing.
    if (go.name().find("props") != std::string::npos && go.GetComponent<engine::Collider>() != nullptr &&
        go.GetComponentInParent<engine::Rigidbody>(true) == nullptr)
        return "props without a rigid body";
    return {};
}

}  // namespace

TEST(ShotTagsContent, EveryTaggedObjectOfTheShippedScenesCarriesWhatItsTagPromises) {
    harness::Harness harness;
    const std::filesystem::path content = std::filesystem::path(SNIPER_SOURCE_DIR) / "content";
    engine::ContentErrors errors;
    auto list = engine::BuildList::Load(content, "content", errors);
    ASSERT_TRUE(list.has_value());
    std::string report;
    int built = 0;
    for (const engine::BuildEntry& entry : list->entries()) {
        auto scene = engine::content::BuildSceneFromFile(content / entry.path,
                                                         {entry.name, entry.buildIndex, entry.path}, errors);
        if (!scene) continue;  // the content check reports scenes that do not build
        ++built;
        for (engine::GameObject* root : scene->roots())
            if (root != nullptr)
                root->VisitHierarchy(true, [&](engine::GameObject& go) {
                    if (const std::string why = Broken(go); !why.empty())
                        report += "\n  " + entry.name + ": " + Path(go) + " (" + why + ")";
                    return true;
                });
    }
    EXPECT_GT(built, 70);
    EXPECT_TRUE(report.empty()) << report;
}

TEST(ShotTagsContent, TheCheckNamesEachBrokenPromise) {
    harness::Harness h;
    struct Case {
        const char* name;
        const char* tag;
        bool broken;
    };
    for (auto [name, tag, broken] :
         {Case{"barrel", "explosiv", true}, Case{"bird", "collectebles", true}, Case{"props_box", "Untagged", true},
          Case{"wall", "Untagged", false}, Case{"props", "Untagged", false}}) {
        engine::GameObject* go = h.Create(name);
        go->setTag(tag);
        if (std::string(name) == "props_box") go->AddComponent<engine::BoxCollider>();
        EXPECT_EQ(!Broken(*go).empty(), broken) << name;
        if (std::string(tag) == "explosiv") go->AddComponent<Barrel_explosiv>();
        if (std::string(tag) == "collectebles") go->AddComponent<CollectebleObject>();
        if (std::string(name) == "props_box") go->AddComponent<engine::Rigidbody>();
        EXPECT_TRUE(Broken(*go).empty()) << name << " mended";
    }
}
