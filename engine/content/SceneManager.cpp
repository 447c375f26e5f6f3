/*
 * Turns load requests into built scenes and hands them to the World, at most one in each run of
 * the activation phase. A direct load is built inside the call and waits in a single pending slot.
 * A background load waits in a queue whose head is built and advanced by the phase hook over
 * several frames. Both kinds share one State and end in Activate, which raises sceneLoaded.
 * Nothing is activated until Install has registered the hook, and a world reset drops whatever is
 * still waiting.
 */
#include "engine/content/SceneManager.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "engine/content/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/content/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// What a request names: a build-list entry, or a file outside the list.
struct Source {
    content::SceneOrigin origin;
    fs::path file;
};

// One background load. The scene stays null until the load reaches the head of the queue, so a
// null scene means the file has not been read yet.
struct AsyncLoad {
    std::shared_ptr<AsyncOperation> op;
    Source source;
    std::unique_ptr<Scene> scene;  // built, waiting for 0.9 and activation
};

// State shared by the public calls and the two World hooks. The build list is valid only while
// buildListGeneration equals the generation Resources reports.
struct State {
    std::optional<BuildList> buildList;
    unsigned buildListGeneration = 0;
    std::unique_ptr<Scene> pending;  // from LoadScene: activated at the next activation phase
    std::deque<AsyncLoad> async;     // only the head advances, as loads queue behind each other
    Event<Scene*> loaded;
    SceneLoadSettings settings;
};

State& S();

void LogFailure(const ContentErrors& errors, const std::string& scene) {
    for (const ContentError& e : errors) Log::Error(e.ToString());
    Log::Error("scene '" + scene + "' was not loaded");
}

/// "#12" for messages. (Built by appending: GCC 12 warns falsely on "#" + to_string.)
std::string IndexName(int buildIndex) {
    std::string name(1, '#');
    name.append(std::to_string(buildIndex));
    return name;
}

// Turns a build-list lookup into a Source, or adds an error naming what was asked for when the
// entry is null. Name, path and content root are copied into the result, so a background load can
// wait many frames without depending on the entry.
std::optional<Source> FromEntry(const BuildEntry* entry, const std::string& asked, ContentErrors& errors) {
    if (!entry) {
        errors.push_back({Resources::contentRoot().filename().string() + "/build.json", "", "", "",
                          "no scene '" + asked + "' in the build list"});
        return std::nullopt;
    }
    return Source{{entry->name, entry->buildIndex, entry->path}, Resources::contentRoot() / entry->path};
}

std::unique_ptr<Scene> Build(const Source& source, ContentErrors& errors) {
    return content::BuildSceneFromFile(source.file, source.origin, errors);
}

// The World makes the scene active first, so sceneLoaded handlers already see it as the current
// one.
void Activate(std::unique_ptr<Scene> scene) {
    Scene* active = World::ActivateScene(std::move(scene));
    S().loaded.Invoke(active);
}

}  // namespace

/// Internal access to AsyncOperation's state.
struct SceneManagerAccess {
    static void Progress(AsyncOperation& op, float p) { op.progress_ = p; }
    // The errors and both flags are set before the event is raised, so a completed handler sees
    // the final state. Progress stays where it was. With raise false the operation ends silently.
    static void Fail(AsyncOperation& op, ContentErrors errors, bool raise = true) {
        op.errors_ = std::move(errors);
        op.failed_ = true;
        op.done_ = true;
        if (raise) op.completed.Invoke(op);
    }
    static void Done(AsyncOperation& op) {
        op.progress_ = 1.0f;
        op.done_ = true;
        op.completed.Invoke(op);
    }
};

