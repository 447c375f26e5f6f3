/*
 * Runs the hero: movement on the physics step, targeting and shooting on the frame, and a timed
 * scan for bots in view. Start leaves him waiting, InitHero gathers his parts and StartLevel frees
 * him. The scan fills enemysInTrapezoid, FindEnemyToShot picks a target from it, and Shooting aims
 * and fires through the power-up in hand. _heroState links these loops, and being dead stops them
 * until Respawn ends. Damage comes in through SetDamage, which ignores hits while the shield is
 * up.
 */
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Joystick/FloatingJoystick.h"
#include "game/Arcade/Shooter/Scripts/Hero/TargetMarkerBeh.h"
#include "game/Arcade/Shooter/Scripts/World/HealthBarGr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/tween/Tweens.h"
#include "game/Arcade/Deathmatch/Scripts/PowerUps/SuperPowerSpawner.h"
#include "game/Arcade/Fighters/FighterBody.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/FaceAndClothController.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/CameraFollow.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroBullet.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/GameManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/ParticleManager.h"
#include "game/Arcade/Deathmatch/Scripts/UI/MainUI.h"
#include "game/campaign/Shake/CamShake.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::HeroController, "Deathmatch.HeroController")

namespace Deathmatch {

void HeroController::ShootingParts::Bind(engine::ClassInfo<ShootingParts>& c) {
    c.Field("shootPointLeft", &ShootingParts::shootPointLeft);
    c.Field("shootPointRight", &ShootingParts::shootPointRight);
    c.Field("heroRagdollPrefab", &ShootingParts::heroRagdollPrefab);
    c.Field("shield", &ShootingParts::shield);
    c.Field("bulletPrefab", &ShootingParts::bulletPrefab);
    c.Field("spawnPoint", &ShootingParts::spawnPoint);
}

// Null without an EnemyManager, so callers test the result before using it.
std::shared_ptr<EnemyData> HeroController::PlayerData() const {
    const EnemyManager* roster = EnemyManager::Instance.get();
    return roster ? roster->mainPlayer : nullptr;
}

namespace {
constexpr std::string_view kIdleDual = "Pistol Idle Dual";
const engine::Color kShieldOn{1, 199.0f / 255.0f, 0, 1};

engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    const float m = v.magnitude();
    // Vectors shorter than 1e-5 become zero instead of being divided by almost nothing.
    return m > 1e-5f ? v / m : engine::Vector3::zero();
}

bool InGame() {
    const GameManager* game = GameManager::Instance.get();
    // A missing GameManager counts as not being in a game, which keeps movement and shooting off.
    return game != nullptr && game->InGame();
}

void PlayOn(SoundTypesDeathmatch type, engine::GameObject* on) {
    if (AudioManager* sounds = AudioManager::Instance.get()) sounds->AddAudioSourceByType(type, on, true, -1);
}

// The first text at or below `t`, or null.
engine::Text* FirstText(engine::Transform* t) {
    return t ? t->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}
// Returns null for a null parent or an index past the end, so calls can be chained without tests.
// The indexes tie the code to the order of children in the prefab.
engine::Transform* ChildAt(engine::Transform* t, int i) { return t && i < t->childCount() ? t->GetChild(i) : nullptr; }
}  // namespace

void HeroController::Awake() {
    // Set in Awake because CameraFollow::Start already reads it.
    instance = this;
    _rb = GetComponent<engine::Rigidbody>();
}

void HeroController::Start() {
    // Taken here while child 2 is still attached. InitHero detaches that one, after which later
    // children move down an index.
    heroTargetIcon = ChildAt(transform(), 5);
    // Physics stays off the body until InitHero switches it back.
    if (engine::Rigidbody* rb = _rb.get()) rb->setIsKinematic(true);
    _heroState = HeroState::waitInit;
    // The scan runs ten times a second and is named by a string, the same one Bind registers.
    InvokeRepeating("GetAllEnemysInTrapezoid", 0.1f, 0.1f);
    if (engine::GameObject* shield = shootingParts.shield.get())
        shieldRenderer = shield->GetComponentInChildren<engine::Renderer>(true);
    SetShieldColor(kShieldOn);
    if (auto* looks = GetComponent<FaceAndClothController>()) looks->UpdateSkins();
    // The view shape is measured once, relative to the hero's place at this moment.
    // IsPointInTrapezoid later moves it along with the camera rig.
    CalcTrapezoidPoints();
}

// May be called again: the body, the camera and firstMove are reset on each call, while everything
// after the isInit test happens once.
void HeroController::InitHero() {
    if (engine::Rigidbody* rb = _rb.get()) rb->setIsKinematic(false);
    if (CameraFollow* rig = CameraFollow::Instance.get()) rig->SetCameraFollow(true);
    // Update does no targeting until the stick has been moved again.
    firstMove = false;
    if (isInit) return;
    isInit = true;
    moneyCollect = 0;
    if (MainUI* ui = MainUI::Instance.get()) ui->UpdateMoneyText();
    TurnOnShield(2);
    _joystik = FloatingJoystick::joystikController;
    _anim = GetComponentInChildren<engine::Animator>(true);
    if (engine::Transform* left = _revolverLeft.get())
        _resolverLeftEffect = left->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    if (engine::Transform* right = _revolverRight.get())
        _resolverRightEffect = right->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    // The index is valid only before the ring is detached further down.
    targetCircle = ChildAt(transform(), 2);
    if (engine::Transform* ring = targetCircle.get())
        targetMarkerBeh = ring->gameObject()->GetComponentInChildren<TargetMarkerBeh>(true);
    healthBar = GetComponentInChildren<HealthBarGr>(true);
    if (HealthBarGr* bar = healthBar.get()) {
        // Walks the bar's children 0, 4 and 1 to the power-up panel; a missing step gives null and
        // leaves the counter unset.
        engine::Transform* panel = ChildAt(ChildAt(ChildAt(bar->transform(), 0), 4), 1);
        powerUpCountText = FirstText(panel);
        if (engine::Text* count = powerUpCountText.get())
            if (engine::Transform* parent = count->transform()->parent()) parent->gameObject()->SetActive(false);
        bar->Show();
    }
    if (engine::Transform* ring = targetCircle.get()) {
        // Freed from the hero so that it can lie under a bot without moving or turning with him.
        // Hiding the hero therefore does not hide it, and HeroKilled does so itself.
        ring->SetParent(nullptr, true);
        ring->gameObject()->SetActive(false);
    }
    // Needs healthBar to be found already, since it fills the bar.
    SetHeroData();
    ArmHelper(0);
    if (HealthBarGr* bar = healthBar.get())
        if (engine::Text* label = FirstText(bar->transform()))
            if (const std::shared_ptr<EnemyData> me = PlayerData()) label->text = me->playerName;
}

