/*
 * Queues the agents of the listed packs at set-up and lets them out as earlier ones die. Awake
 * copies enemyPacks into wavesQueue, FirstShoot starts a timer, TurnOnPack makes the delayed
 * release, and from then on EnemyKilled drives the queue. The agents now out are tracked in
 * lastSendEnemy or lastSendEnemysWave, depending on waveType, and an empty tracker is what permits
 * the next release. When a release leaves nobody out, HandOver starts the next manager of the
 * chain.
 */
#include "game/campaign/WaveManager.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MathFields.h"
#include "engine/core/Scene.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/IWaveManagerAgent.h"

ENGINE_REGISTER_CLASS(WaveManager)

void PacksGameObj::Bind(engine::ClassInfo<PacksGameObj>& c) { c.Field("enemyPack", &PacksGameObj::enemyPack); }

namespace {
// The agent on a listed object: the first component that implements the interface.
engine::Ref<IWaveManagerAgent> AgentOf(engine::GameObject* obj) {
    // The interface is reached by a cross-cast from the component, so IWaveManagerAgent must be a
    // complete, polymorphic type here.
    for (engine::Component* component : obj->GetComponents<engine::Component>())
        if (auto* agent = dynamic_cast<IWaveManagerAgent*>(component)) return agent;
    return nullptr;
}
}  // namespace

void WaveManager::Awake() {
    if (GameController* gc = GameController::gameController.get()) {
        gc->Register(engine::Ref<WaveManager>(this));
    } else {
        const engine::Scene* scene = gameObject()->scene();
        engine::Log::Error("WaveManager '" + name() + "' in scene '" + (scene ? scene->name() : std::string("?")) +
                           "' was created before the level controller: it is not in the level's list, so the "
                           "alarm will not start it; put the GameController object first in the scene");
    }

    // Builds the run-time queue from the designer lists. enemyPacks itself stays untouched,
    // because AllDeadInWawe and DuplicateCheck read it later.
    for (std::size_t i = 0; i < enemyPacks.size(); ++i) {
        std::deque<EnemyContainer> pack;
        const auto& objects = enemyPacks[i].enemyPack;
        for (std::size_t j = 0; j < objects.size(); ++j) {
            engine::GameObject* obj = objects[j].get();
            if (obj == nullptr) continue;
            // With enableByEnemy the first pack (or its first agent) stays in sight, waiting.
            const bool opening = i == 0 && (waveType == WavesTypes::Died_go || j == 0);
            // Example with hideEnemy and enableByEnemy both set: under Died_to_died entry 0 of
            // pack 0 gets hide = false and entry 1 gets true; under Died_go the whole of pack 0
            // gets false. Without enableByEnemy the result is simply hideEnemy.
            const bool hide = hideEnemy && opening ? !enableByEnemy : hideEnemy;
            engine::Ref<IWaveManagerAgent> agent = AgentOf(obj);
            if (!agent) {
                engine::Log::Error("WaveManager '" + name() + "': '" + obj->name() +
                                   "' carries no wave agent (a Human or CivilHumans); it is left out");
                continue;
            }
            agent->SetWaveManager(this, hide);
            pack.push_back({obj, agent});
        }
        // A pack left without agents is queued as well, so DropEmptyPacks still sends its
        // next-wave signal.
        wavesQueue.push_back(std::move(pack));
    }

    if (showFirstWave && !enableByEnemy) Release(false, true);
    // Nobody is switched on here, but the first agents are recorded as being out. That record lets
    // EnemyKilled recognise their deaths and move the queue on without an alarm.
    if (enableByEnemy) Release(false, false);
    // Blocks the follower's FirstShoot, so the level alarm does not start it ahead of its turn.
    if (nextWaveManager) nextWaveManager->waitStartFromWaveManager = true;
}

void WaveManager::Release(bool alarm, bool enable) {
    if (waveType == WavesTypes::Died_to_died)
        ReleaseOne(alarm, enable);
    else
        ReleasePack(alarm, enable);
}

void WaveManager::SendNextWave() {
    if (GameController* gc = GameController::gameController.get()) gc->SentNextWaveStart();
}

// In one-by-one mode a pack becomes empty when its last agent is taken out, yet it stays at the
// front until the next release. Its signal therefore goes out after that last agent has died, not
// when it steps out.
void WaveManager::DropEmptyPacks() {
    while (!wavesQueue.empty() && wavesQueue.front().empty()) {
        SendNextWave();
        wavesQueue.pop_front();
    }
}

// Loops until a living agent is found or the queue is empty, so a run of agents that died while
// waiting is skipped in one call.
void WaveManager::ReleaseOne(bool alarm, bool enable) {
    for (;;) {
        DropEmptyPacks();
        if (wavesQueue.empty()) break;
        const EnemyContainer next = wavesQueue.front().front();
        wavesQueue.front().pop_front();
        if (!next.humanScript || next.humanScript->IsDeadF()) {
            // Died while waiting: its turn passes to the next one, which comes out alarmed.
            alarm = true;
            enable = true;
            continue;
        }
        if (enable) next.humanScript->EnableEnemyFromWaveManager(alarm);
        // Recorded even when enable is false, since EnemyKilled ignores a death that does not
        // match lastSendEnemy.
        lastSendEnemy = next.humanScript;
        break;
    }
    // lastSendEnemy is still empty here only if the queue ran out without a living agent.
    if (nextWaveManager && !lastSendEnemy) HandOver();
}

