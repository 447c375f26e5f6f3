/*
 * Runs the arcade hero as a state machine. FixedUpdate turns the stick into velocity and switches
 * between standing and moving states; Update refreshes the nodes in reach and then, by state,
 * looks for a target, starts extraction, plays footsteps or shoots. State changes go through
 * SetStateAndAnim, which also drives the animator's state number and layer weights from the tool
 * and pistol flags. Start has to run first, because it fills the references and the node list the
 * rest reads. Delays and gradual blends are coroutines.
 */
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/Arcade/Joystick/FloatingJoystick.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Pools/SoundControllerArcade.h"
#include "game/scripts/arcade/hero/ShootingTargetController.h"
#include "game/scripts/arcade/resurs/ResursController.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

ENGINE_REGISTER_CLASS(HeroControllerArcade)

namespace {
// Without a sound controller in the scene the request is dropped silently.
void PlaySound(const std::string& name, float volume) {
    if (SoundControllerArcade* sound = SoundControllerArcade::Sound.get()) sound->playSound(name, volume, 0, nullptr);
}
}  // namespace

// VagonSaleCollider finds the hero through this static.
void HeroControllerArcade::Awake() { instance = this; }

void HeroControllerArcade::Start() {
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    _joystik = FloatingJoystick::joystikController;
    _shootingCont = ShootingTargetController::Instance;
    _anim = gameObject()->GetComponent<engine::Animator>();
    _rb = gameObject()->GetComponent<engine::Rigidbody>();
    _allResursInLevel.clear();
    // Nodes are gathered once here; ScanNodes then only measures distances instead of searching
    // the scene.
    if (engine::GameObject* nodes = engine::GameObject::Find("resurses"))
        for (ResursController* node : nodes->GetComponentsInChildren<ResursController>(true))
            _allResursInLevel.emplace_back(node);
    if (_revolverLeft)
        _resolverLeftEffect = _revolverLeft->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    if (_revolverRight)
        _resolverRightEffect = _revolverRight->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    // Needs `_setting` and `_gc` from above; without them the speed comes from default tuning at
    // level 1.
    SetHeroData();
    HideAllTools();
    // Starts with a full pause, so the first shot is not fired on the first shooting frame.
    _shootingTimePausedInner = _shootingTimePaused;
}

// ----- movement -----

bool HeroControllerArcade::StickReleased() const {
    const FloatingJoystick* stick = _joystik.get();
    const ArcadeGameController* gc = _gc.get();
    if (gc && gc->StopAllClickToUi) return true;  // the click lock counts as released
    // The limit is on the squared length: 1e-10 means a deflection of 1e-5, the same limit
    // FixedUpdate uses before normalizing.
    return !stick || stick->Direction().sqrMagnitude() < 1e-10f;
}

