// The campaign autopilot: plays the program as a player does, by touches alone, and writes what it
// touched as a scripted input file. It runs the program's own Runner on the options of
//   sniper --headless --platform tests/data/local-hosts.json --remote-config death_match_on=true
// (so the file replays to the same game there), from whatever the data folder holds: a fresh folder
// (the first-start steps, then level 1) or a save seeded with `sniper-save load` (that level on).
// It reads the world only to choose where to touch: the next counted enemy's head seen from the
// camera, and the rectangles of the buttons a player presses (consent, tutorials, popups' close,
// bonus OK, the plain claim, the upgrade, restart). It never opens the developer tools.
//
//   walk_pilot DATA_DIR OUT.input LAST_LEVEL [--log FILE] [--max-seconds S]
//
// stops after claiming LAST_LEVEL's win. The log has a line per level (game time, shots, kills,
// hero deaths, money) and the state hash each second, which a replay of OUT in the program matches.
// PILOT_CHALLENGES=1 takes the challenge popups' offer instead of closing it (the curve-bullet
// missions are steered; the arena and the deathmatch are not played yet). PILOT_DEBUG=1 adds the
// aim and the rifle's state to each second's line; PILOT_DUMP_AT=S lists the buttons shown at S.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Runner.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateHash.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/SlowmoBulletFlyController.h"
#include "game/weapons/Weapon/CannonWeapon.h"
#include "game/weapons/Weapon/GatlingWeapon.h"
#include "game/weapons/Weapon/PistolsWeapon.h"