void HeroController::ShowHelper() {
    if (MainUI* ui = MainUI::Instance.get()) ui->SetHelperState(true);
}

void HeroController::ArmHelper(float delay) {
    // Stopping the pending wait first leaves one hint timer at a time.
    if (_helperShow) StopCoroutine(_helperShow);
    _helperShow = StartCoroutine(HelperShow(delay));
}

// The wait comes before the test, so even a zero delay goes through one wait before the mouse
// button is read.
engine::Routine HeroController::HelperShow(float delay) {
    // A held mouse button keeps the hint away: it waits again while the player is still pressing.
    do co_await engine::WaitForSeconds{delay};
    while (engine::Input::GetMouseButton(0));
    ShowHelper();
}

void HeroController::TouchHintStep() {
    const bool down = engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
    // Reacts to the moment of pressing only; holding on does not restart the timer each step.
    if (down && !isScreenTouched) {
        const MainUI* ui = MainUI::Instance.get();
        const engine::GameObject* hint = ui ? ui->Helper() : nullptr;
        // A hidden hint with nothing pending stays hidden: the player has found the stick.
        if (_helperShow || (hint && hint->activeSelf())) {
            if (MainUI* hud = MainUI::Instance.get()) hud->SetHelperState(false);
            // The hint comes back 2 s later unless a press is still held then.
            ArmHelper(2);
        }
    }
    isScreenTouched = down;
}

// Sets the field directly, so the animator is not touched. Leaving waitInit lets Update and the
// scan begin their work.
void HeroController::StartLevel() { _heroState = HeroState::idle; }

void HeroController::SetPositionStart() {
    if (engine::Transform* spawn = _heroSpawm.get()) transform()->setPosition(spawn->position());
}

// ----- movement (physics step) -----

void HeroController::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    // Stands before the InGame test so that the shield pattern keeps scrolling when no game is
    // running.
    if (isShieldOn) {
        currentOffset = currentOffset + shieldMatOffset * step;
        if (engine::Renderer* r = shieldRenderer.get()) {
            engine::MaterialPropertyBlock block;
            // The block is read before it is written because SetShieldColor keeps the colour in
            // the same block.
            r->GetPropertyBlock(block);
            block.SetVector("_MainTexOffset", {currentOffset.x, currentOffset.y, 0, 0});
            r->SetPropertyBlock(block);
        }
    }
    if (!InGame()) return;
    TouchHintStep();
    if (_heroState == HeroState::dead) return;
    engine::Rigidbody* rb = _rb.get();
    // Sideways speed from collisions is dropped each step, since the stick moves the body by
    // position. The vertical part stays so that he can fall.
    if (rb && !rb->isKinematic()) rb->setVelocity({0, rb->velocity().y, 0});
    const FloatingJoystick* stick = _joystik.get();
    if (stick == nullptr) {
        // The stick may appear after InitHero, so it is fetched here and used from the next step.
        _joystik = FloatingJoystick::joystikController;
    } else if (stick->Direction().sqrMagnitude() < 1e-10f) {
        // With the stick at rest, each moving state falls back to its standing counterpart.
        if (_heroState == HeroState::shootRun) SetStateAndAnim(HeroState::shoot);
        if (_heroState == HeroState::walk) SetStateAndAnim(HeroState::idle);
    } else {
        firstMove = true;
        engine::Vector3 d = NormalizedOrZero({stick->Horizontal(), 0, stick->Vertical()});
        // Scaled after normalising, so it changes the speed along z: at 1.5, pushing straight up
        // moves him half again as fast as pushing sideways.
        d.z *= zMoveMult;
        const engine::Vector3 here = transform()->position();
        engine::Vector3 p = here + d * _speedHero * step;
        engine::NavMeshHit hit;
        // Height follows the navigation mesh within 1 unit, set 0.06 below the sampled point. With
        // no mesh that near he keeps his current height.
        if (engine::NavMesh::SamplePosition(p, hit, 1)) p.y = hit.position.y - 0.06f;
        if (rb) {
            rb->setVelocity(engine::Vector3::zero());
            rb->MovePosition(p);
        } else {
            transform()->setPosition(p);
        }
        // While he runs and shoots, Shooting turns the body; here only the leg animation is
        // matched to the run direction relative to the target.
        if (_heroState == HeroState::shootRun) {
            if (const EnemyBot* target = _targetShooting.get()) {
                const float val =
                    fighters::RunDirection(here, d.normalized() * _speedHero * step, target->transform()->position());
                // The blend restarts only on a new value. Restarting it on each step would cut it
                // off before it got anywhere.
                if (val != _lastDiractionShotSpeed) {
                    if (_swichDirectionShootRun) StopCoroutine(_swichDirectionShootRun);
                    _swichDirectionShootRun = StartCoroutine(fighters::BlendDirection(_anim, val));
                    _lastDiractionShotSpeed = val;
                }
            }
        } else {
            SetStateAndAnim(_targetShooting && runAndShoot ? HeroState::shootRun : HeroState::walk);
            // The state is read again because the call above may have changed it. An aiming hero
            // is not turned toward his run.
            if (_heroState != HeroState::shoot && _heroState != HeroState::shootRun && d.sqrMagnitude() > 0) {
                // Speed 5 with a 0.02 s step gives 0.2, a fifth of the turn in this step.
                const float t = engine::Mathf::Clamp01(_speedHero * step * 2);
                transform()->setRotation(
                    engine::Quaternion::Lerp(transform()->rotation(), engine::Quaternion::LookRotation(d), t));
            }
        }
    }
    if (rb) {
        engine::Vector3 v = rb->velocity();
        if (v.y > 0) {
            // Upward speed loses a fifth per step, 1 then 0.8 then 0.64, so a bump does not launch
            // him.
            v.y *= 0.8f;
            rb->setVelocity(v);
        }
    }
}

