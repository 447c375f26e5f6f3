#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/content/SceneManager.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/engine/content/ContentTestClasses.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

class SceneLoading : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Write("build.json", R"({"scenes": [
            {"index": 0, "path": "scenes/start.scene.json"},
            {"index": 3, "path": "scenes/level_3.scene.json"},
            {"index": 4, "path": "scenes/broken.scene.json"},
            {"path": "scenes/level_arcade_1.scene.json"}]})");
        Write("scenes/start.scene.json", R"({"objects": [{"name": "Loader"}]})");
        Write("scenes/level_3.scene.json",
              R"({"objects": [{"name": "Level_stuff", "components": [{"type": "TestProbe"}]}]})");
        Write("scenes/broken.scene.json", R"({"objects": [{"name": "x", "components": [{"type": "Missing"}]}]})");
        Write("scenes/level_arcade_1.scene.json", R"({"objects": [{"name": "ArcadeGameController"}]})");
    }
};

}  // namespace

TEST_F(SceneLoading, LoadTakesEffectAtTheEndOfTheFrameAndReloadStartsAfresh) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled")
        << "nothing changes before the frame's activation phase";
    World::Step(kFrame);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "start");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
    EXPECT_NE(GameObject::Find("Loader"), nullptr);

    ASSERT_TRUE(SceneManager::LoadScene("level_3"));
    World::Step(kFrame);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 3);
    EXPECT_EQ(GameObject::Find("Loader"), nullptr);
    Ref<GameObject> first(GameObject::Find("Level_stuff"));
    ASSERT_TRUE(first);
    EXPECT_EQ(TestProbe::awakes, 1);

    ASSERT_TRUE(SceneManager::ReloadActiveScene());
    World::Step(kFrame);
    EXPECT_FALSE(first) << "the old copy was destroyed";
    EXPECT_NE(GameObject::Find("Level_stuff"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "level_3");
    EXPECT_EQ(TestProbe::awakes, 2);
    EXPECT_EQ(TestProbe::destroys, 1);

    ASSERT_TRUE(SceneManager::LoadScene("level_arcade_1"));
    World::Step(kFrame);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), -1);
    ASSERT_TRUE(SceneManager::ReloadActiveScene()) << "a scene without an index reloads by its path";
    World::Step(kFrame);

    // A scene file outside the content folder (test data) loads by its path and reloads the same way.
    dir.Write("elsewhere/probe.scene.json",
              R"({"objects": [{"name": "Probe", "components": [{"type": "TestProbe"}]}]})");
    ASSERT_TRUE(SceneManager::LoadSceneFromFile(dir.root() / "elsewhere/probe.scene.json"));
    World::Step(kFrame);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "probe");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), -1);
    Ref<GameObject> probe(GameObject::Find("Probe"));
    ASSERT_TRUE(SceneManager::ReloadActiveScene());
    World::Step(kFrame);
    EXPECT_FALSE(probe);
    EXPECT_NE(GameObject::Find("Probe"), nullptr);

    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 4);
    EXPECT_EQ(SceneUtility::GetScenePathByBuildIndex(3), "scenes/level_3.scene.json");
    EXPECT_EQ(BuildList::SceneNameFromPath(SceneUtility::GetScenePathByBuildIndex(3)), "level_3");
}

TEST_F(SceneLoading, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(3);
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed.Add([&completed](AsyncOperation&) { ++completed; });

    float last = op->progress();
    EXPECT_EQ(last, 0.0f);
    for (int frame = 0; frame < 20; ++frame) {
        World::Step(kFrame);
        EXPECT_GE(op->progress(), last) << frame;
        EXPECT_LE(op->progress(), 0.9f) << frame;
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled") << "held back";
    EXPECT_EQ(TestProbe::awakes, 0) << "the waiting scene runs no callbacks";
    EXPECT_EQ(completed, 0);

    op->allowSceneActivation = true;
    World::Step(kFrame);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "level_3");
    EXPECT_EQ(TestProbe::awakes, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneLoading, ProgressClimbsOverTheConfiguredFrames) {
    SceneManager::settings().asyncLoadFrames = 3;
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("level_3");
    World::Step(kFrame);
    EXPECT_NEAR(op->progress(), 0.3f, 1e-6f);
    World::Step(kFrame);
    EXPECT_NEAR(op->progress(), 0.6f, 1e-6f);
    EXPECT_FALSE(op->isDone());
    World::Step(kFrame);
    EXPECT_TRUE(op->isDone()) << "activation was allowed from the start";
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 3);
}

TEST_F(SceneLoading, ObjectsMarkedToSurviveOutliveTheLoadOthersGo) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    World::Step(kFrame);
    Ref<GameObject> kept(GameObject::Create("FadeLoadGame"));
    Object::DontDestroyOnLoad(kept.get());
    Ref<GameObject> loader(GameObject::Find("Loader"));
    ASSERT_TRUE(loader);

    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(3);
    while (!op->isDone()) World::Step(kFrame);
    EXPECT_TRUE(kept);
    EXPECT_EQ(GameObject::Find("FadeLoadGame"), kept.get());
    EXPECT_FALSE(loader);
}

TEST_F(SceneLoading, FailedLoadsReportAndKeepTheCurrentScene) {
    {
        LogCapture log;
        const Result<void> inCode = SceneManager::ReloadActiveScene();  // "Untitled", built in code
        EXPECT_EQ(inCode.code(), ErrorCode::InvalidArgument);
        EXPECT_NE(inCode.message().find("was built in code and cannot be reloaded"), std::string::npos)
            << inCode.message();
    }
    ASSERT_TRUE(SceneManager::LoadScene(0));
    World::Step(kFrame);
    LogCapture log;

    const Result<void> missing = SceneManager::LoadScene(42);
    EXPECT_EQ(missing.code(), ErrorCode::NotFound);
    EXPECT_NE(missing.message().find("content/build.json: no scene '#42' in the build list"), std::string::npos)
        << missing.message();
    EXPECT_EQ(SceneManager::LoadScene(4).code(), ErrorCode::Damaged);

    std::shared_ptr<AsyncOperation> unknown = SceneManager::LoadSceneAsync("nowhere");
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(unknown->isDone());
    EXPECT_TRUE(unknown->failed());

    std::shared_ptr<AsyncOperation> broken = SceneManager::LoadSceneAsync(4);
    World::Step(kFrame);
    EXPECT_TRUE(broken->isDone());
    EXPECT_TRUE(broken->failed());
    EXPECT_NE(ToString(broken->errors()).find("content/scenes/broken.scene.json: object 'x': component 'Missing'"),
              std::string::npos);
    EXPECT_TRUE(log.Contains("scene 'broken' was not loaded"));

    World::Step(kFrame);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "start");
    EXPECT_NE(GameObject::Find("Loader"), nullptr);
}
