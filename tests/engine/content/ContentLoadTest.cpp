/*
 * Turns JSON content into scenes through SceneManager and checks the live objects that result, or
 * the error that comes back. Content files are written first; then a scene is either loaded from
 * its file or built off-line from text and handed to World::ActivateScene, after which its objects
 * can be found by path. The tests go from refused input, through plain objects with fields and
 * references, to templates that are placed, overridden and cloned.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/engine/content/ContentTestClasses.h"

using namespace engine;

using ContentLoad = ContentFixture;

// Each case is a piece of JSON spliced into the object "human" of an otherwise valid scene, so the
// message can be traced to that one piece. A refused load has to report through both its result
// and the log, and must leave the running scene alone.
TEST_F(ContentLoad, BadContentIsRejectedWithAMessageNamingFileObjectAndField) {
    Write("resources/ScriptableObjects/skin.asset.json", R"({"class": "TestSkin", "fields": {"damage": 2}})");
    struct Case {
        const char* human;
        const char* message;
    };
    for (
        auto [human, message] : {
            // Where the fault sits inside a list, the message carries its zero-based index. In
            // points the second entry, "up", is no vector, and in spawnPoints the second reference
            // leads nowhere, so both messages hold [1]. The expected texts are fragments, found by
            // substring search.
            Case{R"("components": [{"type": "WaveManagr"}])",
                 "content/scenes/x.scene.json: object 'Level_stuff/human': component 'WaveManagr': unknown component "
                 "type"},
            Case{R"("components": [{"type": "TestWave", "fields": {"typeWav": 1}}])",
                 "content/scenes/x.scene.json: object 'Level_stuff/human': component 'TestWave': field 'typeWav': "
                 "unknown field"},
            Case{R"("components": [{"type": "TestWave", "fields": {"typeWave": "two"}}])",
                 "object 'Level_stuff/human': component 'TestWave': field 'typeWave': expected an integer"},
            Case{R"("components": [{"type": "TestWave", "fields": {"points": [[1, 2, 3], "up"]}}])",
                 "component 'TestWave': field 'points': [1]"},
            Case{
                R"("components": [{"type": "TestWave", "fields": {"nextWaveManager": {"ref": "Level_stuff/wave2", "component": "TestWave"}}}])",
                "content/scenes/x.scene.json: object 'Level_stuff/human': component 'TestWave': field "
                "'nextWaveManager': "
                "no object at path 'Level_stuff/wave2'"},
            Case{
                R"("components": [{"type": "TestWave", "fields": {"spawnPoints": [{"ref": "Level_stuff/wave1"}, {"ref": "Level_stuff/nope"}]}}])",
                "field 'spawnPoints': [1]: no object at path 'Level_stuff/nope'"},
            Case{R"("components": [{"type": "TestWave", "fields": {"target": {"ref": "Level_stuff/twin"}}}])",
                 "field 'target': path 'Level_stuff/twin' names 2 objects"},
            Case{R"("components": [{"type": "TestWave", "fields": {"skin": {"asset": "ScriptableObjects/none"}}}])",
                 "field 'skin': no asset at resource path 'ScriptableObjects/none'"},
            Case{R"("components": [{"type": "TestWave", "fields": {"skin": {"asset": "json/words"}}}])",
                 "field 'skin':"},
            Case{R"("layer": "Nobody")", "object 'Level_stuff/human': unknown layer 'Nobody'"},
        }) {
        // This file exists but is no data asset. It serves the case where skin names json/words,
        // which must be refused just like a path with no file at all.
        Write("resources/json/words.json", "[]");
        // The siblings of "human" decide how the reference cases end: wave1 can be found, two
        // objects share the path Level_stuff/twin and make it ambiguous, and no child is called
        // wave2 or nope.
        Write("scenes/x.scene.json", std::string(R"({"objects": [{"name": "Level_stuff", "children": [
            {"name": "human", )") + human +
                                         R"(}, {"name": "wave1"}, {"name": "twin"}, {"name": "twin"}]}]})");
        // Declared before the load so that the load's messages fall within its lifetime, and anew
        // in each pass so that a message from an earlier case cannot satisfy the check.
        LogCapture log;
        const Result<void> result = SceneManager::LoadSceneFromFile(dir.root() / "content/scenes/x.scene.json");
        EXPECT_EQ(result.code(), ErrorCode::Damaged) << human;
        const std::string& text = result.message();
        EXPECT_NE(text.find(message), std::string::npos) << human << "\n" << text;
        EXPECT_TRUE(log.Contains(message)) << "the error is logged too: " << human;

        // One step runs before the checks, so a scene change that was put off until the next step
        // would show up here as well.
        World::Step(1.0f / 60);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled") << "the current scene stays";
        EXPECT_EQ(GameObject::Find("Level_stuff"), nullptr) << "nothing of the bad scene is kept";
    }
}

TEST_F(ContentLoad, BuildsObjectsComponentsFieldsAndReferences) {
    Write("resources/prebaf/Bullet.template.json", R"({"root": {"name": "Bullet"}})");
    Write(
        "resources/ScriptableObjects/HeroSkin/HeroSkin_1.asset.json",
        R"({"class": "TestSkin", "fields": {"damage": 1.5, "title": "first", "next": {"asset": "ScriptableObjects/HeroSkin/HeroSkin_2"}}})");
    // The two skins refer to each other, and this one spells its target in lower case. Both
    // references must still end at one shared object for each file. A loader that followed
    // references without remembering the assets already begun would go round this loop forever.
    Write("resources/ScriptableObjects/HeroSkin/HeroSkin_2.asset.json",
          R"({"class": "TestSkin", "fields": {"next": {"asset": "ScriptableObjects/HeroSkin/heroskin_1"}}})");
    ContentErrors errors;
    // The text mixes the accepted spellings: vectors as a list or as x, y and z, layers by name or
    // by number. A "ref" is a path within this scene, while an "asset" is a resource path. The
    // object "human" refers to wave2 and hidden, which come after it, so its references can be
    // settled only once those objects exist.
    std::unique_ptr<Scene> scene = SceneManager::BuildSceneFromText(R"({"objects": [
        {"name": "Level_stuff", "tag": "Respawn", "position": [1, 2, 3], "rotation": [0, 90, 0], "children": [
            {"name": "human", "layer": "Human", "static": true, "components": [
                {"type": "TestWave", "fields": {
                    "typeWave": 2, "delay": 0.25, "label": "first", "points": [[0, 1, 0], {"x": 2, "y": 0, "z": 0}],
                    "target": {"ref": "Level_stuff/hidden"},
                    "nextWaveManager": {"ref": "Level_stuff/wave2", "component": "TestWave"},
                    "prefab": {"asset": "prebaf/bullet"},
                    "skin": {"asset": "ScriptableObjects/HeroSkin/HeroSkin_1"}}},
                {"type": "TestProbe", "enabled": false}]},
            {"name": "wave2", "layer": 3, "components": [{"type": "TestWave"}]},
            {"name": "hidden", "active": false, "scale": [2, 2, 2]}]}]})",
                                                                    "built", errors);
    ASSERT_NE(scene, nullptr) << ToString(errors);
    EXPECT_EQ(TestProbe::awakes, 0) << "an off-line scene runs no callbacks";
    // The world takes over the scene here, so the local pointer must not be used afterwards. From
    // this point on GameObject::Find sees the new objects.
    World::ActivateScene(std::move(scene));

    GameObject* human = GameObject::Find("Level_stuff/human");
    ASSERT_NE(human, nullptr);
    // The fixture gave layer 9 the name "Human" in SetUp; without that the scene would be refused
    // for an unknown layer.
    EXPECT_EQ(human->layer(), 9);
    EXPECT_TRUE(human->isStatic());
    EXPECT_EQ(GameObject::Find("Level_stuff")->tag(), "Respawn");
    EXPECT_EQ(GameObject::Find("Level_stuff/wave2")->layer(), 3);
    // The child gives no position of its own, so it sits at its parent's (1, 2, 3). The parent's
    // turn of 90 degrees does not move a child that has no offset.
    EXPECT_FLOAT_EQ(human->transform()->position().x, 1.0f);
    EXPECT_NEAR(GameObject::Find("Level_stuff")->transform()->eulerAngles().y, 90.0f, 1e-3f);

    auto* wave = human->GetComponent<TestWave>();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->typeWave, 2);
    EXPECT_FLOAT_EQ(wave->delay, 0.25f);
    EXPECT_EQ(wave->label, "first");
    ASSERT_EQ(wave->points.size(), 2u);
    EXPECT_EQ(wave->points[1], Vector3(2, 0, 0));
    ASSERT_TRUE(wave->target);
    EXPECT_EQ(wave->target->name(), "hidden");
    // An inactive object can still be the target of a reference, so the lookup of references must
    // not skip it.
    EXPECT_FALSE(wave->target->activeSelf());
    EXPECT_EQ(wave->target->transform()->localScale(), Vector3(2, 2, 2));
    // With a "component" key the reference ends at the component of that type on the named object,
    // not at the object itself.
    EXPECT_EQ(wave->nextWaveManager.get(), GameObject::Find("Level_stuff/wave2")->GetComponent<TestWave>());
    ASSERT_TRUE(wave->prefab);
    // The scene wrote prebaf/bullet and this line asks for prebaf/Bullet. Comparing pointers, not
    // names, shows that both spellings share one loaded template.
    EXPECT_EQ(wave->prefab.get(), Resources::Load<GameObject>("prebaf/Bullet").get())
        << "a template field holds the template root";
    ASSERT_TRUE(wave->skin);
    EXPECT_EQ(wave->skin->title, "first");
    EXPECT_FLOAT_EQ(wave->skin->damage, 1.5f);
    ASSERT_TRUE(wave->skin->next);
    EXPECT_EQ(wave->skin->next->next.get(), wave->skin.get()) << "assets may refer to each other in a loop";
    EXPECT_FALSE(human->GetComponent<TestProbe>()->enabled());
}

// One template is used four ways: placed with a new name and overrides, placed plainly, loaded by
// path, and cloned. In each copy the inner references must lead to objects of that same copy, or
// else a change to one enemy would reach into another.
TEST_F(ContentLoad, PlacedTemplatesWithOverridesAndTheirInnerReferences) {
    // Paths in a template start at its root, so Enemy/Body/Head means the Head of whichever copy
    // is being made. Root and Body both carry a TestWave, which lets the test tell a reference to
    // the root's component from one to the body's own.
    Write("resources/prebaf/Enemy.template.json",
          R"({"root": {"name": "Enemy", "components": [{"type": "TestWave", "fields": {"typeWave": 1}}],
        "children": [{"name": "Body", "components": [{"type": "TestWave", "fields": {
            "typeWave": 1, "label": "body", "target": {"ref": "Enemy/Body/Head"}, "nextWaveManager": {"ref": "Enemy", "component": "TestWave"}}}],
          "children": [{"name": "Head"}]}]}})");
    ContentErrors errors;
    // Override paths start below the placed root, so they say Body and not human/Body. The first
    // placement renames the root, and the template's own path Enemy/Body/Head then has to lead to
    // Level_stuff/human/Body/Head.
    std::unique_ptr<Scene> scene =
        SceneManager::BuildSceneFromText(R"({"objects": [{"name": "Level_stuff", "children": [
        {"template": "prebaf/enemy", "name": "human", "position": [5, 0, 0], "overrides": [
            {"path": "Body", "components": [{"type": "TestWave", "fields": {"typeWave": 7, "target": {"ref": "Level_stuff/goal"}}}]},
            {"path": "Body/Head", "active": false}]},
        {"template": "prebaf/Enemy", "children": [{"name": "Hat"}]},
        {"name": "goal"}]}]})",
                                         "placed", errors);
    ASSERT_NE(scene, nullptr) << ToString(errors);
    World::ActivateScene(std::move(scene));

    GameObject* human = GameObject::Find("Level_stuff/human");
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->transform()->localPosition(), Vector3(5, 0, 0));
    Transform* body = human->transform()->Find("Body");
    ASSERT_NE(body, nullptr);
    auto* wave = body->gameObject()->GetComponent<TestWave>();
    EXPECT_EQ(wave->typeWave, 7) << "the override wins";
    EXPECT_EQ(wave->label, "body") << "values not overridden stay";
    EXPECT_EQ(wave->target->name(), "goal") << "an override's reference is a path in the scene";
    EXPECT_EQ(wave->nextWaveManager.get(), human->GetComponent<TestWave>())
        << "inner references point into their own copy";
    EXPECT_FALSE(body->Find("Head")->gameObject()->activeSelf());

    // A placement without a name keeps the template root's; added children come after the template's.
    GameObject* plain = GameObject::Find("Level_stuff/Enemy");
    ASSERT_NE(plain, nullptr);
    // The two children are the template's Body and the added Hat; Head does not count, as it sits
    // one level deeper.
    ASSERT_EQ(plain->transform()->childCount(), 2);
    EXPECT_EQ(plain->transform()->GetChild(1)->gameObject()->name(), "Hat");
    auto* plainBody = plain->transform()->Find("Body")->gameObject()->GetComponent<TestWave>();
    // The value 7 belongs to the first placement alone. Finding 1 here shows that an override
    // changes neither the template nor its other copies.
    EXPECT_EQ(plainBody->typeWave, 1);
    EXPECT_EQ(plainBody->target.get(), plain->transform()->Find("Body/Head")->gameObject());

    // The same template loaded by path and cloned: the clone's references are its own.
    Ref<GameObject> tmpl = Resources::Load<GameObject>("PREBAF/ENEMY");
    ASSERT_TRUE(tmpl);
    // Asking a template for a component type yields the one on its root, even though Body has a
    // TestWave too.
    EXPECT_EQ(Resources::Load<TestWave>("prebaf/Enemy").get(), tmpl->GetComponent<TestWave>());
    GameObject* clone = Object::Instantiate(tmpl.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Enemy(Clone)");
    auto* cloneBody = clone->transform()->Find("Body")->gameObject()->GetComponent<TestWave>();
    // The clone's root is now called Enemy(Clone), so the name at the start of the template's path
    // no longer fits it. The target must still be the Head below this clone, not the one in the
    // template.
    EXPECT_EQ(cloneBody->target.get(), clone->transform()->Find("Body/Head")->gameObject());
}