void HeroControllerArcade::FixedUpdate() {
    if (_heroStopped) return;
    engine::Rigidbody* rb = _rb.get();
    engine::Vector3 velocity = rb ? rb->velocity() : engine::Vector3{};
    // Horizontal speed is rebuilt from zero each step, so a released stick stops the hero at once,
    // while the vertical part is carried over for falling and slopes.
    velocity = {0, velocity.y, 0};
    // The joystick may not have existed when Start ran; the step that picks it up does not move
    // the hero yet.
    if (!_joystik) {
        _joystik = FloatingJoystick::joystikController;
    } else if (StickReleased()) {
        // Only the two moving states react to a release, so extraction and standing fire go on
        // undisturbed.
        if (_heroState == HeroState::shootRun) {
            SetStateAndAnim(HeroState::shoot);
        } else if (_heroState == HeroState::walk) {
            SetStateAndAnim(HeroState::idle);
            // A pending timer is dropped first, so the wait for spending counts from the latest
            // stop.
            if (_releaseTimer) StopCoroutine(_releaseTimer);
            _releaseTimer = StartCoroutine(ReleaseTimer());
        }
    } else {
        // Moving cancels the wait and withdraws the permission to spend, which only ReleaseTimer
        // gives back.
        if (_releaseTimer) StopCoroutine(_releaseTimer);
        _canSpendResurs = false;
        const engine::Vector3 d{_joystik->Horizontal(), 0, _joystik->Vertical()};
        // Normalized, so deflection sets direction but not speed: (0.3, 0.4) becomes (0.6, 0.8),
        // the same pace as a full push.
        const engine::Vector3 n = d.magnitude() > 1e-5f ? d.normalized() : engine::Vector3{};
        const float s = CurrentSpeed();
        velocity = {n.x * s, velocity.y, n.z * s};
        if (_heroState == HeroState::shootRun) {
            if (engine::GameObject* target = _targetShooting.get()) {
                const engine::Vector3 here = transform()->position();
                const engine::Vector3 t = target->transform()->position();
                const engine::Vector3 ahead = here + n * (s * engine::Time::fixedDeltaTime());
                // Compares the distance to the target now and after one step: from 5 to 4.9 gives
                // 0 (approaching), from 5 to 5.1 gives 1 (retreating).
                const float ramp =
                    engine::Vector3::Distance(here, t) >= engine::Vector3::Distance(ahead, t) ? 0.f : 1.f;
                // Started only when the value flips; restarting the blend every step would keep it
                // from ever finishing.
                if (ramp != _lastDiractionShotSpeed) {
                    if (_swichDirectionShootRun) StopCoroutine(_swichDirectionShootRun);
                    _swichDirectionShootRun = StartCoroutine(DirectionRamp(ramp));
                }
                _lastDiractionShotSpeed = ramp;
            }
        } else {
            // Also takes the hero out of extraction as soon as the stick moves.
            SetStateAndAnim(_targetShooting ? HeroState::shootRun : HeroState::walk);
            // The body turns along the stick only while walking; in shootRun, Shooting turns it
            // towards the target instead.
            if (_heroState == HeroState::walk && rb && d.magnitude() > 1e-5f)
                rb->MoveRotation(engine::Quaternion::Lerp(rb->rotation(), engine::Quaternion::LookRotation(d),
                                                          engine::Time::fixedDeltaTime() * s * 2));
        }
        // The first walk retires the "move with the stick" hint.
        if (ArcadeMainUi* ui = ArcadeMainUi::Instanse.get()) ui->HideHelperArcade();
    }
    // Upward speed loses a fifth each step, 5 to 4 to 3.2, which damps bouncing; falling speed is
    // untouched.
    if (velocity.y > 0) velocity.y *= 0.8f;
    if (rb) rb->setVelocity(velocity);
}

engine::Routine HeroControllerArcade::ReleaseTimer() {
    // The hero has to stand for this long without a new push, since FixedUpdate stops the
    // coroutine on movement.
    co_await engine::WaitForSeconds(_timeToCanSpendResurs);
    _canSpendResurs = true;
}