namespace {

using Types = GameController::GameTypes;
constexpr float kW = 540, kH = 960;
constexpr double kDeg = 57.29578;

// The buttons a player presses, first match first: the consent, the shop tutorial's guided taps,
// the popups' close (the challenge modes are left for later), the bonus level's OK, the plain
// claim, the upgrade window (see Buttons), the restarts, the league's claim.
const char* const kButtons[] = {
    "GDPRWindow(Clone)/Panel/AcceptButton",
    // the bundle window over the win window: free in the daily reward's mode, else declined (its
    // claim needs an ad)
    "FILLBOX_window_new(Clone)/Claim/FREE_Btn",
    "FILLBOX_window_new(Clone)/Cancel_Btn",
    "FOOTER_BTN(Clone)/TutorShop/Button_1(Clone)",
    "FOOTER_BTN(Clone)/CharUpgradeTutor/Slot_iventory_1(Clone)/Open/Button_money",
    "SHOP(Clone)/Popup/Perk_popup/Button_free",
    "FOOTER_BTN(Clone)/TutorHelper",
    "DAYLY_REW_Canvas(Clone)/DailyReward/CLOSE_Button",
    "DAYLY_REW_Canvas(Clone)/DailyReward/CLAIM_Button",  // the day's free reward, when no close is offered
    "Canvas/CHALANGE_POPUP(Clone)/Body/Later",           // PILOT_CHALLENGES=1: its try-now (see Buttons)
    "Canvas/BonusLevelMainPopup(Clone)/Body/OK_Button",
    "Canvas/Rate_window_new(Clone)/Body/CLOSE_Btn",
    "Rate_window_new(Clone)/Body/CLOSE_Btn",
    "Canvas/WIN_window/Down_X/Free/CLAIM_Button",
    "Canvas/WIN_window/Down_X/Multi/NoAds_Button",
    "Canvas/UPDATE_window/NOT_MONEY_window/CLOSE_Button",
    "Canvas/UPDATE_window/Tutor_damage/UP_Button(Clone)",
    "Canvas/LOSE_window/RESTART_Button",
    "Canvas/LOSE_WINDOWS_FREADLY(Clone)/RESTART_Button",
    "Canvas/LOSE_WINDOWS_ESCAPE(Clone)/RESTART_Button",
    "Canvas/LeaderboardCanvasPrefab(Clone)/LeaderboardPopUp/Body/Claim",
};
constexpr const char* kChallengeTry = "Canvas/CHALANGE_POPUP(Clone)/Body/TryNow";
constexpr const char* kUpgradeWindow = "Canvas/UPDATE_window";
constexpr const char* kUpgradeBuy = "Canvas/UPDATE_window/UPDATE_damage/UP_Button";
constexpr const char* kUpgradePrice = "Canvas/UPDATE_window/UPDATE_damage/UP_Button/MONEY_Text";
constexpr const char* kUpgradeClose = "Canvas/UPDATE_window/CLOSE_Button";

// The centre of an element a player sees: active, on a screen-space canvas (as of the last layout:
// the pilot must not lay the canvases out itself, the replay would not).
std::optional<engine::Vector2> Shown(const char* path) {
    engine::GameObject* go = engine::GameObject::FindByPath(path);
    if (go == nullptr || !go->activeInHierarchy()) return std::nullopt;
    const auto* rt = dynamic_cast<const engine::RectTransform*>(go->transform());
    if (rt == nullptr || rt->canvas() == nullptr || !rt->canvas()->isScreenSpace()) return std::nullopt;
    const engine::Vector2 at = engine::RectTransformUtility::ScreenCenter(*rt);
    if (at.x < 0 || at.y < 0 || at.x > kW || at.y > kH) return std::nullopt;
    return at;
}

struct Aim {
    float ex = 0, ey = 0, tol = 0;  // degrees off the camera's forward; the head's angular radius
};

// Where on a person the pilot aims: the head's collider (else the highest one) for the rifle, the
// gatling and the first-person revolvers; the upper chest for the dual revolvers' spread, the body's
// middle for the cannon's blast.
engine::Vector3 AimPoint(Human& h, Types type) {
    if (type == Types::Pistol) return h.transform()->position() + engine::Vector3{0, 1.3f, 0};
    if (type == Types::Cannon) return h.transform()->position() + engine::Vector3{0, 1.15f, 0};
    engine::Vector3 at = h.transform()->position() + engine::Vector3{0, 1.6f, 0};
    float best = -1e9f;
    for (auto* c : h.gameObject()->GetComponentsInChildren<engine::Collider>(false)) {
        if (!c->enabled() || c->isTrigger()) continue;
        const auto b = c->bounds();
        const float score = c->gameObject()->name() == "head" ? 1e6f : b.center.y;
        if (score > best) best = score, at = b.center;
    }
    return at;
}

Aim AimAt(const engine::Camera& cam, engine::Vector3 at) {
    const engine::Vector3 d = at - cam.transform()->position();
    const auto l = cam.transform()->InverseTransformDirection(d);
    Aim a;
    a.ex = static_cast<float>(std::atan2(l.x, l.z) * kDeg);
    a.ey = static_cast<float>(std::atan2(l.y, std::hypot(l.x, l.z)) * kDeg);
    a.tol = static_cast<float>(std::atan2(0.07, std::max(1.0f, d.magnitude())) * kDeg);
    return a;
}

float Fold(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    return degrees > 180 ? degrees - 360 : degrees < -180 ? degrees + 360 : degrees;
}

// Whom a shot must spare: civilians among the people (a hostage) and the allies.
bool Spared(const Human& h) { return h.humanBanditType == Human::HumanBanditType::civil || h.ItIsGoodMan(); }

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Whether the rifle's ray reaches `target` now with no wall, civilian or ally in front.
bool LineClear(CameraControll& rig, Human* target) {
    for (const engine::RaycastHit& hit : rig.ShotRay()) {
        engine::GameObject* o = hit.gameObject();
        if (o == nullptr) continue;
        const std::string name = o->name(), tag = o->tag();
        if (name == "collider" || Contains(name, "killBox") || Contains(name, "saveArea") ||
            Contains(name, "Escape_Zone") || Contains(name, "Riffle") || Contains(name, "Revolver") ||
            (Contains(name, "Hat") && tag != "human") || Contains(name, "Super_headshot"))
            continue;
        if (tag == "human") {
            if (o->GetComponentInParent<CivilHumans>(true) != nullptr) return false;
            Human* h = o->GetComponentInParent<Human>(true);
            if (h == target) return true;
            if (h != nullptr && Spared(*h)) return false;
            continue;
        }
        if (tag == "explosiv" || tag == "traps" || Contains(name, "Hat_Mesh") || Contains(name, "hat_mesh")) continue;
        if (std::getenv("PILOT_DEBUG"))
            std::fprintf(stderr, "blocked by %s (%s) at %.1f\n", name.c_str(), tag.c_str(), hit.distance);
        return false;
    }
    return false;
}

struct LevelFigures {
    int level = 0;
    long startFrame = -1, winFrame = -1;
    int shots = 0, kills = 0, deaths = 0, money = 0;
};

class Pilot {
public:
    Pilot(sniper::Runner& runner, int last, std::FILE* log) : runner_(runner), last_(last), log_(log) {}