// ----- targeting (frame clock) -----

void HeroController::Update() {
    if (!isInit) return;
    if (!InGame()) {
        // Outside a game an initialised hero is put to idle, even from waitInit. A dead one is
        // left to Respawn.
        if (_heroState != HeroState::idle && _heroState != HeroState::dead) SetStateAndAnim(HeroState::idle);
        return;
    }
    // Cancels the hero's own rotation so that the icon keeps a fixed direction in the world.
    if (engine::Transform* icon = heroTargetIcon.get()) icon->setRotation(engine::Quaternion::identity());
    if (!firstMove || _heroState == HeroState::dead || _heroState == HeroState::waitInit) return;
    // Runs first because it can set a shooting state, which then takes effect in the same frame.
    FindEnemyToShot();
    if (_heroState == HeroState::shoot || _heroState == HeroState::shootRun) Shooting();
}

namespace {
// A bot on the collider's object or a parent.
EnemyBot* BotOf(const engine::Collider* c) { return c ? c->gameObject()->GetComponentInParent<EnemyBot>() : nullptr; }
// The first thing on the ray lets a shot through to a bot.
bool ClearShot(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    const float length = d.magnitude();
    if (length <= 0) return false;
    engine::RaycastHit hit;
    // An empty ray is not a clear shot: something must be struck, and the first thing struck
    // decides. A bot other than the target also passes.
    if (!engine::Physics::Raycast(from, d / length, hit, length)) return false;
    const engine::Collider* c = hit.collider.get();
    return c &&
           (BotOf(c) || c->CompareTag("Bullet") || c->gameObject()->name().find("Force_Shield") != std::string::npos);
}
void ShowRing(engine::Transform* ring, const EnemyBot* bot, float up) {
    if (ring == nullptr || bot == nullptr) return;
    ring->gameObject()->SetActive(true);
    ring->setPosition(bot->transform()->position() + engine::Vector3{0, up, 0});
}
}  // namespace

// Returns the closest bot from the last scan whose level ray from chest height meets a bot first,
// or null. Bots 1000 units away or farther are not considered.
EnemyBot* HeroController::GetNearestTarget() const {
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 up = transform()->up();
    float best = 1000;
    EnemyBot* found = nullptr;
    for (const std::shared_ptr<EnemyData>& e : enemysInTrapezoid) {
        // The scan fills the slots from the front without gaps, so the first empty one ends the
        // list.
        if (!e) break;
        if (e->isHero || e->inReserve) continue;
        EnemyBot* bot = e->botScript.get();
        if (bot == nullptr) continue;
        const engine::Vector3 at = bot->transform()->position();
        const float d = engine::Vector3::Distance(here, at);
        // Distance is tested before the ray, which saves a physics query for bots that could not
        // win.
        if (d >= best) continue;
        engine::Vector3 dir = (at + bot->transform()->up()) - (here + up);
        // Flattened so that the ray runs level even if the two stand at different heights.
        dir.y = 0;
        engine::RaycastHit hit;
        if (dir.sqrMagnitude() > 0 && engine::Physics::Raycast(here + up, dir.normalized(), hit, d) &&
            BotOf(hit.collider.get())) {
            best = d;
            found = bot;
        }
    }
    return found;
}

void HeroController::FindEnemyToShot() {
    // A dead target is released before the search, so that the nearest living candidate can take
    // its place at once.
    if (EnemyBot* target = _targetShooting.get(); target && target->EnemyState() == EnemyStates::Dead) {
        _targetShooting = nullptr;
        if (engine::Transform* ring = targetCircle.get()) ring->gameObject()->SetActive(false);
    }
    EnemyBot* c = GetNearestTarget();
    EnemyBot* target = _targetShooting.get();
    const engine::Vector3 here = transform()->position();
    // A current target is replaced only by a strictly nearer one. When nothing is found it is
    // kept, and Shooting decides when to give it up.
    if (target == nullptr) {
        _targetShooting = c;
    } else if (c && (target->transform()->position() - here).sqrMagnitude() >
                        (c->transform()->position() - here).sqrMagnitude()) {
        _targetShooting = c;
        if (TargetMarkerBeh* marker = targetMarkerBeh.get()) marker->OnSelectionChanged();
    }
    // Drawing the guns starts from idle, or from walking if runAndShoot is set; in the shooting
    // states this block is skipped.
    if (_targetShooting && (_heroState == HeroState::idle || (_heroState == HeroState::walk && runAndShoot))) {
        for (engine::Transform* gun : {_revolverLeft.get(), _revolverRight.get()})
            if (gun) gun->gameObject()->SetActive(true);
        _revolverInHand = true;
        if (engine::Animator* anim = _anim.get()) anim->SetBool("pistolInHeand", true);
        SetStateAndAnim(_heroState == HeroState::walk ? HeroState::shootRun : HeroState::shoot);
    }
    // Marks the nearest bot for now; if Shooting runs this frame with a target, it moves the ring
    // there.
    if (c) ShowRing(targetCircle.get(), c, 0.1f);
}