namespace {

// Runs once per activation phase: the pending direct load first, then the head of the background
// queue. A head that fails to build is dropped and the next one is tried in the same run; a head
// that builds ends the loop, whether it waits or activates.
void RunActivationPhase() {
    State& s = S();
    // One activation per frame: a direct load goes first, a background one waits a frame more.
    const bool activated = s.pending != nullptr;
    // The move empties the slot before any handler runs, so a LoadScene called from a sceneLoaded
    // handler is kept for the next activation phase.
    if (s.pending) Activate(std::move(s.pending));

    while (!s.async.empty()) {
        AsyncLoad& head = s.async.front();
        AsyncOperation& op = *head.op;
        if (!head.scene) {
            ContentErrors errors;
            head.scene = Build(head.source, errors);
            if (!head.scene) {
                LogFailure(errors, head.source.origin.name);
                // Popping the entry destroys its share of the operation, and the caller may have
                // dropped its own, so this copy keeps the operation alive while it is failed.
                std::shared_ptr<AsyncOperation> keep = head.op;
                s.async.pop_front();
                SceneManagerAccess::Fail(*keep, std::move(errors));
                continue;
            }
        }
        // At least 1, which avoids a division by zero. With 3 the progress goes 0.3, 0.6, 0.9, the
        // first step in the same run that builds the scene. The setting is read on each run, so a
        // change also affects a load under way.
        const int frames = std::max(1, s.settings.asyncLoadFrames);
        SceneManagerAccess::Progress(op, std::min(0.9f, op.progress() + 0.9f / static_cast<float>(frames)));
        // Repeated float additions can end just under 0.9. The tolerance keeps that from costing
        // an extra frame, and the next line then sets exactly 0.9.
        if (op.progress() < 0.9f - 1e-6f) break;
        SceneManagerAccess::Progress(op, 0.9f);
        // The built scene stays at the head, so an operation that forbids activation also holds
        // back every load queued behind it. Direct loads still get through.
        if (!op.allowSceneActivation || activated) break;

        // Everything needed is taken out and the entry popped before handlers run, so they meet a
        // queue without this load and may add to it. sceneLoaded is raised before the operation's
        // own completed event.
        std::shared_ptr<AsyncOperation> keep = head.op;
        std::unique_ptr<Scene> scene = std::move(head.scene);
        s.async.pop_front();
        Activate(std::move(scene));
        SceneManagerAccess::Done(*keep);
        break;
    }
}

void Reset() {
    State& s = S();
    s.pending.reset();
    while (!s.async.empty()) {
        std::shared_ptr<AsyncOperation> op = s.async.front().op;
        s.async.pop_front();
        // No completion handlers: they belong to the world that is gone.
        SceneManagerAccess::Fail(*op, {{"", "", "", "", "the world was reset before the scene loaded"}}, false);
    }
}

// Allocated once and never freed, so it stays usable while other static objects are destroyed at
// exit.
State& S() {
    static State* state = new State();
    return *state;
}

// The failure of a load: every error logged, and all of them in the message.
Error Failed(ErrorCode code, const ContentErrors& errors, const std::string& scene) {
    LogFailure(errors, scene);
    return Fail(code, ToString(errors));
}

// Builds at once and fills the pending slot only on success, so a failed request leaves an earlier
// pending scene in place.
Result<void> Queue(std::optional<Source> source, ContentErrors errors, const std::string& asked) {
    if (!source) return Failed(ErrorCode::NotFound, errors, asked);
    std::unique_ptr<Scene> scene = Build(*source, errors);
    if (!scene) {
        // The error_code overload does not throw; a file that cannot be checked counts as not
        // there and gives NotFound.
        std::error_code ec;
        const ErrorCode code = fs::exists(source->file, ec) ? ErrorCode::Damaged : ErrorCode::NotFound;
        return Failed(code, errors, source->origin.name);
    }
    S().pending = std::move(scene);  // a later request in the same frame wins
    return Ok();
}

std::shared_ptr<AsyncOperation> QueueAsync(std::optional<Source> source, ContentErrors errors,
                                           const std::string& asked) {
    auto op = std::make_shared<AsyncOperation>();
    if (!source) {
        LogFailure(errors, asked);
        // The operation was created just above, so no completed handler can be attached yet;
        // callers learn of this failure from the returned operation itself.
        SceneManagerAccess::Fail(*op, std::move(errors));
        return op;
    }
    S().async.push_back({op, std::move(*source), nullptr});
    return op;
}

}  // namespace

const BuildList& SceneManager::buildList() {
    State& s = S();
    // Read again after the content folder is changed or refreshed. An unreadable list is stored as
    // an empty one, so its errors are logged once per generation and not on every lookup.
    if (!s.buildList || s.buildListGeneration != Resources::contentGeneration()) {
        ContentErrors errors;
        const fs::path& root = Resources::contentRoot();
        s.buildList = BuildList::Load(root, root.filename().string(), errors);
        for (const ContentError& e : errors) Log::Error(e.ToString());
        if (!s.buildList) s.buildList = BuildList();
        s.buildListGeneration = Resources::contentGeneration();
    }
    return *s.buildList;
}