    // Plays until LAST_LEVEL's win is claimed (plus a few seconds for the next scene), or `maxFrames`.
    bool Play(long maxFrames) {
        for (frame_ = 0; frame_ < maxFrames; ++frame_) {
            if (claimedLast_ >= 0 && frame_ > claimedLast_ + 180) return true;
            Decide();
            runner_.Step(frame_);
            Watch();
        }
        return false;
    }
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }

private:
    void Emit(const char* what, float x, float y) {
        x = std::round(x * 10) / 10, y = std::round(y * 10) / 10;
        char buf[128];
        std::snprintf(buf, sizeof buf, "%.4f touch 0 %s %.1f %.1f", (static_cast<double>(frame_) + 0.5) / 60.0, what, x,
                      y);
        lines_.emplace_back(buf);
        engine::ScriptedInput::Event e;
        e.time = (static_cast<double>(frame_) + 0.5) / 60.0;
        e.kind = engine::ScriptedInput::Kind::Touch;
        e.finger = 0;
        e.fingerEvent = what[0] == 'd'   ? engine::Input::FingerEvent::Down
                        : what[0] == 'u' ? engine::Input::FingerEvent::Up
                                         : engine::Input::FingerEvent::Move;
        e.position = {x, y};
        runner_.script().Add(e);
        fx_ = x, fy_ = y;
    }
    void Comment(const std::string& text) { lines_.push_back("# " + text); }
    void Lift() {
        if (down_) Emit("up", fx_, fy_);
        down_ = false;
    }

    // A button up for a while (windows slide in) is tapped: down now, up next frame.
    bool Buttons() {
        if (tapUp_) {
            Emit("up", fx_, fy_);
            tapUp_ = false;
            cooldown_ = 30;
            return true;
        }
        std::optional<engine::Vector2> at;
        const char* path = nullptr;
        // The challenge modes are met on a later walk; PILOT_CHALLENGES=1 takes the popup's offer.
        static const bool challenges = std::getenv("PILOT_CHALLENGES") != nullptr;
        if (challenges && (at = Shown(kChallengeTry))) path = kChallengeTry;
        if (path == nullptr)
            for (const char* p : kButtons)
                if ((at = Shown(p))) {
                    path = p;
                    break;
                }
        if (!path && Shown(kUpgradeWindow)) {
            // The window's offered upgrade once, when the money suffices (else its own window says so
            // and is closed), then the window's close.
            if (!upgradeTried_ && Affordable() && (at = Shown(kUpgradeBuy)))
                path = kUpgradeBuy;
            else if ((at = Shown(kUpgradeClose)))
                path = kUpgradeClose;
        }
        if (!path) {
            seen_.clear();
            if (!Shown(kUpgradeWindow)) upgradeTried_ = false;
            return false;
        }
        if (seen_ != path) seen_ = path, seenFor_ = 0;
        Lift();
        if (++seenFor_ < 40 || cooldown_ > 0) return true;
        Comment(path);
        const std::string p = path;
        if (Contains(p, "RESTART")) ++figures_.deaths;
        if (p == kUpgradeBuy) upgradeTried_ = true;
        if (Contains(p, "WIN_window") && figures_.level == last_ && claimedLast_ < 0) claimedLast_ = frame_;
        Emit("down", at->x, at->y);
        tapUp_ = true;
        seenFor_ = 0;
        return true;
    }

    // The damage upgrade's price as its button shows it, against the money the lobby shows.
    static bool Affordable() {
        engine::GameObject* label = engine::GameObject::FindByPath(kUpgradePrice);
        auto* text = label != nullptr ? label->GetComponent<engine::Text>() : nullptr;
        GameController* gc = GameController::gameController.get();
        if (text == nullptr || gc == nullptr) return false;
        std::string digits;
        for (char c : text->text)
            if (c >= '0' && c <= '9') digits += c;
        return !digits.empty() && digits.size() < 9 && gc->Money() >= std::stoi(digits);
    }