engine::Routine HeroControllerArcade::DirectionRamp(float v) {
    engine::Animator* anim = _anim.get();
    // Moves by 3 per second for 0.3 seconds, about 0.9 in all, so a full change from 0 reaches
    // roughly 0.9 before the last line sets exactly 1.
    for (float t = 0; t < 0.3f; t += engine::Time::deltaTime()) {
        if (anim)
            anim->SetFloat("direction", anim->GetFloat("direction") + (v > 0 ? 3 : -3) * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    if (anim) anim->SetFloat("direction", v);
}

// ----- per frame -----

void HeroControllerArcade::ScanNodes() {
    // The counter is reset to 5 and counted down to 0, so the distance pass runs on every sixth
    // call.
    if (_innerToCheckDistResurs > 0) {
        --_innerToCheckDistResurs;
        return;
    }
    _innerToCheckDistResurs = 5;
    const engine::Vector3 here = transform()->position();
    for (const engine::Ref<ResursController>& ref : _allResursInLevel) {
        ResursController* node = ref.get();
        if (!node) continue;
        // Each node brings its own reach, so two nodes at the same distance can differ in the
        // result.
        const bool inReach = engine::Vector3::Distance(node->transform()->position(), here) < node->DistToHit();
        const auto at = std::find(_resursArray.begin(), _resursArray.end(), ref);
        // Appended only when absent, which keeps the list free of duplicates and in order of
        // arrival; ExtractionCheck relies on that order for its first match.
        if (inReach && at == _resursArray.end()) _resursArray.push_back(ref);
        if (!inReach && at != _resursArray.end()) _resursArray.erase(at);
    }
    // The loop above skips nodes that no longer exist, so their entries have to be removed here.
    std::erase_if(_resursArray, [](const engine::Ref<ResursController>& n) { return !n; });
}

void HeroControllerArcade::TargetCheck(HeroState shootingState) {
    // A target still within the radius is kept without a new search, and the state is left alone.
    if (engine::GameObject* held = _targetShooting.get())
        if (engine::Vector3::Distance(held->transform()->position(), transform()->position()) <= _shootingRaduisFind)
            return;
    // Falls back to the static when Start found no target controller.
    ShootingTargetController* targets = _shootingCont ? _shootingCont.get() : ShootingTargetController::Instance.get();
    _targetShooting = targets ? targets->GetTarget(_shootingRaduisFind, *this) : nullptr;
    if (_targetShooting) {
        // Drawing the pistols also puts tools away, so the flags are right before the state sets
        // the layers.
        ShowPistol();
        SetStateAndAnim(shootingState);
    }
}

void HeroControllerArcade::ExtractionCheck() {
    const ArcadeGameController* gc = _gc.get();
    if (!gc) return;
    ResursController* chosen = nullptr;
    // Takes the first node in reach that has stock and whose tool the player owns. The cast needs
    // both tool enums to use the same numbers for the same tool.
    for (const engine::Ref<ResursController>& node : _resursArray)
        if (node && node->CountResursInner() > 0 &&
            gc->HaveTool(static_cast<BlackSmitDataSave::ToolsTypeEnum>(node->NeedToolToExtract()))) {
            chosen = node.get();
            break;
        }
    if (!chosen) return;
    // The state goes first: it clears the pistol layers, and then the hands change from pistols to
    // the tool.
    SetStateAndAnim(HeroState::extract);
    HidePistol();
    SwichTools(*chosen);
    // The hero faces the nearest stocked node, which need not be the one that chose the tool.
    ResursController* nearest = nullptr;
    float best = 0;
    for (const engine::Ref<ResursController>& node : _resursArray) {
        if (!node || node->CountResursInner() <= 0) continue;
        const float d = (node->transform()->position() - transform()->position()).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = node.get();
            best = d;
        }
    }
    if (nearest) StartCoroutine(TurnTo(nearest));
}

// Holds a Ref, so a node destroyed during the turn ends the coroutine.
engine::Routine HeroControllerArcade::TurnTo(engine::Ref<ResursController> node) {
    float t = 0;
    do {
        if (!node) co_return;
        engine::Vector3 to = node->transform()->position() - transform()->position();
        // The height difference is dropped to keep the hero upright on uneven ground.
        to.y = 0;
        // LookRotation has no direction to work with when hero and node share a spot, so that
        // frame is skipped.
        if (to.sqrMagnitude() > 1e-10f)
            transform()->setRotation(
                engine::Quaternion::Lerp(transform()->rotation(), engine::Quaternion::LookRotation(to), 0.1f));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    } while (t < 0.3f);
}

void HeroControllerArcade::Footsteps() {
    // The handle doubles as a lock: Footstep clears it after 0.4 seconds, which spaces the steps
    // however often Update calls.
    if (_walkSound) return;
    _walkSound = StartCoroutine(Footstep());
}

engine::Routine HeroControllerArcade::Footstep() {
    PlaySound("sound/Arcade_sounds/footstep_grass_run_0" + std::to_string(engine::Random::Range(1, 4)),
              _soundValueStep);
    co_await engine::WaitForSeconds(0.4f);
    _walkSound = {};
}

void HeroControllerArcade::Shooting() {
    engine::GameObject* target = _targetShooting.get();
    if (!target ||
        engine::Vector3::Distance(target->transform()->position(), transform()->position()) > _shootingRaduisFind) {
        ShootingTargetController* targets = _shootingCont.get();
        _targetShooting = targets ? targets->GetTarget(_shootingRaduisFind, *this) : nullptr;
        target = _targetShooting.get();
        // Without a replacement the hero drops to the matching unarmed state, but the call goes
        // on, so the code below checks `target` again.
        if (!target) SetStateAndAnim(_heroState == HeroState::shootRun ? HeroState::walk : HeroState::idle);
    }
    // The pause runs down by frame time, and the shot falls on the first frame that finds it at or
    // below zero.
    if (_shootingTimePausedInner > 0) {
        _shootingTimePausedInner -= engine::Time::deltaTime();
    } else {
        // Hands alternate: "left" fires the left layer and flash and stores "right" for the next
        // shot; any other value counts as right.
        const bool left = _shootingHandLeftOrRight == "left";
        SetLayerWidth("Pistol Shoot LH", left ? 1.f : 0.f);
        SetLayerWidth("Pistol Shoot RH", left ? 0.f : 1.f);
        if (engine::Animator* anim = _anim.get())
            anim->Play("Pistol_Shoot_Dual", anim->GetLayerIndex(left ? "Pistol Shoot LH" : "Pistol Shoot RH"), 0);
        if (engine::ParticleSystem* flash = (left ? _resolverLeftEffect : _resolverRightEffect).get()) flash->Play();
        _shootingHandLeftOrRight = left ? "right" : "left";
        // The direction is normalized, so the push has the same strength at any distance, and
        // targets without a rigidbody are skipped.
        if (target)
            if (auto* body = target->GetComponent<engine::Rigidbody>())
                body->AddForce((target->transform()->position() - transform()->position()).normalized() * 130.f,
                               engine::ForceMode::Force);
        _shootingTimePausedInner = _shootingTimePaused;
    }
    // The state is tested again because losing the target above may have changed it in this same
    // call.
    if ((_heroState == HeroState::shoot || _heroState == HeroState::shootRun) && target) {
        const engine::Vector3 to = target->transform()->position() - transform()->position();
        if (to.sqrMagnitude() > 1e-10f) {
            // Only the yaw is used, so a higher or lower target does not tilt the hero; each frame
            // closes a twentieth of the remaining turn.
            const float yaw = engine::Quaternion::LookRotation(to).eulerAngles().y;
            transform()->setRotation(
                engine::Quaternion::Lerp(transform()->rotation(), engine::Quaternion::Euler(0, yaw, 0), 0.05f));
        }
    }
}

void HeroControllerArcade::Update() {
    // Runs before the switch, so extraction decisions in this frame use the refreshed list.
    ScanNodes();
    switch (_heroState) {
        case HeroState::idle:
            // Both checks run in the same frame; if a target was just found, ExtractionCheck can
            // still replace the shooting state and hide the pistols.
            TargetCheck(HeroState::shoot);
            ExtractionCheck();
            break;
        case HeroState::walk:
            TargetCheck(HeroState::shootRun);
            Footsteps();
            break;
        case HeroState::extract:
            // Extraction lasts as long as any node in reach holds stock, not just the one that
            // started it.
            if (std::none_of(_resursArray.begin(), _resursArray.end(),
                             [](const engine::Ref<ResursController>& n) { return n && n->CountResursInner() > 0; }))
                SetStateAndAnim(HeroState::idle);
            break;
        case HeroState::shoot:
        case HeroState::shootRun:
            Shooting();
            break;
    }
}

// ----- operations -----

void HeroControllerArcade::SetPositionStart() {
    if (engine::Transform* spawn = _heroSpawm.get()) transform()->setPosition(spawn->position());
}

// Call after a speed upgrade, because `_speedHero` is cached; tool damage is worked out on every
// request.
void HeroControllerArcade::UpdataParamsHero() { SetHeroData(); }

void HeroControllerArcade::SetHeroData() {
    // Stands in when the scene has no tuning object, so the formula still has values.
    const ArcadeSetting defaults;
    const ArcadeSetting& s = _setting ? *_setting : defaults;
    const int level = _gc ? _gc->GetLevelUgrade(UpgrateType::Speed) : 1;
    // Level 1 gives the base speed: with a start of 5 and 0.5 per level, level 3 gives 5 + 0.5 * 2
    // = 6.
    _speedHero = s.HeroSpeedStart + s.HeroSpeedInLevel * static_cast<float>(level - 1);
}

int HeroControllerArcade::GetDamageTools() const {
    const ArcadeSetting defaults;
    const ArcadeSetting& s = _setting ? *_setting : defaults;
    const int level = _gc ? _gc->GetLevelUgrade(UpgrateType::Tools) : 1;
    // Same shape as the speed: start 10 and 5 per level give 20 at level 3.
    return s.ToolDamageStart + s.ToolDamageInlevel * (level - 1);
}

void HeroControllerArcade::StopHero() {
    // FixedUpdate returns at once while this is set, so the stick is ignored until StopTimer
    // clears it a second later; Update keeps running.
    _heroStopped = true;
    SetStateAndAnim(HeroState::idle);
    StartCoroutine(StopTimer());
}

engine::Routine HeroControllerArcade::StopTimer() {
    co_await engine::WaitForSeconds(1);
    _heroStopped = false;
}

bool HeroControllerArcade::BackPackIsFull(ResursTypeEnum type) {
    // Main money is exempt from the backpack limit and leaves the notice as it is.
    if (type == ResursTypeEnum::mainMoney) return false;
    const bool full = _gc && _gc->BackPackIsFull();
    // The query also updates the notice in both directions, so asking again after space was freed
    // hides it.
    if (ArcadeMainUi* ui = ArcadeMainUi::Instanse.get()) ui->ShowOrHideInfoIsFullBack(full);
    return full;
}

void HeroControllerArcade::ExtractEndAnim() {
    const int damage = GetDamageTools();
    ResursController* last = nullptr;
    // Loops over a copy, so a change to `_resursArray` during ExtractOne cannot invalidate the
    // iteration.
    for (const engine::Ref<ResursController>& ref : std::vector(_resursArray)) {
        ResursController* node = ref.get();
        if (!node) continue;
        // Checked before the hit, so a node emptied by this very blow still gives its sound.
        if (node->CountResursInner() > 0) last = node;
        node->ExtractOne(damage);
    }
    if (!last) return;
    const int n = engine::Random::Range(1, 4);
    if (last->NeedToolToExtract() == ToolsType::ToolsTypes::pickAxe)
        PlaySound("sound/Arcade_sounds/Stone_" + std::to_string(n), 1);
    else if (last->NeedToolToExtract() == ToolsType::ToolsTypes::axe)
        PlaySound("sound/Arcade_sounds/Chop_" + std::to_string(n), 1);
}

void HeroControllerArcade::ShowTools(ToolsType::ToolsTypes type) {
    // Hides everything first, so at most one tool is visible, and an unsupported type leaves the
    // hands empty.
    HideAllTools();
    HidePistol();
    engine::Transform* tools = _toolsCont.get();
    if (!tools) return;
    const char* name = type == ToolsType::ToolsTypes::axe       ? "axe"
                       : type == ToolsType::ToolsTypes::pickAxe ? "pickaxe"
                                                                : nullptr;
    if (!name) return;
    if (engine::Transform* tool = tools->Find(name)) tool->gameObject()->SetActive(true);
    // Must come after HideAllTools, which clears the flag; SetStateAndAnim picks the arm layer
    // from it.
    _toolsInHand = true;
}

void HeroControllerArcade::HideAllTools() {
    if (engine::Transform* tools = _toolsCont.get())
        for (int i = 0; i < tools->childCount(); ++i) tools->GetChild(i)->gameObject()->SetActive(false);
    // The arm layer drops with the tool, or the arm would keep the carrying pose with an empty
    // hand.
    SetLayerWidth("Right_Hand_Axe", 0);
    _toolsInHand = false;
}

void HeroControllerArcade::ShowPistol() {
    // Tools and pistols exclude each other: this hides the tools, and ShowTools hides the pistols.
    HideAllTools();
    for (engine::Transform* r : {_revolverLeft.get(), _revolverRight.get()})
        if (r) r->gameObject()->SetActive(true);
    _revolverInHand = true;
    if (engine::Animator* anim = _anim.get()) anim->SetBool("pistolInHeand", true);
}

void HeroControllerArcade::HidePistol() {
    for (engine::Transform* r : {_revolverLeft.get(), _revolverRight.get()})
        if (r) r->gameObject()->SetActive(false);
    _revolverInHand = false;
    if (engine::Animator* anim = _anim.get()) anim->SetBool("pistolInHeand", false);
    // "Pistol Aim Idle" is not in this list; SetStateAndAnim clears it on each state change.
    for (const char* layer : {"Pistol Idle Dual", "Pistol Shoot LH", "Pistol Shoot RH"}) SetLayerWidth(layer, 0);
}

void HeroControllerArcade::SwichTools(ResursController& node) {
    const ToolsType::ToolsTypes tool = node.NeedToolToExtract();
    // Any other tool type leaves the hands as they are, whereas ShowTools would empty them.
    if (tool == ToolsType::ToolsTypes::axe || tool == ToolsType::ToolsTypes::pickAxe) ShowTools(tool);
}

void HeroControllerArcade::SetStateAndAnim(HeroState state) {
    // A repeated state does nothing, which lets FixedUpdate call this every step without
    // restarting blends.
    if (state == _heroState) return;
    _heroState = state;
    engine::Animator* anim = _anim.get();
    // The animator receives the enum's number, so reordering HeroState would break its
    // transitions.
    if (anim) anim->SetInteger("state", static_cast<int>(state));
    // All pistol layers start from zero, and the switch below raises just those the new state
    // needs.
    for (const char* layer : {"Pistol Aim Idle", "Pistol Shoot RH", "Pistol Shoot LH", "Pistol Idle Dual"})
        SetLayerWidth(layer, 0);
    if (state == HeroState::idle) {
        // With a tool in hand the arm is lowered gradually; otherwise the layer is cut at once.
        if (_toolsInHand)
            StartCoroutine(LowerAxeLayer());
        else
            SetLayerWidth("Right_Hand_Axe", 0);
    }
    switch (state) {
        case HeroState::idle:
            SetLayerWidth("Pistol Idle Dual", _revolverInHand ? 1.f : 0.f);
            break;
        case HeroState::walk:
            if (_toolsInHand)
                SetLayerWidth("Right_Hand_Axe", 0.9f);
            else if (_revolverInHand)
                SetLayerWidth("Pistol Idle Dual", 0.5f);
            break;
        case HeroState::extract:
            break;
        case HeroState::shoot:
        case HeroState::shootRun:
            SetLayerWidth("Pistol Aim Idle", 1);
            break;
    }
}

engine::Routine HeroControllerArcade::LowerAxeLayer() {
    engine::Animator* anim = _anim.get();
    const int layer = anim ? anim->GetLayerIndex("Right_Hand_Axe") : -1;
    // Takes off 3 per second for 0.2 seconds: a walking weight of 0.9 falls to about 0.3, then the
    // last line sets 0.
    for (float t = 0; t < 0.2f; t += engine::Time::deltaTime()) {
        if (anim && layer >= 0)
            anim->SetLayerWeight(layer, anim->GetLayerWeight(layer) - 3 * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    SetLayerWidth("Right_Hand_Axe", 0);
}

void HeroControllerArcade::SetLayerWidth(const std::string& layer, float weight) {
    engine::Animator* anim = _anim.get();
    if (!anim) return;
    const int index = anim->GetLayerIndex(layer);
    // A negative index means the animator has no such layer, and the request is ignored.
    if (index >= 0) anim->SetLayerWeight(index, weight);
}

float HeroControllerArcade::CurrentSpeed() const {
    // Running while shooting is 30 percent slower: a speed of 5 becomes 3.5.
    return _heroState == HeroState::shootRun ? _speedHero * 0.7f : _speedHero;
}

// The names are looked up as strings, so they must stay in step with stored data. `_speedHero` is
// left out because SetHeroData derives it.
void HeroControllerArcade::Bind(engine::ClassInfo<HeroControllerArcade>& c) {
    c.Field("_timeToCanSpendResurs", &HeroControllerArcade::_timeToCanSpendResurs);
    c.Field("_shootingRaduisFind", &HeroControllerArcade::_shootingRaduisFind);
    c.Field("_shootingTimePaused", &HeroControllerArcade::_shootingTimePaused);
    c.Field("_toolsCont", &HeroControllerArcade::_toolsCont);
    c.Field("_revolverLeft", &HeroControllerArcade::_revolverLeft);
    c.Field("_revolverRight", &HeroControllerArcade::_revolverRight);
    c.Field("_heroSpawm", &HeroControllerArcade::_heroSpawm);
    c.Field("Hat", &HeroControllerArcade::Hat);
    c.Field("Riffle", &HeroControllerArcade::Riffle);
    c.Field("InOutPointResurs", &HeroControllerArcade::InOutPointResurs);
    c.Field("_soundValueStep", &HeroControllerArcade::_soundValueStep);
    c.Method("ExtractEndAnim", &HeroControllerArcade::ExtractEndAnim);
    c.Method("StopHero", &HeroControllerArcade::StopHero);
}
