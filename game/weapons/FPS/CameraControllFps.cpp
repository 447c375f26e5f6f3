/*
 * Runs first-person aiming and shooting from one finger. Update turns the drag into a target
 * rotation, eases the rig toward it and, through chechShot, starts the hands' animation. That
 * animation's events come back to shot, which spends ammo, resolves the hit and starts a reload
 * when the magazine is empty; reloadEnd makes firing possible again. The flags `_readyToAttack`,
 * `_pistolStartShoting`, `_isReloadAmo` and `_levelEnd` link these steps, and the level's end or a
 * revive resets them.
 */
#include "game/weapons/FPS/CameraControllFps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/campaign/DragLook.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/UI/MainUI.h"
#include "game/weapons/FPS/HandControllerBonus.h"
#include "game/weapons/Weapon/HitScanRule.h"

ENGINE_REGISTER_CLASS(CameraControllFps)

using engine::Input;

namespace {

constexpr int kInterfaceLayer = 5;
constexpr float kSmoothRate = 15;

engine::Vector2 TouchViewport(const engine::Camera* camera) {
    // Needs at least one touch; both callers test touchCount first.
    return DragLook::ToViewport(Input::GetTouch(0).position, camera);
}

}  // namespace

// Registered in Awake, while the lookups of other objects wait for Start.
void CameraControllFps::Awake() { EntitiesLocator::Instance()->cameraControllFps = this; }

void CameraControllFps::Start() {
    _camMain = GetComponent<engine::Camera>();
    _hc = EntitiesLocator::Instance()->heroController;
    _mainUI = EntitiesLocator::Instance()->mainUI;
    _gc = GameController::gameController;
    _handContr = GetComponent<HandControllerBonus>();
    _operator = engine::GameObject::Find("FPS_char");
    // The rig's starting angles; their x is handed to the clamp in Update as the reference for the
    // limits.
    if (engine::GameObject* rig = _operator.get()) _operatorEuler = rig->transform()->eulerAngles();
    _helper = engine::GameObject::Find("HELPER");
    _optionButton = engine::GameObject::Find("OPTIONS_Button");
    _smallCross = engine::GameObject::Find("CROSS_PISTOL");
    // Starts the target at the present rotation, so the view does not turn before the first drag.
    lerpOperator = Rig()->localRotation();
}

// Falls back to the camera's own transform, so callers can use the result without a null test.
engine::Transform* CameraControllFps::Rig() {
    engine::GameObject* rig = _operator.get();
    return rig != nullptr ? rig->transform() : transform();
}