// One frame of aiming: keep or drop the target, fire if the pause is over and the line is clear,
// then turn toward it. The turn happens even while no shot is possible, so that the angle test can
// pass later.
void HeroController::Shooting() {
    EnemyBot* target = _targetShooting.get();
    if (target == nullptr) {
        SetStateAndAnim(_heroState == HeroState::shootRun ? HeroState::walk : HeroState::idle);
        aimLoseTimeOut = 0;
        aimRotation = false;
        return;
    }
    ShowRing(targetCircle.get(), target, 0.05f);
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 at = target->transform()->position();
    bool inView = false;
    // The target must be in the latest scan, which can be about 0.1 s old.
    for (const std::shared_ptr<EnemyData>& e : enemysInTrapezoid)
        inView = inView || (e && e->botScript.get() == target);
    const engine::Vector3 lift = transform()->up() * 1.2f;
    bool mayFire = false;
    if (inView && ClearShot(here + lift, at + target->transform()->up() * 1.2f)) {
        aimRotation = true;
        aimLoseTimeOut = 0;
        mayFire = true;
    } else if (aimLoseTimeOut == 0) {
        // Zero means no countdown is running. A target lost at second 10 is given up after second
        // 12, provided it had been in clear sight before; regaining sight resets the countdown.
        aimLoseTimeOut = engine::Time::time() + 2;
    } else if (engine::Time::time() > aimLoseTimeOut && aimRotation) {
        _targetShooting = nullptr;
        aimLoseTimeOut = 0;
        aimRotation = false;
        if (engine::Transform* ring = targetCircle.get()) ring->gameObject()->SetActive(false);
        SetStateAndAnim(_heroState == HeroState::shootRun ? HeroState::walk : HeroState::idle);
        return;
    }
    // The pause runs down only in this method, so it stands still while he is not in a shooting
    // state.
    if (_shootingTimePausedInner > 0) {
        _shootingTimePausedInner -= engine::Time::deltaTime();
    } else if (mayFire && CheckShotPossibility(*target)) {
        // Read before FlipHand, which switches the muzzle that FirePosition returns.
        const engine::Vector3 from = FirePosition();
        // Leads the moving bot by its velocity and the bullet's speed, then raises the point from
        // its feet.
        const engine::Vector3 aim =
            EnemyManager::PredictShootPosition(from, at, target->GetEnemyVelocity(), bulletSpeed) +
            target->transform()->up();
        FlipHand();
        switch (powerUpType) {
            case PowerUpMode::ShotgunAmmo:
                ShotgunShot(from, aim - from);
                break;
            case PowerUpMode::MachineGunAmmo:
                // The long pause keeps a second burst from starting; Burst replaces it when it
                // finishes.
                _shootingTimePausedInner = 50;  // until the burst ends
                StartCoroutine(Burst());
                break;
            default:
                BulletShot(from, aim - from, false);
                break;
        }
    }
    // Settled 5 degrees off the target line, inside the 0..10 degree window of a shot.
    engine::Vector3 to = at - here;
    to.y = 0;
    if (to.sqrMagnitude() > 0) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(to) * engine::Quaternion::Euler(0, -5, 0);
        // Keeps only the yaw, so the body stays upright.
        const engine::Quaternion yaw = engine::Quaternion::Euler(0, look.eulerAngles().y, 0);
        transform()->setRotation(
            engine::Quaternion::Slerp(transform()->rotation(), yaw, engine::Time::deltaTime() * 14));
    }
}

// Heights are ignored in the angle, which is unsigned. An angle of 5 degrees to either side
// passes, 10 does not, and neither does exactly 0, which is why Shooting settles beside the line.
bool HeroController::CheckShotPossibility(const EnemyBot& target) const {
    const engine::Vector3 from = transform()->position() + transform()->up();
    const engine::Vector3 to = target.transform()->position() + target.transform()->up();
    engine::Vector3 line = to - from;
    line.y = 0;
    engine::Vector3 forward = transform()->forward();
    forward.y = 0;
    if (line.sqrMagnitude() <= 0 || forward.sqrMagnitude() <= 0) return false;
    const float angle = engine::Vector3::Angle(forward, line);
    return angle > 0 && angle < 10 && ClearShot(from, to);
}

engine::Vector3 HeroController::FirePosition() const {
    const engine::Transform* muzzle =
        _shootingHandLeftOrRight == "left" ? shootingParts.shootPointLeft.get() : shootingParts.shootPointRight.get();
    // Without a muzzle the shot leaves from one unit above his feet.
    return muzzle ? muzzle->position() : transform()->position() + transform()->up();
}

// Animates and flashes the hand whose turn it is, then hands over to the other for the next shot.
void HeroController::FlipHand() {
    const bool left = _shootingHandLeftOrRight == "left";
    if (engine::Animator* anim = _anim.get()) {
        SetLayerWeight("Pistol Shoot LH", left ? 1.0f : 0.0f);
        SetLayerWeight("Pistol Shoot RH", left ? 0.0f : 1.0f);
        const int layer = anim->GetLayerIndex(left ? "Pistol Shoot LH" : "Pistol Shoot RH");
        // Starting at time 0 replays the clip even if the previous shot is still playing.
        if (layer >= 0) anim->Play("Pistol_Shoot_Dual", layer, 0);
    }
    if (engine::ParticleSystem* flash = (left ? _resolverLeftEffect : _resolverRightEffect).get()) flash->Play();
    _shootingHandLeftOrRight = left ? "right" : "left";
}

void HeroController::FireBullet(std::string_view templateName, engine::Vector3 from, engine::Vector3 direction,
                                float bulletDamage, float speed) {
    const auto prefab = engine::Resources::Load<engine::GameObject>(templateName);
    if (!prefab) return engine::Log::Error("Deathmatch hero: no bullet template \"" + std::string(templateName) + "\"");
    // A zero direction has no rotation to look along, so no bullet is made.
    if (direction.sqrMagnitude() <= 0) return;
    const LevelManager* level = LevelManager::Instance.get();
    engine::GameObject* shot = engine::Object::Instantiate(
        prefab.get(), from, engine::Quaternion::LookRotation(direction), level ? level->transform() : nullptr);
    if (auto* bullet = shot->GetComponent<HeroBullet>()) {
        bullet->damage = bulletDamage;
        bullet->speed = speed;
        // The bullet compares this with what it touches, to ignore the hero's own colliders.
        bullet->parent = transform();
        bullet->critMultiplier = 1;
        bullet->critRate = 0.1f;
    }
}

