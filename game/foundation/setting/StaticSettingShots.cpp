// StaticSetting's shot helpers: traps, blood bursts, shots at civilians, the scope warning, the
// moving target's counters and schemes, and the popup queue.
#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/UI/MainUI.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MyDebug.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/traps/ITraps.h"

using engine::io::Prefs;

namespace {

// The scope check starts afresh with the world.
[[maybe_unused]] const engine::HookId shotHelpersReset = engine::World::AddResetHook([] {
    StaticSetting::_timerCheckAssistent = 0;
    StaticSetting::_mainCamera.reset();
});

constexpr float kCheckDistance = 150;
// A layer number, not a mask; it is shifted into a bit where the ray is cast.
constexpr int kLayerLeftOut = 8;

// The nearest T on `object` or above it, inactive objects included (traps may sit on hidden parts).
template <class T>
T* NearestAbove(engine::GameObject* object) {
    // The search begins on the object itself and climbs to the root, so a component on a body part
    // is found before one on the whole figure. A null object gives null.
    for (engine::Transform* t = object ? object->transform() : nullptr; t != nullptr; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

// A kind outside 0 to 3 has no key, which SuperHeadShotSetKillOne tests for before it counts.
std::string_view KillKey(int kind) {
    switch (kind) {
        case 0:
            return StaticSetting::SUPER_HEADSHOT_LOGIC_IDLE_KEY;
        case 1:
            return StaticSetting::SUPER_HEADSHOT_LOGIC_REFLECTION_KEY;
        case 2:
            return StaticSetting::SUPER_HEADSHOT_LOGIC_CIRCLE_KEY;
        case 3:
            return StaticSetting::SUPER_HEADSHOT_LOGIC_TWEENJUMP_KEY;
        default:
            return {};
    }
}

float MoveSpeedFor(std::string_view key) {
    const int kills = Prefs::GetInt(key, 0);
    // The division is whole, so speed rises in steps of 0.2 per five kills: 12 kills give 2 steps
    // and 0.9. The top speed of 3.1 is reached at 65 kills.
    return std::clamp(0.5f + 0.2f * static_cast<float>(kills / 5), 0.5f, 3.1f);
}

// Hands out the schemes in turn across sessions. The list must not be empty, because index 0 is
// the fallback.
std::vector<int> NextScheme(std::string_view key, const std::vector<std::vector<int>>& schemes) {
    int i = Prefs::GetInt(key, 0);
    // The stored number may equal the size, which is how the cycle wraps. With three schemes the
    // values 1, 2, 3 are stored, and reading 3 starts again at 0.
    if (i < 0 || i >= static_cast<int>(schemes.size())) i = 0;
    Prefs::SetInt(key, i + 1);
    (void)Prefs::Save();  // best effort: storage logs a failure, and the change stays for the next save
    return schemes[static_cast<std::size_t>(i)];
}

// CivilHumans is enough by itself, while a Human counts only if ItIsGoodMan() says so, since
// enemies may carry that component too.
bool IsCivilOrAlly(engine::GameObject* object) {
    if (NearestAbove<CivilHumans>(object) != nullptr) return true;
    const Human* human = NearestAbove<Human>(object);
    return human != nullptr && human->ItIsGoodMan();
}

// The name and the callback are copied into the coroutine, but the list is held by reference and
// must outlive the wait.
engine::Routine WaitForQueue(std::vector<WindowsNameEnum::Name>& openWindows, WindowsNameEnum::Name name,
                             std::function<void()> callback) {
    while (!openWindows.empty()) co_await engine::NextFrame{};
    // The name is entered before the callback runs and with no wait after the empty test, so
    // another waiter on the same list sees it taken and keeps waiting.
    openWindows.push_back(name);
    if (callback) callback();
}

}  // namespace

void StaticSetting::ActivationTraps(engine::GameObject* hitObject, int cause) {
    const auto why = static_cast<TrapsActivation::TrapsActivationTypeEnum>(cause);
    // A TrapsActivation anywhere up the chain wins, even if another kind of ITraps sits nearer to
    // the hit object. Only one trap is set off per call.
    if (auto* trap = NearestAbove<TrapsActivation>(hitObject)) {
        trap->ActivateTrap(why);
        return;
    }
    if (auto* other = NearestAbove<ITraps>(hitObject)) other->ActivateTrap(why);
}

void StaticSetting::BulletEffectNew(engine::GameObject* effect, bool headshot, engine::Camera* camera) {
    if (effect == nullptr) return;
    engine::Transform* blood = effect->transform()->Find("Blood");
    if (blood == nullptr) {
        engine::Log::Warning("BulletEffectNew: \"" + effect->name() + "\" has no child \"Blood\"");
        return;
    }
    blood->gameObject()->SetActive(true);
    // Without a camera from the caller the main one is used; if there is none either, the burst
    // keeps its rotation.
    if (camera == nullptr) camera = engine::Camera::main();
    if (camera != nullptr) blood->LookAt(camera->transform());
    if (auto* particles = blood->gameObject()->GetComponent<engine::ParticleSystem>()) {
        // One burst at time zero replaces those set on the prefab: 15 particles for a headshot, 5
        // otherwise.
        engine::ParticleBurst burst;
        burst.time = 0;
        burst.count = headshot ? 15 : 5;
        particles->emission.SetBursts({burst});
    }
}

void StaticSetting::ShotToCivil(const engine::RaycastHit& hit, engine::Vector3 shooterPosition, bool withEffect) {
    CivilHumans* civil = NearestAbove<CivilHumans>(hit.gameObject());
    if (civil == nullptr) return;
    // Damage comes before everything to do with the effect, so a missing effect asset never spares
    // the civilian.
    civil->AddDamage(hit, shooterPosition);
    if (!withEffect) return;
    auto effectTemplate = engine::Resources::Load<engine::GameObject>("prebaf/VFX/Bullet_Explosion_Fire");
    if (!effectTemplate) return;  // the load has logged why
    engine::Transform* parent = civil->transform()->parent();
    // The effect hangs two levels above the civilian and so does not follow his own movement. With
    // fewer than two ancestors this is null.
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    // Unrotated: an all-zero rotation would not be a rotation at all, so the identity stands for it.
    engine::GameObject* effect =
        engine::Object::Instantiate(effectTemplate.get(), hit.point, engine::Quaternion::identity(), grand);
    BulletEffectNew(effect, CivilHumans::IsHeadShotHit(hit), nullptr);
    engine::Object::Destroy(effect, 1.0f);
}

void StaticSetting::CheckCivilOrAssistand() {
    if (!LIGHTING_CIVIL_AND_ASSISTANT) return;
    // The camera is kept between calls and fetched again once the handle is empty.
    if (!_mainCamera) _mainCamera = engine::Camera::main();
    engine::Camera* camera = _mainCamera.get();
    if (camera == nullptr) return;
    // Time adds up on every call, but the ray is cast only once per interval. The timer then
    // restarts at zero and drops any surplus.
    _timerCheckAssistent += engine::Time::deltaTime();
    if (_timerCheckAssistent < CHECK_INTERVAL_SECONDS) return;
    _timerCheckAssistent = 0;

    const engine::Transform* eye = camera->transform();
    // The mask sets every bit except that of layer 8, so the ray ignores that layer alone.
    const auto found =
        engine::Physics::RaycastAll(eye->position(), eye->forward(), kCheckDistance, ~(1 << kLayerLeftOut));
    std::vector<engine::RaycastHit> hits(found.begin(), found.end());
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    MainUI* ui = EntitiesLocator::Instance()->mainUI.get();
    // An enemy in front does not hide a civilian behind him: every hit is looked at.
    for (const engine::RaycastHit& hit : hits) {
        engine::GameObject* object = hit.gameObject();
        // The tag must be on the object that was hit, while the civilian or ally component may sit
        // on any ancestor.
        if (object == nullptr || !object->CompareTag("human") || !IsCivilOrAlly(object)) continue;
        if (ui != nullptr) ui->SetPricelColor(true);
        return;
    }
    // Reached only when no hit was a civilian or ally, so the warning colour goes away at the next
    // check after the aim moves off.
    if (ui != nullptr) ui->SetPricelColor(false);
}

// Adds n to the counter from which the speed and duration getters below derive their values. An
// unknown kind changes no counter.
void StaticSetting::SuperHeadShotSetKillOne(int kind, int n) {
    const std::string_view key = KillKey(kind);
    if (!key.empty()) {
        const int kills = Prefs::GetInt(key, 0) + n;
        Prefs::SetInt(key, kills);
        MyDebug::Log("SuperHeadShotSetKillOne " + std::string(key) + " = " + std::to_string(kills));
    }
    (void)Prefs::Save();  // best effort: storage logs a failure, and the change stays for the next save
}

float StaticSetting::SuperHeadShotGetMoveSpeedForReflaction() {
    return MoveSpeedFor(SUPER_HEADSHOT_LOGIC_REFLECTION_KEY);
}

float StaticSetting::SuperHeadShotGetMoveSpeedForCircle() { return MoveSpeedFor(SUPER_HEADSHOT_LOGIC_CIRCLE_KEY); }

float StaticSetting::SuperHeadShotGetDurationForTween() {
    const int kills = Prefs::GetInt(SUPER_HEADSHOT_LOGIC_TWEENJUMP_KEY, 0);
    // The duration shrinks by 0.2 per ten full kills: 25 kills give 2 steps and 0.7. The floor of
    // 0.3 is reached at 40 kills.
    return std::clamp(1.1f - 0.2f * static_cast<float>(kills / 10), 0.3f, 1.1f);
}

// Uses its own key, so its cycle advances independently of the one for the full schemes.
std::vector<int> StaticSetting::SuperHeadShotGetFirstScheme() {
    return NextScheme(SUPER_HEADSHOT_SCHEME_ONE, SuperHeadSchemesFirst());
}

std::vector<int> StaticSetting::SuperHeadShotGetFullScheme() {
    return NextScheme(SUPER_HEADSHOT_SCHEME_FULL, SuperHeadSchemesFull());
}

// The wait runs as a coroutine of the host, and the caller must keep openWindows alive for as long
// as it may run.
void StaticSetting::WaitAndWindowsOpen(engine::Component* host, std::vector<WindowsNameEnum::Name>& openWindows,
                                       WindowsNameEnum::Name name, std::function<void()> callback) {
    if (host == nullptr) return;
    host->StartCoroutine(WaitForQueue(openWindows, name, std::move(callback)));
}