void CameraControllFps::Show(engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

bool CameraControllFps::PointerOverInterface() const {
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    // A selected object on another layer does not block the finger by itself; the two tests below
    // still apply.
    if (selected != nullptr && selected->layer() == kInterfaceLayer) return true;
    if (_isGuiButton) return true;
    const MainUI* ui = _mainUI.get();
    return ui != nullptr && ui->getSettingEnable();
}

void CameraControllFps::Update() {
    const GameController* gc = _gc.get();
    // Returns before the smoothing too, so the view stands still during a pause.
    if ((gc != nullptr && gc->pause) || _busy) return;
    MainUI* ui = _mainUI.get();
    const bool fingerDown = Input::GetMouseButton(0);
    // Checked until the first accepted press: without a connection the press shows the notice and
    // the level does not start. Later presses skip this test.
    if (fingerDown && !_isFirstPricel && StaticSetting::internetDown()) {
        if (ui != nullptr) ui->showInternetOff();
        return;
    }
    engine::Transform* rig = Rig();
    const bool shopOpen = ui != nullptr && ui->ShopIsActive();
    if (!fingerDown || PointerOverInterface() || shopOpen || _levelEnd) {
        // `touch` is still true just on the first frame after a release or block, so the clean-up
        // below runs once per drag.
        if (touch) {
            const HeroController* hero = _hc.get();
            if (!_isReloadAmo && (hero == nullptr || !hero->HeroDead())) Show(_helper, true);
            // Clearing both flags prepares chechShot for the next press, which has to set
            // `_readyToAttack` again.
            _readyToAttack = false;
            _pistolStartShoting = false;
            if (HandControllerBonus* hands = _handContr.get()) hands->StopShoting();
        }
        touch = false;
    } else {
        if (!_isFirstPricel) FirstShoot();
        if (!touch) {
            // The drag is measured from the rig's rotation at the press, which may still be easing
            // toward an older target.
            cameraStartRot = rig->localEulerAngles();
            // A held mouse button without a touch point leaves `touch` false, so it neither aims
            // nor fires.
            if (Input::touchCount() > 0) {
                touchStartPosition = TouchViewport(_camMain.get());
                fingerId = Input::GetTouch(0).fingerId;
                touch = true;
                _readyToAttack = true;
                Show(_helper, false);
            }
        }
        if (touch) {
            if (Input::touchCount() > 0) {
                touchEndPosition = TouchViewport(_camMain.get());
                // Happens when the first finger lifts while a second stays down. Going on would
                // measure the drag between two different fingers and make the view jump; the next
                // frame starts a new drag instead.
                if (Input::GetTouch(0).fingerId != fingerId) {
                    touch = false;
                    return;  // another finger: the view keeps its last target
                }
            }
            // Computed from the whole drag since the press, not added up frame by frame, so
            // rounding and clamping do not build up in the target.
            lerpOperator =
                DragLook::DragTarget(cameraStartRot, touchStartPosition, touchEndPosition, cameraSpeed, _moveX, _moveY);
            const DragLook::Limits limits{_limitAngleXMinus, _limitAngleXPlus, _limitAngleYMinus, _limitAngleYPlus};
            lerpOperator = DragLook::Clamp(lerpOperator, _operatorEuler.x, limits);
            // Called on each frame of the drag, but `_pistolStartShoting` lets the soft check
            // through once; later frames get false.
            chechShot(false);
        }
    }
    // Reached without a finger as well, so the view finishes easing to its last target after a
    // release.
    DragLook::Smooth(*rig, lerpOperator, kSmoothRate, engine::Time::deltaTime());
}

// Runs at the first accepted press, before any shot. The flag set here keeps it from running again
// and also ends the connection check.
void CameraControllFps::FirstShoot() {
    _isFirstPricel = true;
    if (MainUI* ui = _mainUI.get()) {
        ui->HideAndShowAllElementOnStartLevel();
        if (engine::GameObject* hud = ui->shotWindows.get()) hud->SetActive(true);
        if (engine::GameObject* count = ui->PistolBullCount()) count->SetActive(true);
    }
    if (GameController* gc = _gc.get()) gc->SendEventLevelStart();
}

// The soft check starts firing once per press. A hard check skips that one test, so firing can be
// started again while the finger stays down; the reload, level end and shop tests hold for both.
// The result is true when firing was allowed, even if there are no hands to animate.
bool CameraControllFps::chechShot(bool hardCheck) {
    const MainUI* ui = _mainUI.get();
    if ((!hardCheck && _pistolStartShoting) || !_readyToAttack || _isReloadAmo || _levelEnd ||
        (ui != nullptr && ui->ShopIsActive()))
        return false;
    _pistolStartShoting = true;
    if (HandControllerBonus* hands = _handContr.get()) hands->startAnimShotMain();
    return true;
}

// Called by the hand's animation event, some time after chechShot allowed it, so reload and level
// end are tested again here.
void CameraControllFps::shot() {
    if (_isReloadAmo || _levelEnd) return;
    if (GameController* gc = _gc.get()) gc->AttamptEnemy();
    HeroController* hero = _hc.get();
    // Taken before the empty test further down, so the round that empties the magazine still hits
    // and then starts the reload.
    if (hero != nullptr) hero->minusAmo();
    HitScanShot s;
    const engine::Transform* eye = transform();
    s.origin = eye->position();
    s.direction = eye->forward();
    // The eye stands in for the gun position; the tracer seen from the muzzle is made apart from
    // this, in AnimControllerHand.
    s.gunPos = eye->position();
    s.damage = hero != nullptr ? hero->GetDamagePower() : 0;
    engine::Transform* parent = eye->parent();
    s.effectParent = parent != nullptr ? parent->parent() : nullptr;
    s.effectFacesNormal = true;
    s.hitsGrenades = true;
    s.marksRunningKills = true;
    HitScanRule::ResolveShot(s, _bulletEffect);
    if (hero != nullptr && hero->IsEmptyAmo()) {
        // Refuses the other hand's shot if its event is still on the way, and stays set until
        // reloadEnd or a revive.
        _isReloadAmo = true;
        if (HandControllerBonus* hands = _handContr.get()) {
            hands->StopShoting();
            hands->reload();
        }
        // Was false on entry, but the shot just resolved may have ended the level; the reload bar
        // then stays hidden.
        if (!_levelEnd)
            if (MainUI* ui = _mainUI.get()) ui->enableReloadBar();
    }
    if (SoundControll* sound = SoundControll::sound.get()) sound->playSound("sound/Hero_pistol/Revolver_shoot");
}

void CameraControllFps::reloadEnd() {
    _isReloadAmo = false;
    _readyToAttack = false;
    _pistolStartShoting = false;
    // Dropping the drag lets a finger that is still down begin a new one on the next Update, which
    // sets `_readyToAttack` and fires again without a fresh press.
    touch = false;
    // With a finger still down the helper stays hidden, as the new drag would hide it at once.
    if (!Input::GetMouseButton(0)) Show(_helper, true);
    if (HeroController* hero = _hc.get()) hero->reloadAmo();
    if (MainUI* ui = _mainUI.get()) ui->DisableBar();
}

void CameraControllFps::levelLose() {
    // From here Update takes its release branch and shots are refused, until levelResuraction
    // clears the flag.
    _levelEnd = true;
    Show(_helper, false);
    Show(_smallCross, false);
    if (MainUI* ui = _mainUI.get()) ui->LoseUI();
    if (HandControllerBonus* hands = _handContr.get()) hands->StopShoting();
}

void CameraControllFps::levelWin(int moneyLevel, int moneyHeadShot) {
    // Set before the other calls, so a shot event arriving from an animation still playing no
    // longer costs ammo or hits.
    _levelEnd = true;
    Show(_helper, false);
    Show(_smallCross, false);
    if (MainUI* ui = _mainUI.get()) ui->winUI(moneyLevel, moneyHeadShot);
    if (HandControllerBonus* hands = _handContr.get()) hands->StopShoting();
}

void CameraControllFps::levelResuraction() {
    _levelEnd = false;
    Show(_helper, true);
    Show(_smallCross, true);
    // A reload cut off by the end of the level may not report its end, and the flag left set would
    // refuse the shots after the revive. Ammo is not refilled here, unlike in reloadEnd.
    _isReloadAmo = false;
    _readyToAttack = false;
    _pistolStartShoting = false;
    // Nothing else takes the hands out of "dead" after a revive.
    if (HandControllerBonus* hands = _handContr.get()) hands->rezuraktion();
}

void CameraControllFps::Bind(engine::ClassInfo<CameraControllFps>& c) {
    c.Field("_camMain", &CameraControllFps::_camMain);
    c.Field("FovIn", &CameraControllFps::FovIn);
    c.Field("_readyToAttack", &CameraControllFps::_readyToAttack);
    c.Field("_busy", &CameraControllFps::_busy);
    c.Field("_startToShot", &CameraControllFps::_startToShot);
    c.Field("_isReloadAmo", &CameraControllFps::_isReloadAmo);
    c.Field("_isGuiButton", &CameraControllFps::_isGuiButton);
    c.Field("_isFirstPricel", &CameraControllFps::_isFirstPricel);
    c.Field("_levelEnd", &CameraControllFps::_levelEnd);
    c.Field("_pistolStartShoting", &CameraControllFps::_pistolStartShoting);
    c.Field("_startPosGun", &CameraControllFps::_startPosGun);
    c.Field("_endPosGun", &CameraControllFps::_endPosGun);
    c.Field("cameraSpeed", &CameraControllFps::cameraSpeed);
    c.Field("_limitAngleXPlus", &CameraControllFps::_limitAngleXPlus);
    c.Field("_limitAngleXMinus", &CameraControllFps::_limitAngleXMinus);
    c.Field("_limitAngleYPlus", &CameraControllFps::_limitAngleYPlus);
    c.Field("_limitAngleYMinus", &CameraControllFps::_limitAngleYMinus);
    c.Field("_moveX", &CameraControllFps::_moveX);
    c.Field("_moveY", &CameraControllFps::_moveY);
    c.Field("_operatorEuler", &CameraControllFps::_operatorEuler);
    c.Field("_hc", &CameraControllFps::_hc);
    c.Field("_handContr", &CameraControllFps::_handContr);
    c.Field("_gc", &CameraControllFps::_gc);
    c.Field("_mainUI", &CameraControllFps::_mainUI);
    c.Field("_operator", &CameraControllFps::_operator);
    c.Field("_helper", &CameraControllFps::_helper);
    c.Field("_optionButton", &CameraControllFps::_optionButton);
    c.Field("_smallCross", &CameraControllFps::_smallCross);
    c.Field("touchStartPosition", &CameraControllFps::touchStartPosition);
    c.Field("touchEndPosition", &CameraControllFps::touchEndPosition);
    c.Field("touch", &CameraControllFps::touch);
    c.Field("cameraStartRot", &CameraControllFps::cameraStartRot);
    c.Field("lerpOperator", &CameraControllFps::lerpOperator);
    c.Field("fingerId", &CameraControllFps::fingerId);
    c.Field("_bulletEffect", &CameraControllFps::_bulletEffect);
    // levelWin, which takes two arguments, is not among the methods registered by name.
    c.Method("shot", &CameraControllFps::shot);
    c.Method("reloadEnd", &CameraControllFps::reloadEnd);
    c.Method("levelLose", &CameraControllFps::levelLose);
    c.Method("levelResuraction", &CameraControllFps::levelResuraction);
    c.Method("isButtonCancelEnter", &CameraControllFps::isButtonCancelEnter);
    c.Method("isButtonCancelExit", &CameraControllFps::isButtonCancelExit);
}