    Human* NextTarget(GameController& gc, const engine::Camera& cam, Aim& aim) {
        Human* best = nullptr;
        float bestA = 1e9f;
        for (const auto& ref : gc.AllEnemy()) {
            Human* h = ref.get();
            if (h == nullptr || h->IsDead() || !h->gameObject()->activeInHierarchy() || h->TargetInEscape() ||
                Spared(*h))
                continue;
            const Aim a = AimAt(cam, AimPoint(*h, gc.gameType));
            // The one on the aim stays the choice while he lives: switching makes the pilot dither.
            // One the aim could not reach for a while is left for the others first.
            const bool givenUp = std::find(givenUp_.begin(), givenUp_.end(), h) != givenUp_.end();
            const float score =
                std::hypot(a.ex, a.ey) - (h == current_.get() ? 3.0f : 0.0f) + (givenUp ? 1000.0f : 0.0f);
            if (score < bestA) bestA = score, best = h, aim = a;
        }
        if (best != current_.get()) chasing_ = frame_;
        current_ = best;
        if (best != nullptr && frame_ - chasing_ > 480) {
            givenUp_.push_back(best);
            if (givenUp_.size() > 3) givenUp_.erase(givenUp_.begin());
            chasing_ = frame_;
        }
        return best;
    }

    // The curve bullet: a tap on the shoot area launches it; from the end of its launch clip a held
    // finger turns it by each frame's drag (degrees per screen dragged) toward the next head.
    void Steer(Human& target) {
        auto* fly = engine::Object::FindObjectOfType<SlowmoBulletFlyController>();
        engine::GameObject* bullet = fly != nullptr ? fly->bullet.get() : nullptr;
        if (fly == nullptr || !fly->IsStarted()) {
            Lift();
            Emit("down", 270, 480);
            down_ = true;
            Lift();
            wait_ = 60;
            return;
        }
        if (!fly->IsEndAnim() || bullet == nullptr || !bullet->activeInHierarchy()) return;
        const engine::Vector3 d = AimPoint(target, Types::SlowBullet) - bullet->transform()->position();
        const auto l = bullet->transform()->InverseTransformDirection(d);
        const auto ex = static_cast<float>(std::atan2(l.x, l.z) * kDeg);
        const auto ey = static_cast<float>(std::atan2(l.y, std::hypot(l.x, l.z)) * kDeg);
        if (!down_) {
            Emit("down", 270, 480);
            down_ = true;
            return;
        }
        if (std::getenv("PILOT_DEBUG") && frame_ % 30 == 0)
            std::fprintf(stderr, "steer %s err (%.2f, %.2f) dist %.1f finger (%.0f, %.0f)\n",
                         target.gameObject()->name().c_str(), ex, ey, d.magnitude(), fx_, fy_);
        const float gain = 0.3f;
        const float nx = fx_ + gain * ex / fly->_rotationSensX * kW, ny = fy_ + gain * ey / fly->_rotationSensY * kH;
        if (nx < 2 || nx > kW - 2 || ny < 2 || ny > kH - 2) {
            // Out of room: lift and hold again from the middle (the turn so far stays).
            Lift();
            return;
        }
        Emit("move", nx, ny);
    }