void SceneManager::Install() {
    static bool done = false;
    if (done) return;
    done = true;
    World::AddPhaseHook(Phase::SceneActivation, RunActivationPhase);
    World::AddResetHook(Reset);
}

Result<void> SceneManager::LoadScene(int buildIndex) {
    ContentErrors errors;
    const std::string asked = IndexName(buildIndex);
    std::optional<Source> source = FromEntry(buildList().ByIndex(buildIndex), asked, errors);
    return Queue(std::move(source), std::move(errors), asked);
}

Result<void> SceneManager::LoadScene(std::string_view nameOrPath) {
    ContentErrors errors;
    const std::string asked(nameOrPath);
    std::optional<Source> source = FromEntry(buildList().ByName(nameOrPath), asked, errors);
    return Queue(std::move(source), std::move(errors), asked);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    ContentErrors errors;
    const std::string asked = IndexName(buildIndex);
    std::optional<Source> source = FromEntry(buildList().ByIndex(buildIndex), asked, errors);
    return QueueAsync(std::move(source), std::move(errors), asked);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath) {
    ContentErrors errors;
    const std::string asked(nameOrPath);
    std::optional<Source> source = FromEntry(buildList().ByName(nameOrPath), asked, errors);
    return QueueAsync(std::move(source), std::move(errors), asked);
}

Result<void> SceneManager::LoadSceneFromFile(const fs::path& file) {
    const std::string path = file.generic_string();
    // Index -1 marks a scene from outside the list and sends ReloadActiveScene on to the path.
    Source source{{BuildList::SceneNameFromPath(path), -1, path}, file};
    return Queue(source, {}, path);
}

Result<void> SceneManager::LoadSceneFromText(std::string_view json, const std::string& name) {
    ContentErrors errors;
    std::unique_ptr<Scene> scene = BuildSceneFromText(json, name, errors);  // logs a failure
    if (!scene) return Fail(ErrorCode::Damaged, ToString(errors));
    S().pending = std::move(scene);
    return Ok();
}

std::unique_ptr<Scene> SceneManager::BuildSceneFromText(std::string_view json, const std::string& name,
                                                        ContentErrors& errors) {
    // The caller's list may already hold errors. With 2 on entry and 5 afterwards, only the last 3
    // are logged here, while the caller keeps all 5.
    const std::size_t before = errors.size();
    std::unique_ptr<Scene> scene = content::BuildSceneFromText(json, name, {name, -1, ""}, errors);
    if (!scene) {
        ContentErrors mine(errors.begin() + static_cast<std::ptrdiff_t>(before), errors.end());
        LogFailure(mine, name);
    }
    return scene;
}

// Tries the build index, then the path as a build-list entry, then the path as a plain file.
// Scenes from JSON text are given index -1 and an empty path, so they end in the InvalidArgument
// failure too.
Result<void> SceneManager::ReloadActiveScene() {
    Scene* active = GetActiveScene();
    if (active->buildIndex() >= 0) return LoadScene(active->buildIndex());
    if (!active->path().empty()) {
        if (buildList().ByName(active->path())) return LoadScene(active->path());
        return LoadSceneFromFile(active->path());
    }
    const ContentErrors errors{
        {"", "", "", "", "scene '" + active->name() + "' was built in code and cannot be reloaded"}};
    return Failed(ErrorCode::InvalidArgument, errors, active->name());
}

Scene* SceneManager::GetActiveScene() { return World::activeScene(); }

int SceneManager::sceneCount() { return 1; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(buildList().entries().size()); }

Event<Scene*>& SceneManager::sceneLoaded() { return S().loaded; }

SceneLoadSettings& SceneManager::settings() { return S().settings; }

std::string SceneUtility::GetScenePathByBuildIndex(int buildIndex) {
    return SceneManager::buildList().ScenePathByBuildIndex(buildIndex);
}

// Compares the whole path exactly, letter case included, and the first matching entry wins. A bare
// scene name does not match a path.
int SceneUtility::GetBuildIndexByScenePath(std::string_view path) {
    for (const BuildEntry& e : SceneManager::buildList().entries()) {
        if (e.path == path) return e.buildIndex;
    }
    return -1;
}

}  // namespace engine