// A plain shot sets its own pause here. For a machine gun round the pause is left to Burst.
void HeroController::BulletShot(engine::Vector3 from, engine::Vector3 direction, bool machineGun) {
    PlayOn(SoundTypesDeathmatch::Hero_revolver_shot, gameObject());
    if (machineGun) {
        FireBullet("Bullets/Hero/Hero bullet", from, direction, damageMultiplyerPowerUp * damage, bulletSpeedPowerUp);
        return;
    }
    FireBullet("Bullets/Hero/Hero bullet", from, direction, damage, bulletSpeed);
    _shootingTimePausedInner = _shootingTimePaused;
}

void HeroController::ShotgunShot(engine::Vector3 from, engine::Vector3 direction) {
    PlayOn(SoundTypesDeathmatch::Hero_revolver_shot, gameObject());
    // An angle of 30 gives bullets at -15, 0 and 15 degrees, each with the full multiplied damage.
    for (const float yaw : {-anglePowerUp / 2, 0.0f, anglePowerUp / 2})
        FireBullet("Bullets/Hero/Hero bullet shotgun", from, engine::Quaternion::Euler(0, yaw, 0) * direction,
                   damageMultiplyerPowerUp * damage, bulletSpeedPowerUp);
    _shootingTimePausedInner = _shootingTimePaused;
    // The three bullets together use up one unit of the power-up.
    CheckPowerUpEnd();
}

// Fires the first bullet at the target's present position, and leads the later ones. It ends early
// if the hero dies or the target is gone.
engine::Routine HeroController::Burst() {
    int i = 0;
    engine::Vector3 from = FirePosition();
    EnemyBot* target = _targetShooting.get();
    engine::Vector3 aim = target ? target->transform()->position() + target->transform()->up() : from;
    while (i < bulletsNumberInOneShotPowerUp) {
        BulletShot(from, aim - from, true);
        // The rate is in bullets per second: 20 waits 0.05 s. Zero or less falls back to 0.1 s,
        // which avoids the division.
        co_await engine::WaitForSeconds{fireRateInOneShotPowerUp > 0 ? 1 / fireRateInOneShotPowerUp : 0.1f};
        // Fetched again after each wait, because the target may have changed or vanished
        // meanwhile.
        target = _targetShooting.get();
        if (_heroState == HeroState::dead || target == nullptr) break;
        from = FirePosition();
        aim = EnemyManager::PredictShootPosition(from, target->transform()->position(), target->GetEnemyVelocity(),
                                                 bulletSpeed) +
              target->transform()->up();
        FlipHand();
        ++i;
    }
    // Also reached after an early end, so the long pause set by Shooting is not left in place.
    _shootingTimePausedInner = 1 / fireRatePowerUp;
    CheckPowerUpEnd();
}

// Called once per shotgun shot or whole burst, not per bullet. At zero it hides the counter and
// returns to the plain gun.
void HeroController::CheckPowerUpEnd() {
    powerUpBullets -= 1;
    engine::Text* count = powerUpCountText.get();
    if (count) count->text = std::to_string(powerUpBullets);
    if (powerUpBullets > 0) return;
    if (count)
        if (engine::Transform* panel = count->transform()->parent()) panel->gameObject()->SetActive(false);
    powerUpType = PowerUpMode::Empty;
    // Brings back the plain rhythm at once: a fireRate of 2 gives 0.5 s.
    _shootingTimePaused = _shootingTimePausedInner = 1 / fireRate;
}

// Changes state and animation together. StartLevel, HeroKilled and Respawn write the field
// themselves and so bypass the layer weights set here.
void HeroController::SetStateAndAnim(HeroState state) {
    // Callers ask for the same state again and again; returning here keeps the shooting layers set
    // by FlipHand from being cleared each time.
    if (_heroState == state) return;
    _heroState = state;
    engine::Animator* anim = _anim.get();
    if (anim == nullptr) return;
    // The enum's number goes straight to the animator, so reordering HeroState would select other
    // animations.
    anim->SetInteger("state", static_cast<int>(state));
    // The gun layers are cleared first, so just the ones chosen below for the new state remain.
    for (const std::string_view layer : {"Pistol Aim Idle", "Pistol Shoot RH", "Pistol Shoot LH", "Pistol Idle Dual"})
        SetLayerWeight(layer, 0);
    if (state == HeroState::idle) SetLayerWeight("Right_Hand_Axe", 0);
    if (state == HeroState::idle) SetLayerWeight(kIdleDual, _revolverInHand ? 1.0f : 0.0f);
    if (state == HeroState::walk && _revolverInHand) SetLayerWeight(kIdleDual, 0.5f);
    if (state == HeroState::shoot || state == HeroState::shootRun) SetLayerWeight("Pistol Aim Idle", 1);
}

void HeroController::SetLayerWeight(std::string_view layer, float weight) {
    engine::Animator* anim = _anim.get();
    if (anim == nullptr) return;
    // A layer the animator does not have is skipped.
    if (const int index = anim->GetLayerIndex(layer); index >= 0) anim->SetLayerWeight(index, weight);
}

// ----- the view trapezoid -----