    void Fight(GameController& gc) {
        engine::Camera* cam = engine::Camera::main();
        if (cam == nullptr) return;
        Aim aim;
        Human* target = NextTarget(gc, *cam, aim);
        lastAim_ = aim;
        auto* rig = engine::Object::FindObjectOfType<CameraControll>();
        const Types type = gc.gameType;
        if (wait_ > 0) {
            --wait_;
            return;
        }
        if (target == nullptr) {
            Lift();
            return;
        }
        if (type == Types::SlowBullet) {
            Steer(*target);
            return;
        }
        // An empty magazine: no press until the reload has run (the level refuses it anyway).
        HeroController* hero = EntitiesLocator::Instance()->heroController.get();
        if (type == Types::Sniper && rig != nullptr && (rig->IsReloadAmo() || (hero && hero->IsEmptyAmo()))) {
            Lift();
            return;
        }
        // After a shot the rifle goes all the way down before the next press: the walk keeps the
        // calm rhythm its recorded touches were made with.
        if (!down_ && type == Types::Sniper && rig != nullptr && figures_.shots > 0 &&
            (rig->OperState() != StateOperType::idle || !rig->FovOut() || rig->Busy()))
            return;
        if (!down_) {
            // Press where the drag has room toward the aim; the lobby's first press on the shoot area.
            float x = aim.ex > 1 ? 120.0f : aim.ex < -1 ? 420.0f : 270.0f;
            float y = aim.ey > 1 ? 300.0f : aim.ey < -1 ? 700.0f : 480.0f;
            if (type == Types::Bonus) x = aim.ex < -2 ? 535.0f : aim.ex > 2 ? 5.0f : 270.0f;
            // The rifle's drag turns the view at the screen's sides: a press in the middle.
            if (type == Types::Sniper) x = 270, y = aim.ey > 2 ? 150.0f : aim.ey < -2 ? 850.0f : 400.0f;
            Emit("down", x, y);
            down_ = true;
            settled_ = 0;
            pressedAt_ = frame_;
            return;
        }
        // A press the level did not take (its lobby not ready yet): lift and press again.
        if (type == Types::Sniper && rig != nullptr && rig->OperState() == StateOperType::idle &&
            frame_ > pressedAt_ + 20) {
            Lift();
            wait_ = 30;
            return;
        }
        // The drag sets the rig's aim target (degrees per screen dragged): the rifle's rig is steered on
        // what its target still lacks once the turn under way ends; the other rigs on a fraction of
        // what the camera lacks now.
        float gain = 0.12f, dx = aim.ex, dy = aim.ey, speed = 5;
        if (type == Types::Sniper && rig != nullptr && rig->_operator.get() != nullptr) {
            const engine::Vector3 now = rig->_operator.get()->transform()->localEulerAngles();
            const engine::Vector3 to = rig->lerpOperator.eulerAngles();
            dx -= Fold(to.y - now.y);
            dy += Fold(to.x - now.x);
            gain = 0.6f;
            speed = rig->cameraSpeed;
        }
        const float nx = fx_ + gain * dx * kW / speed, ny = fy_ + gain * dy * kH / speed;
        if (type != Types::Sniper && ((type == Types::Bonus && (nx < 1 || nx > kW - 1)) || ny < 1 || ny > kH - 1)) {
            // Out of room: lift and press again (the rifle's drag stays at the edge instead: a
            // release there would fire).
            {
                Lift();
                wait_ = 1;
                return;
            }
        }
        // A screen's height of drag turns the rifle only a few degrees: at the top or bottom with the
        // aim still short, lift (before the scope is in: no shot) and drag again from the other side.
        if (type == Types::Sniper && rig != nullptr && (ny > kH - 2 || ny < 2) && std::fabs(aim.ey) > 2 * aim.tol &&
            (fy_ >= kH - 3 || fy_ <= 3)) {
            if (rig->ReadyToAttack()) ++figures_.shots;
            Lift();
            wait_ = 5;
            return;
        }
        Emit("move", std::clamp(nx, 2.0f, kW - 2), std::clamp(ny, 2.0f, kH - 2));
        const float off = std::hypot(aim.ex, aim.ey);
        settled_ = off < std::max(aim.tol, 0.05f) ? settled_ + 1 : 0;
        if (type == Types::Sniper) {
            // The release fires once the scope is in and the last shot's recoil is over.
            const bool ready = rig != nullptr && rig->ReadyToAttack() && !rig->goToPlayStarted && !rig->Busy() &&
                               rig->OperState() == StateOperType::aiming && settled_ >= 3;
            const bool clear = ready && LineClear(*rig, target);
            blocked_ = ready && !clear ? blocked_ + 1 : 0;
            if (clear) {
                Comment("shot");
                chasing_ = frame_;
                Lift();
                ++figures_.shots;
                wait_ = 3;
            } else if (blocked_ > 45) {
                // On him but behind cover: the exposed hero takes fire. The others first; the
                // release drops to cover (its shot goes into the cover).
                givenUp_.push_back(target);
                if (givenUp_.size() > 3) givenUp_.erase(givenUp_.begin());
                Comment("behind cover");
                Lift();
                ++figures_.shots;
                blocked_ = 0;
                wait_ = 20;
            }
        } else if (type == Types::Cannon) {
            if (settled_ >= 8)
                if (auto* c = engine::Object::FindObjectOfType<CannonWeapon>();
                    c != nullptr && c->gunState == IWeapon::GunStates::Fire) {
                    Lift();
                    wait_ = 50;
                }
        } else if (auto* w = engine::Object::FindObjectOfType<PistolsWeapon>()) {
            // The revolvers after a reload: a new press.
            if (w->gunState == IWeapon::GunStates::Idle && frame_ > pressedAt_ + 60) {
                Lift();
                wait_ = 2;
            }
        }
    }

