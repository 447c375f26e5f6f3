/*
 * Drives the two hand animators through the "shoting" flag and the "reload" and "dead" triggers.
 * Each hand has its own start call, while stopping, reloading and dying act on both.
 * chechShotAgeen asks the camera component on the same object whether firing may go on, and clears
 * both flags if not. The hands are looked up in Start, and every call skips a hand that was not
 * found.
 */
#include "game/weapons/FPS/HandControllerBonus.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/weapons/FPS/CameraControllFps.h"

ENGINE_REGISTER_CLASS(HandControllerBonus)

namespace {

// A missing root, a missing child and a child without an Animator all give null, so callers have
// one case to test.
engine::Animator* HandUnder(engine::Transform* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    engine::Transform* hand = root->Find(name);
    return hand != nullptr ? hand->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void HandControllerBonus::Start() {
    _camContr = GetComponent<CameraControllFps>();
    FindHands();
}

void HandControllerBonus::FindHands() {
    engine::Transform* parent = transform()->parent();
    // The hands hang under the grandparent. If the parent is the topmost object it serves as the
    // root, and with no parent at all both lookups give null.
    engine::Transform* root = parent != nullptr ? parent->parent() : nullptr;
    if (root == nullptr) root = parent;
    // Only an empty reference is filled, so a hand that is already set is kept.
    if (!_leftHand) _leftHand = HandUnder(root, "L_hand");
    if (!_rightHand) _rightHand = HandUnder(root, "R_hand");
}

void HandControllerBonus::startAnimShotMain() {
    if (_rightHand) _rightHand->SetBool("shoting", true);
}

void HandControllerBonus::startAnimShotLeft() {
    if (_leftHand) _leftHand->SetBool("shoting", true);
}

void HandControllerBonus::StopShoting() {
    if (_rightHand) _rightHand->SetBool("shoting", false);
    if (_leftHand) _leftHand->SetBool("shoting", false);
}

void HandControllerBonus::chechShotAgeen() {
    CameraControllFps* cam = _camContr.get();
    // A missing camera counts as a refusal, so the hands cannot go on firing without one.
    if (cam == nullptr || !cam->chechShot(true)) StopShoting();
}

void HandControllerBonus::reload() {
    if (_rightHand) _rightHand->SetTrigger("reload");
    if (_leftHand) _leftHand->SetTrigger("reload");
}

void HandControllerBonus::dead() {
    if (_rightHand) _rightHand->SetTrigger("dead");
    if (_leftHand) _leftHand->SetTrigger("dead");
}

void HandControllerBonus::rezuraktion() {
    StopShoting();
    for (engine::Animator* hand : {_rightHand.get(), _leftHand.get()}) {
        if (hand == nullptr) continue;
        // A "dead" trigger that no transition has used yet would stay set and could pull the hand
        // out of idle again.
        hand->ResetTrigger("dead");
        hand->Play("Hand_Idle");
    }
}

void HandControllerBonus::Bind(engine::ClassInfo<HandControllerBonus>& c) {
    c.Field("_leftHand", &HandControllerBonus::_leftHand);
    c.Field("_rightHand", &HandControllerBonus::_rightHand);
    c.Field("_camContr", &HandControllerBonus::_camContr);
    c.Method("startAnimShotMain", &HandControllerBonus::startAnimShotMain);
    c.Method("startAnimShotLeft", &HandControllerBonus::startAnimShotLeft);
    c.Method("StopShoting", &HandControllerBonus::StopShoting);
    c.Method("chechShotAgeen", &HandControllerBonus::chechShotAgeen);
    c.Method("reload", &HandControllerBonus::reload);
    c.Method("dead", &HandControllerBonus::dead);
    c.Method("rezuraktion", &HandControllerBonus::rezuraktion);
}