void HeroController::CalcTrapezoidPoints() {
    // The corners go round the shape in order. InTrapezoid joins neighbours into edges, so a
    // shuffled order would break its test.
    static constexpr std::array<std::array<float, 2>, 4> kViewport{{{1, 0.77f}, {1, 0.23f}, {0, 0.23f}, {0, 0.77f}}};
    const engine::Vector3 hero = transform()->position();
    const engine::Camera* cam = engine::Camera::main();
    for (std::size_t i = 0; i < kViewport.size(); ++i) {
        // Fallback for a corner whose ray finds no ground: the world origin, expressed relative to
        // the hero.
        trapezoidPoints[i] = {-hero.x, 0, -hero.z};
        if (cam == nullptr) continue;
        const engine::Ray ray = cam->ViewportPointToRay({kViewport[i][0], kViewport[i][1], 0});
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, 100)) {
            if (hit.collider && hit.collider->gameObject()->name() == "Ground") {
                // Stored as an offset from the hero so that the shape can travel; height plays no
                // part.
                trapezoidPoints[i] = {hit.point.x - hero.x, 0, hit.point.z - hero.z};
                break;
            }
        }
    }
}

// Centred on the camera rig rather than the hero, since the shape is what the camera sees and the
// rig can lag behind him.
bool HeroController::IsPointInTrapezoid(engine::Vector3 p) const {
    engine::Vector3 centre{};
    if (const CameraFollow* rig = CameraFollow::Instance.get()) centre = rig->transform()->position();
    return InTrapezoid(trapezoidPoints, centre, p);
}

// The sign of s tells on which side of edge a-b the point lies; inside, the signs never differ.
// For corners (1,1), (1,-1), (-1,-1), (-1,1) the centre gives -2 four times, while (2,0) gives 2
// at the first edge and -6 at the third, so it is outside. A point on an edge gives 0 there and
// counts as inside.
bool HeroController::InTrapezoid(const std::array<engine::Vector3, 4>& offsets, engine::Vector3 centre,
                                 engine::Vector3 p) {
    bool negative = false;
    bool positive = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::Vector3 a = centre + offsets[i];
        const engine::Vector3 b = centre + offsets[(i + 1) % 4];
        const float s = (p.x - b.x) * (a.z - b.z) - (a.x - b.x) * (p.z - b.z);
        negative = negative || s < 0;
        positive = positive || s > 0;
    }
    return !(negative && positive);
}

void HeroController::GetAllEnemysInTrapezoid() {
    if (!InGame() || _heroState == HeroState::dead || _heroState == HeroState::waitInit) return;
    // The flags and slots of the last scan are cleared first, so a bot that has left the view does
    // not stay marked.
    for (std::shared_ptr<EnemyData>& slot : enemysInTrapezoid) {
        if (slot && !slot->isHero)
            if (EnemyBot* bot = slot->botScript.get()) bot->SetIsInHeroTrapezoid(false);
        slot.reset();
    }
    const EnemyManager* roster = EnemyManager::Instance.get();
    if (roster == nullptr) return;
    std::size_t slot = 0;
    for (const std::shared_ptr<EnemyData>& e : roster->EnemysDataList()) {
        // Once the slots are full, further bots in view are neither listed nor marked.
        if (slot >= enemysInTrapezoid.size()) break;
        if (e->isHero || e->inReserve || !e->trnsfrm) continue;
        if (!IsPointInTrapezoid(e->trnsfrm->position())) continue;
        enemysInTrapezoid[slot++] = e;
        if (EnemyBot* bot = e->botScript.get()) bot->SetIsInHeroTrapezoid(true);
    }
}

// Overwrites a power-up already running, including its remaining count. Rates are shots per
// second, so 2 makes the pause 0.5 s.
void HeroController::ShotgunPowerUp(int poweUpBullets, int bulletSpeedPowerUp_, float anglePowerUp_,
                                    float damageMultiplyerPowerUp_, float fireRatePowerUp_) {
    powerUpType = PowerUpMode::ShotgunAmmo;
    powerUpBullets = poweUpBullets;
    anglePowerUp = anglePowerUp_;
    damageMultiplyerPowerUp = damageMultiplyerPowerUp_;
    bulletSpeedPowerUp = static_cast<float>(bulletSpeedPowerUp_);
    fireRatePowerUp = fireRatePowerUp_;
    _shootingTimePaused = 1 / fireRatePowerUp;
    ShowPowerUpCount(false);
}

// bulletsNumber counts bursts and bulletsNumberInOneShot the bullets in each: 5 and 4 allow up to
// 20 bullets.
void HeroController::MachinePowerUp(int bulletsNumber, int bulletsNumberInOneShot, float bulletSpeed_,
                                    float damageMultiplyer, float fireRate_, float fireRateInOneShot) {
    powerUpType = PowerUpMode::MachineGunAmmo;
    powerUpBullets = bulletsNumber;
    bulletsNumberInOneShotPowerUp = bulletsNumberInOneShot;
    bulletSpeedPowerUp = bulletSpeed_;
    damageMultiplyerPowerUp = damageMultiplyer;
    fireRatePowerUp = fireRate_;
    fireRateInOneShotPowerUp = fireRateInOneShot;
    _shootingTimePaused = 1 / fireRatePowerUp;
    ShowPowerUpCount(true);
}

void HeroController::ShowPowerUpCount(bool machineGun) {
    engine::Text* count = powerUpCountText.get();
    if (count == nullptr) return;
    count->text = std::to_string(powerUpBullets);
    engine::Transform* panel = count->transform()->parent();
    if (panel == nullptr) return;
    panel->gameObject()->SetActive(true);
    // Children 1 and 2 of the panel are the two weapon icons; one is shown and the other hidden.
    if (engine::Transform* gun = ChildAt(panel, 1)) gun->gameObject()->SetActive(machineGun);
    if (engine::Transform* shotgun = ChildAt(panel, 2)) shotgun->gameObject()->SetActive(!machineGun);
}

void HeroController::PlaySoundWalk() { PlayOn(SoundTypesDeathmatch::FootStep, gameObject()); }

// ----- life -----