    void Decide() {
        if (cooldown_ > 0) --cooldown_;
        if (Buttons()) return;
        GameController* gc = GameController::gameController.get();
        HeroController* hero = EntitiesLocator::Instance()->heroController.get();
        const bool playing = gc != nullptr && gc->gameObject() != nullptr && gc->gameObject()->activeInHierarchy() &&
                             !gc->LevelWIN() && !gc->pause && !gc->PopupWindowsBonusLevelIsOpen() && hero != nullptr &&
                             !hero->HeroDead() && frame_ > figures_.startFrame + 45 && cooldown_ == 0;
        if (!playing) {
            Lift();
            return;
        }
        Fight(*gc);
    }

    // What the frame did: the level's figures, the hash each second.
    void Watch() {
        GameController* gc = GameController::gameController.get();
        const bool live = gc != nullptr && gc->gameObject() != nullptr;
        // A level's figures from its scene's controller on (the level number grows at the win).
        if (live && gc != watched_) {
            watched_ = gc;
            const int deaths = figures_.level == gc->CurrLevel() ? figures_.deaths : 0;  // a restart
            figures_ = {};
            figures_.deaths = deaths;
            figures_.level = gc->CurrLevel();
            figures_.startFrame = frame_;
            upgradeTried_ = false;
        }
        // The mounted weapons and the revolvers fire by themselves while held: a shot is a new
        // last-fire time on the weapon.
        float fired = -1;
        if (auto* w = engine::Object::FindObjectOfType<GatlingWeapon>()) fired = w->lastFireTime;
        if (auto* w = engine::Object::FindObjectOfType<CannonWeapon>()) fired = w->lastFireTime;
        if (auto* w = engine::Object::FindObjectOfType<PistolsWeapon>()) fired = w->lastFireTime;
        if (fired > 0 && fired != lastFired_ && figures_.winFrame < 0) ++figures_.shots;
        lastFired_ = fired;
        if (live && gc->LevelWIN() && figures_.winFrame < 0) {
            figures_.winFrame = frame_;
            figures_.kills = gc->CountKillEnemy();
            figures_.money = gc->Money();
            std::fprintf(log_, "level %d win: time %.1f s shots %d kills %d deaths %d money %d\n", figures_.level,
                         static_cast<double>(figures_.winFrame - figures_.startFrame) / 60.0, figures_.shots,
                         figures_.kills, figures_.deaths, figures_.money);
            std::fflush(log_);
        }
        if ((frame_ + 1) % 60 == 0) {
            std::fprintf(log_, "t=%ld level=%d hash=%016llx", (frame_ + 1) / 60, figures_.level,
                         static_cast<unsigned long long>(engine::StateHash()));
            if (std::getenv("PILOT_DEBUG")) {
                auto* rig = engine::Object::FindObjectOfType<CameraControll>();
                std::fprintf(log_, " down=%d f=(%.0f,%.0f) aim=(%.2f,%.2f/%.2f) target=%s ready=%d reload=%d seen=%s",
                             down_, fx_, fy_, lastAim_.ex, lastAim_.ey, lastAim_.tol,
                             current_.get() ? current_.get()->gameObject()->name().c_str() : "-",
                             rig ? rig->ReadyToAttack() : -1, rig ? rig->IsReloadAmo() : -1, seen_.c_str());
                if (current_.get()) {
                    const engine::Vector3 at = current_.get()->transform()->position();
                    std::fprintf(log_, " at=(%.2f,%.2f,%.2f)", at.x, at.y, at.z);
                }
                HeroController* hero = EntitiesLocator::Instance()->heroController.get();
                if (rig)
                    std::fprintf(log_, " oper=%d play=%d busy=%d ammo=%d", static_cast<int>(rig->OperState()),
                                 rig->goToPlayStarted, rig->Busy(), hero ? hero->_countAmo : -1);
                if (hero)
                    std::fprintf(log_, " hp=%d fov=%d end=%d", hero->CurrHP(), rig ? rig->FovOut() : -1,
                                 rig ? rig->LevelEnd() : -1);
                if (hero && hero->_an)
                    std::fprintf(log_, " anim=%s/%.2f enabled=%d",
                                 hero->_an->GetCurrentAnimatorStateInfo(0).name.c_str(),
                                 hero->_an->GetCurrentAnimatorStateInfo(0).normalizedTime, hero->_an->enabled());
            }
            std::fprintf(log_, "\n");
            // Every button a player sees, with its path: what to add when the pilot stands still.
            if (const char* at = std::getenv("PILOT_DUMP_AT"); at && (frame_ + 1) / 60 == std::atol(at))
                for (engine::Button* b : engine::Object::FindObjectsOfType<engine::Button>()) {
                    std::string path;
                    for (engine::Transform* t = b->transform(); t != nullptr; t = t->parent())
                        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
                    std::fprintf(log_, "  button %s shown=%d\n", path.c_str(), Shown(path.c_str()).has_value());
                }
        }
    }