void WaveManager::ReleasePack(bool alarm, bool enable) {
    DropEmptyPacks();
    if (!wavesQueue.empty()) {
        // The pack is moved out of the queue before the loop, so a change to wavesQueue during a
        // release cannot invalidate the iteration.
        const std::deque<EnemyContainer> pack = std::move(wavesQueue.front());
        wavesQueue.pop_front();
        for (const EnemyContainer& entry : pack) {
            // A dead agent must not enter lastSendEnemysWave, because the next pack waits for that
            // list to become empty.
            if (!entry.humanScript || entry.humanScript->IsDeadF()) continue;
            if (enable) entry.humanScript->EnableEnemyFromWaveManager(alarm);
            lastSendEnemysWave.push_back(entry.humanScript);
        }
    }
    if (nextWaveManager && lastSendEnemysWave.empty()) HandOver();
}

void WaveManager::HandOver() {
    // The block has to be cleared first; FirstShoot returns at once while it is set.
    nextWaveManager->waitStartFromWaveManager = false;
    nextWaveManager->FirstShoot();
}

void WaveManager::FirstShoot() {
    // isTimerOn is set on the first accepted signal and not cleared again, so a second alarm
    // neither restarts the timer nor schedules another release.
    if (enableByEnemy || isPackOn || isTimerOn || waitStartFromWaveManager) return;
    isTimerOn = true;
    // The string has to stay equal to the method name registered in Bind.
    Invoke("TurnOnPack", timer);
}

void WaveManager::TurnOnPack() {
    isPackOn = true;
    if (waveType == WavesTypes::Died_to_died) {
        // If an agent from the set-up release is still out, nothing is added now; its death will
        // bring the next one. The same holds for a pack below.
        if (!lastSendEnemy) ReleaseOne(true, true);
    } else if (lastSendEnemysWave.empty()) {
        ReleasePack(true, true);
    }
}

void WaveManager::TurnOnPackFromAnotherManager() {
    waitStartFromWaveManager = false;
    FirstShoot();
}

void WaveManager::EnemyKilled(IWaveManagerAgent* agent) {
    if (waveType == WavesTypes::Died_to_died) {
        // Deaths of agents still waiting in the queue are ignored here; ReleaseOne skips them when
        // their turn comes.
        if (agent == nullptr || lastSendEnemy != agent) return;
        // Cleared before the release, because ReleaseOne reads an empty lastSendEnemy as a sign
        // that this manager has run out.
        lastSendEnemy = nullptr;
        ReleaseOne(true, true);
        return;
    }
    // Empty references are dropped along with the dead agent, otherwise one of them would keep the
    // wave open for good.
    std::erase_if(lastSendEnemysWave, [agent](const engine::Ref<IWaveManagerAgent>& a) { return !a || a == agent; });
    if (!lastSendEnemysWave.empty()) return;
    SendNextWave();
    ReleasePack(true, true);
}

// Works on enemyPacks rather than wavesQueue, whose entries disappear as they are released. A pack
// with no entries counts as dead, while an object without an agent makes the answer false.
bool WaveManager::AllDeadInWawe(int num) const {
    if (num < 0 || static_cast<std::size_t>(num) >= enemyPacks.size()) return false;
    for (const engine::Ref<engine::GameObject>& obj : enemyPacks[static_cast<std::size_t>(num)].enemyPack) {
        if (!obj) continue;
        const engine::Ref<IWaveManagerAgent> agent = AgentOf(obj.get());
        if (!agent || !agent->IsDeadF()) return false;
    }
    return true;
}

void WaveManager::DuplicateCheck() {
    std::map<const engine::Object*, std::string> firstLister;
    int duplicates = 0;
    for (WaveManager* manager : engine::Object::FindObjectsOfType<WaveManager>(true)) {
        for (const PacksGameObj& pack : manager->enemyPacks) {
            for (const engine::Ref<engine::GameObject>& obj : pack.enemyPack) {
                if (!obj) continue;
                // emplace keeps the first lister, so an object listed three times is reported
                // twice, both times against the first manager. A repeat within one manager counts
                // too.
                const auto [it, isNew] = firstLister.emplace(obj.get(), manager->name());
                if (isNew) continue;
                ++duplicates;
                engine::Log::Error("Duplicate in " + manager->name() + " and " + it->second +
                                   ", duplicate:" + obj->name());
            }
        }
    }
    if (duplicates > 0)
        engine::Log::Info("Duplicates found " + std::to_string(duplicates));
    else
        engine::Log::Info("No duplicates");
}

void WaveManager::Bind(engine::ClassInfo<WaveManager>& c) {
    c.Field("waveType", &WaveManager::waveType);
    c.Field("enableByEnemy", &WaveManager::enableByEnemy);
    c.Field("showFirstWave", &WaveManager::showFirstWave);
    c.Field("hideEnemy", &WaveManager::hideEnemy);
    c.Field("timer", &WaveManager::timer);
    c.Field("nextWaveManager", &WaveManager::nextWaveManager);
    c.Field("enemyPacks", &WaveManager::enemyPacks);
    c.Field("drawGizmo", &WaveManager::drawGizmo);
    c.Field("gizmoColor", &WaveManager::gizmoColor);
    // These names are the keys for calls by name; TurnOnPack is needed here for the Invoke in
    // FirstShoot.
    c.Method("TurnOnPack", &WaveManager::TurnOnPack);
    c.Method("FirstShoot", &WaveManager::FirstShoot);
    c.Method("TurnOnPackFromAnotherManager", &WaveManager::TurnOnPackFromAnotherManager);
    c.Method("DuplicateCheck", &WaveManager::DuplicateCheck);
}