void HeroController::SetHeroData() {
    const LevelManager* level = LevelManager::Instance.get();
    const int difficulty = level ? LevelManager::Instance->GetSaveMainGame().difficultyIO : 1;
    // From difficulty 4 on he starts with less health by his own bullet damage: 10 with damage 1
    // becomes 9. The result overwrites heroHealth, so a second call would subtract again; isInit
    // in InitHero limits it to one.
    startHealth = difficulty < 4 ? heroHealth : heroHealth - damage;
    heroHealth = startHealth;
    if (HealthBarGr* bar = healthBar.get()) bar->UpdateHealthBar(heroHealth, startHealth, 0);
    _shootingTimePaused = 1 / fireRate;
    _shootingTimePausedInner = -1 / fireRate;  // the first shot may leave at once
}

void HeroController::SetDamage(float damageValue, engine::Vector3 damagePoint, std::shared_ptr<EnemyData> enemyData) {
    // The shield also covers its fade-out, as isShieldOn is cleared only when the fade completes.
    if (_heroState == HeroState::dead || isShieldOn) return;
    heroHealth -= damageValue;
    if (heroHealth <= 0) {
        // Setting exactly 0 makes the equality test at the end reliable and keeps the bar from
        // going negative.
        heroHealth = 0;
        // The kill, the message and the coins need a known shooter; death itself does not.
        if (enemyData) {
            enemyData->coutnKills += 1;
            const std::shared_ptr<EnemyData> me = PlayerData();
            if (MainUI* ui = MainUI::Instance.get())
                ui->AddEnemyName(enemyData->playerName, me ? me->playerName : "", 2);
            if (ParticleManager* coins = ParticleManager::instance.get())
                coins->Emit(3, transform()->position() + engine::Vector3{0, 0.5f, 0},
                            ParticleManager::ParticleTypes::Money, enemyData->trnsfrm.get(), 0.4f);
        }
    }
    if (HealthBarGr* bar = healthBar.get()) bar->UpdateHealthBar(heroHealth, startHealth, 0);
    // A hit while isLightEffectOn is set starts no further flash.
    if (!isLightEffectOn && _heroState != HeroState::dead)
        StartCoroutine(fighters::HitFlash(transform(), "HeroShooter", true, isLightEffectOn));
    if (CamShake* shake = CamShake::Instance.get()) shake->Shake(ShakeType::HeroHitShooter, false);
    // The warning starts below a quarter of the starting health: with 10, at less than 2.5.
    if (heroHealth < startHealth * 0.25f)
        if (MainUI* ui = MainUI::Instance.get()) ui->SetLastHPLayer(true);
    if (heroHealth == 0) HeroKilled(damagePoint);
}

// Swaps the live body for a ragdoll and starts the respawn. The hero object itself stays active
// and keeps the coroutines.
void HeroController::HeroKilled(engine::Vector3 damagePoint) {
    // Set first: from here SetDamage, the scan, movement and targeting turn away.
    _heroState = HeroState::dead;
    if (engine::Transform* ring = targetCircle.get()) ring->gameObject()->SetActive(false);
    if (MainUI* ui = MainUI::Instance.get()) ui->SetLastHPLayer(false);
    HideHealthBar();
    SetBodyLive(false);
    if (const engine::GameObject* prefab = shootingParts.heroRagdollPrefab.get()) {
        ragDoll = engine::Object::Instantiate(prefab, transform()->position(), transform()->rotation());
        // The pose is copied before the hero's models are hidden, so the ragdoll takes over in the
        // stance he died in.
        if (ragDoll) fighters::CopyPose(transform(), ragDoll->transform(), true);
    }
    // Hides the first two children, the same two that Respawn shows again.
    for (int i = 0; i < 2 && i < transform()->childCount(); ++i)
        transform()->GetChild(i)->gameObject()->SetActive(false);
    // Pushed away from where the damage came from.
    if (engine::GameObject* torso = fighters::RagdollTorso(ragDoll.get()))
        StartCoroutine(fighters::PushRagdoll(torso, NormalizedOrZero(transform()->position() - damagePoint)));
    StartCoroutine(Respawn());
}

engine::Routine HeroController::Respawn() {
    co_await engine::WaitForSeconds{1};
    // Without a spawn point he comes back where he fell.
    engine::Vector3 p = transform()->position();
    if (const EnemyManager* roster = EnemyManager::Instance.get()) (void)roster->TryGetRandomSpawnPoint(p);
    // Zero if he comes back on the same spot; both camera flights then lose their 10 unit run.
    const engine::Vector3 u = NormalizedOrZero(p - transform()->position());
    // This 1 s flight ends before the 1.25 s of waiting below, and its last argument keeps the rig
    // from following until the second flight.
    if (CameraFollow* rig = CameraFollow::Instance.get())
        rig->MoveCameraToPoint(transform()->position() + u * 10, 1, engine::Ease::InCubic, engine::Vector3::zero(),
                               false);
    co_await engine::WaitForSeconds{0.5f};
    if (MainUI* ui = MainUI::Instance.get()) ui->Fade(1, 0, 0.25f);
    co_await engine::WaitForSeconds{0.75f};
    // The animator is reset here because the state field is written directly at the end, bypassing
    // SetStateAndAnim.
    if (engine::Animator* anim = _anim.get()) anim->SetInteger("state", 0);
    SetLayerWeight(kIdleDual, _revolverInHand ? 1.0f : 0.0f);
    transform()->setPosition(p);
    heroHealth = startHealth;
    if (HealthBarGr* bar = healthBar.get()) {
        bar->Show();
        bar->UpdateHealthBar(heroHealth, startHealth, 0);
    }
    if (ragDoll) engine::Object::Destroy(ragDoll.get());
    SetBodyLive(true);
    for (int i = 0; i < 2 && i < transform()->childCount(); ++i)
        transform()->GetChild(i)->gameObject()->SetActive(true);
    // Starts 10 units short of the new place and glides in the same direction as the first flight,
    // then resumes following.
    if (CameraFollow* rig = CameraFollow::Instance.get())
        rig->MoveCameraToPoint(p, 1, engine::Ease::OutCubic, p - u * 10, true);
    if (MainUI* ui = MainUI::Instance.get()) ui->Fade(0, 1, 0.35f);
    // With the 0.5 s fade this covers 4 s, of which 3.65 s remain once he can act.
    TurnOnShield(3.5f);
    co_await engine::WaitForSeconds{0.35f};
    _heroState = HeroState::idle;
    co_await engine::NextFrame{};
}