    sniper::Runner& runner_;
    int last_;
    std::FILE* log_;
    long frame_ = 0, claimedLast_ = -1, pressedAt_ = 0;
    std::vector<std::string> lines_;
    bool down_ = false, tapUp_ = false, upgradeTried_ = false;
    float fx_ = 270, fy_ = 480;
    int cooldown_ = 0, wait_ = 0, settled_ = 0, seenFor_ = 0;
    std::string seen_;
    engine::Ref<Human> current_;
    std::vector<Human*> givenUp_;  // compared only, never followed
    long chasing_ = 0;
    float lastFired_ = -1;
    int blocked_ = 0;
    GameController* watched_ = nullptr;
    Aim lastAim_;
    LevelFigures figures_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: walk_pilot DATA_DIR OUT.input LAST_LEVEL [--log FILE] [--max-seconds S]\n");
        return 2;
    }
    const std::string dataDir = argv[1], out = argv[2];
    const int last = std::atoi(argv[3]);
    std::string logFile;
    double maxSeconds = 3600;
    for (int i = 4; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--log") logFile = argv[i + 1];
        if (std::string(argv[i]) == "--max-seconds") maxSeconds = std::atof(argv[i + 1]);
    }
    // Exactly the walk run's command line, less its input and length.
    const std::string platform = SNIPER_SOURCE_DIR "/tests/data/local-hosts.json";
    std::vector<std::string> args = {"sniper",          "--headless",          "--platform", platform,
                                     "--remote-config", "death_match_on=true", "--data-dir", dataDir};
    std::vector<char*> cargs;
    cargs.reserve(args.size());
    for (auto& a : args) cargs.push_back(a.data());
    sniper::RunOptions options;
    std::string error;
    if (sniper::ParseRunOptions(static_cast<int>(cargs.size()), cargs.data(), options, error) !=
        sniper::ParseResult::Run) {
        std::fprintf(stderr, "walk_pilot: %s\n", error.c_str());
        return 2;
    }
    sniper::Runner runner;
    if (auto started = runner.Start(options); !started) {
        std::fprintf(stderr, "walk_pilot: %s\n", started.message().c_str());
        return 1;
    }
    std::FILE* log = logFile.empty() ? stdout : std::fopen(logFile.c_str(), "w");
    Pilot pilot(runner, last, log);
    const bool done = pilot.Play(std::lround(maxSeconds * 60));
    std::ofstream file(out);
    file << "# Recorded by tests/pilot/WalkPilot.cpp (scripts/record-walk): a fresh start, then the campaign\n";
    file << "# played by touches to level " << last << "'s claim\n";
    for (const auto& l : pilot.lines()) file << l << "\n";
    std::fprintf(log, "%s\n", runner.Finish().c_str());
    if (log != stdout) std::fclose(log);
    if (!done) std::fprintf(stderr, "walk_pilot: level %d was not won and claimed in %.0f s\n", last, maxSeconds);
    return done ? 0 : 1;
}
