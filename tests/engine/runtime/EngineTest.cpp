// The frame wiring the runner, the desktop program and the harness share.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StateHash.h"
#include "engine/core/World.h"
#include "engine/io/IoLog.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/io/Prefs.h"
#include "engine/io/Storage.h"
#include "engine/runtime/Engine.h"
#include "tests/harness/EngineEnvironment.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

namespace {

using engine::Input;
using harness::Harness;

// The list is a function-local static that outlives each test, so a test must clear it before
// relying on its contents.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Writes one "Update" entry per frame, followed by "touch" when a finger is present in that frame,
// so the journal shows both order and duration.
class UpdateProbe : public engine::Component {
public:
    void Update() override {
        Journal().push_back("Update");
        if (Input::touchCount() > 0) Journal().push_back("touch");
    }
};

TEST(EngineWiring, ModulesAreInstalledOnceInTheModuleGraphsOrder) {
    // The state hash takes its module parts in this order, so another order would change the hash
    // of an unchanged scene.
    const std::vector<std::string> order{"physics", "navigation", "animation", "audio", "render", "ui", "tween"};
    EXPECT_EQ(engine::StateHashModules(), order);
    engine::Engine::Init(
        engine::EngineSettings{engine::io::Storage::DataFolder(), {}});  // a later call installs nothing
    EXPECT_EQ(engine::StateHashModules(), order);
}

TEST(EngineWiring, AResetKeepsTheLayerNamesOfTheContentInitNamed) {
    // Init named the shipped content, and each test starts after a World::Reset: the program's
    // own order (Init, then Reset) once left every layer nameless.
    EXPECT_EQ(engine::Layers::NameToLayer("Human"), 9);
    engine::World::Reset();
    EXPECT_EQ(engine::Layers::NameToLayer("Human"), 9);
    EXPECT_EQ(engine::Layers::LayerToName(5), "UI");
}

TEST(EngineWiring, BackgroundCompletionRunsOnTheMainThreadBeforeUpdate) {
    harness::TempFolder data;
    Harness h(data.path());
    Journal().clear();
    h.Create("probe")->AddComponent<UpdateProbe>();
    // One frame runs first so that the probe is already updating when the completion is posted.
    h.StepFrames(1);

    // The worker only queues the inner function and does not touch the journal itself. Joining
    // before the next step makes sure the entry is in the queue when that frame starts.
    std::thread worker([] { engine::io::MainThreadQueue::Post([] { Journal().push_back("completion"); }); });
    worker.join();
    // Clearing after the join also drops a completion that ran at once on the worker, so the list
    // below matches only if it ran inside the stepped frame.
    Journal().clear();
    h.StepFrames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"completion", "Update"}));
}

TEST(EngineWiring, IoLinesFromAWorkerReachTheEngineLogNextFrame) {
    harness::TempFolder data;
    Harness h(data.path());
    engine::LogCapture capture;
    std::thread worker([] { engine::io::detail::IoLog(engine::io::detail::IoLogLevel::Warning, "from a worker"); });
    worker.join();
    // A line logged off the main thread is held back until a frame runs, so nothing is captured
    // yet even though the worker has finished.
    EXPECT_EQ(capture.Count(engine::LogType::Warning, "from a worker"), 0);
    h.StepFrames(1);
    EXPECT_EQ(capture.Count(engine::LogType::Warning, "from a worker"), 1);

    // On the main thread the line goes straight to the log, with no frame step between the call
    // and the check.
    engine::io::detail::IoLog(engine::io::detail::IoLogLevel::Error, "on the main thread");
    EXPECT_EQ(capture.Count(engine::LogType::Error, "on the main thread"), 1);
}

TEST(EngineWiring, ScriptedTouchIsSeenInItsFrameAndResetRestartsTheGenerator) {
    // Plays the whole scenario with a fresh harness and folder, then returns the next random
    // number and the state hash. The journal is cleared inside, so the count after the first call
    // covers that run alone.
    const auto first = [] {
        harness::TempFolder data;
        Harness h(data.path());
        Journal().clear();
        h.Create("probe")->AddComponent<UpdateProbe>();
        engine::ScriptedInput script;
        // At 60 frames per second 0.05 s is frame 3 and 0.10 s is frame 6. The frame of the lift
        // still reports the touch, which makes four frames rather than three.
        const engine::Result<void> parsed = script.Parse("0.05 touch 0 down 10 20\n0.10 touch 0 up 10 20\n");
        EXPECT_TRUE(parsed) << parsed.message();
        h.Feed(std::move(script));
        h.StepFrames(6);
        return std::make_pair(engine::Random::Range(0, 1 << 30), h.StateHash());
    };
    const auto a = first();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "touch"), 4);  // frames 3..6 hold the finger
    // The number is drawn after six frames, so it matches only if the second harness restarts the
    // generator from the same state.
    const auto b = first();
    EXPECT_EQ(a, b);
}

TEST(EngineWiring, QuitWritesThePrefsFile) {
    harness::TempFolder data;
    const auto& dir = data.path();
    {
        // The inner scope ends the harness before the file is looked for, while the folder
        // declared outside it still exists.
        Harness h(dir);
        engine::io::Prefs::SetInt("quit_test", 7);
        engine::Engine::Quit();
    }
    EXPECT_TRUE(std::filesystem::exists(dir / engine::io::Prefs::kFileName));
}

}  // namespace

namespace {

// The runner's start: Init with the data folder, then the world's reset, then the game's first
// use of a preference. The file is read (and its warnings print) once, not at Init and again.
TEST(EngineWiring, AStartReadsThePreferencesOnce) {
    const std::filesystem::path folder = harness::EngineEnvironment::DataFolder();
    // The string under "int" makes the "bad" entry raise a warning on each read of the file, so
    // the number of warnings counts the reads. The unnamed stream closes at the end of this
    // statement, so the file is complete before Init.
    std::ofstream(folder / "prefs.json") << R"({"cons":{"int":1}, "bad":{"int":"x"}})";
    // Capturing starts before Init, so a read made during Init is counted too.
    engine::LogCapture capture;
    engine::EngineSettings settings;
    settings.dataFolder = folder;  // the baseline it already is
    engine::Engine::Init(settings);
    engine::World::Reset();
    EXPECT_EQ(engine::io::Prefs::GetInt("cons"), 1);
    EXPECT_EQ(engine::io::Prefs::GetInt("cons"), 1);
    EXPECT_EQ(capture.Count(engine::LogType::Warning, "entry \"bad\""), 1);
}

}  // namespace