// A dead body is kinematic with its capsule off, so it neither moves under physics nor blocks
// anything with that collider. Both are restored together.
void HeroController::SetBodyLive(bool live) {
    if (engine::Rigidbody* rb = _rb.get()) rb->setIsKinematic(!live);
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->setEnabled(live);
}

void HeroController::HealthPowerUp(float healthFill) {
    (void)healthFill;  // the hero always heals to full
    if (const SuperPowerSpawner* spawner = SuperPowerSpawner::Instance.get())
        if (const engine::GameObject* vfx = spawner->HealthVFXPrefab())
            if (engine::GameObject* made = engine::Object::Instantiate(vfx, transform()->position(),
                                                                       engine::Quaternion::identity(), transform()))
                engine::Object::Destroy(made, 4);
    // Refills to the value SetHeroData worked out, which includes the difficulty's reduction.
    heroHealth = startHealth;
    if (HealthBarGr* bar = healthBar.get()) bar->UpdateHealthBar(heroHealth, startHealth, 0);
    // Full health is above the quarter mark, so the warning must go as well.
    if (MainUI* ui = MainUI::Instance.get()) ui->SetLastHPLayer(false);
}

void HeroController::HideHealthBar() {
    if (HealthBarGr* bar = healthBar.get()) bar->HideNow();
}

void HeroController::SetShieldColor(engine::Color color) {
    engine::Renderer* r = shieldRenderer.get();
    if (r == nullptr) return;
    engine::MaterialPropertyBlock block;
    // Reads the present block first, because FixedUpdate stores the scroll offset in it and a
    // fresh block would wipe that.
    r->GetPropertyBlock(block);
    block.SetColor("_Color", color);
    r->SetPropertyBlock(block);
}

engine::Color HeroController::ShieldColor() const {
    const engine::Renderer* r = shieldRenderer.get();
    if (r == nullptr) return kShieldOn;
    engine::MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    // Before a colour has been set, the fade starts from the full shield colour.
    return block.HasColor("_Color") ? block.GetColor("_Color") : kShieldOn;
}

void HeroController::TurnOnShield(float onTime) {
    isShieldOn = true;
    if (engine::GameObject* shield = shootingParts.shield.get()) shield->SetActive(true);
    SetShieldColor(kShieldOn);
    // A new shield (a respawn) takes over from a fade still running.
    if (_shieldFade) _shieldFade->Kill();
    // The tween's callbacks can run after the hero is gone, so they go through a reference that is
    // tested on each call.
    engine::Ref<HeroController> self(this);
    _shieldFade = engine::Tweens::To([self] { return self ? self->ShieldColor() : kShieldOn; },
                                     [self](engine::Color c) {
                                         if (self) self->SetShieldColor(c);
                                     },
                                     engine::Color{0, 0, 0, 1}, 0.5f)
                      ->SetDelay(onTime)
                      ->SetTarget(this)
                      ->OnComplete([self] {
                          if (!self) return;
                          // Protection and the visible shield end together, and only if the fade
                          // was not replaced by a newer one.
                          self->isShieldOn = false;
                          if (engine::GameObject* shield = self->shootingParts.shield.get()) shield->SetActive(false);
                      });
}

void HeroController::Bind(engine::ClassInfo<HeroController>& c) {
    c.Field("_revolverLeft", &HeroController::_revolverLeft);
    c.Field("_revolverRight", &HeroController::_revolverRight);
    c.Field("_heroSpawm", &HeroController::_heroSpawm);
    c.Field("_joystik", &HeroController::_joystik);
    c.Field("_anim", &HeroController::_anim);
    c.Field("_rb", &HeroController::_rb);
    c.Field("_speedHero", &HeroController::_speedHero);
    c.Field("runAndShoot", &HeroController::runAndShoot);
    c.Field("damage", &HeroController::damage);
    c.Field("bulletSpeed", &HeroController::bulletSpeed);
    c.Field("fireRate", &HeroController::fireRate);
    c.Field("_shootingTimePaused", &HeroController::_shootingTimePaused);
    c.Field("shootingParts", &HeroController::shootingParts);
    c.Field("zMoveMult", &HeroController::zMoveMult);
    c.Field("healthBar", &HeroController::healthBar);
    c.Field("targetCircle", &HeroController::targetCircle);
    c.Field("targetMarkerBeh", &HeroController::targetMarkerBeh);
    c.Field("bulletSpeedPowerUp", &HeroController::bulletSpeedPowerUp);
    c.Field("anglePowerUp", &HeroController::anglePowerUp);
    c.Field("damageMultiplyerPowerUp", &HeroController::damageMultiplyerPowerUp);
    c.Field("fireRatePowerUp", &HeroController::fireRatePowerUp);
    c.Field("bulletsNumberInOneShotPowerUp", &HeroController::bulletsNumberInOneShotPowerUp);
    c.Field("fireRateInOneShotPowerUp", &HeroController::fireRateInOneShotPowerUp);
    c.Field("powerUpCountText", &HeroController::powerUpCountText);
    c.Field("heroHealth", &HeroController::heroHealth);
    c.Field("shieldMatOffset", &HeroController::shieldMatOffset);
    c.Method("PlaySoundWalk", &HeroController::PlaySoundWalk);
    c.Method("SetPositionStart", &HeroController::SetPositionStart);
    // Start passes this same string to InvokeRepeating, so the two must be changed together.
    c.Method("GetAllEnemysInTrapezoid", &HeroController::GetAllEnemysInTrapezoid);
    c.Method("ShowHelper", &HeroController::ShowHelper);
}

}  // namespace Deathmatch
