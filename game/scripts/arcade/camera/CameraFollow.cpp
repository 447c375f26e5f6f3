/*
 * Moves the camera's own transform in one of two ways and drives the quest marker. On a physics
 * step it eases towards the hero plus a fixed offset; while _arrow is set, that step stands aside
 * and two tweens own the position. A flight runs from FolowToArraw through the tween out,
 * HoldAndReturn and the tween back, whose callback clears _arrow and frees the clicks. The offset
 * must be read before either way can work, so ShowArraw and FolowToArraw run Init themselves.
 */
#include "game/scripts/arcade/camera/CameraFollow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tweens.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

ENGINE_REGISTER_CLASS(CameraFollow)

void CameraFollow::Start() { Init(); }

// A marker request may get here before Start does. _init turns later calls into no-ops; a second
// pass would take the already moved position for the offset.
void CameraFollow::Init() {
    if (_init) return;
    _gc = ArcadeGameController::Instance;
    _heroCont = HeroControllerArcade::instance;
    if (HeroControllerArcade* hero = _heroCont.get()) hero->SetPositionStart();
    // The position set in the scene is itself the offset, so it is read before the move below. A
    // camera at (0, 10, -8) and a hero at (5, 0, 5) give (5, 10, -3).
    _startPos = transform()->localPosition();
    if (ArcadeSetting* setting = ArcadeSetting::Instanse.get()) _arrow_quest = setting->FindArrowQuest("DEFAULT");
    if (engine::GameObject* marker = _arrow_quest.get()) {
        _arrowColliderSpere = marker->GetComponent<engine::SphereCollider>();
        _arrowColliderBox = marker->GetComponent<engine::BoxCollider>();
        marker->SetActive(false);
    }
    if (HeroControllerArcade* hero = _heroCont.get())
        transform()->setLocalPosition(hero->transform()->localPosition() + _startPos);
    _init = true;
}

void CameraFollow::FixedUpdate() {
    if (_arrow) return;  // a flight is under way
    HeroControllerArcade* hero = _heroCont.get();
    if (!hero) {
        _heroCont = HeroControllerArcade::instance;
        return;
    }
    const engine::Vector3 target = hero->transform()->localPosition() + _startPos;
    const engine::Vector3 old = transform()->localPosition();
    // Share of the gap closed in this step: speed 5 with a step of 0.02 s gives 0.1. The clamp
    // keeps a large product from overshooting the hero.
    const float t = std::clamp(_speedFollow * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    transform()->setLocalPosition(old + (target - old) * t);
}

void CameraFollow::ShapeMarker(engine::GameObject& arrow) {
    engine::GameObject* marker = _arrow_quest.get();
    if (!marker) {
        if (ArcadeSetting* setting = ArcadeSetting::Instanse.get()) _arrow_quest = setting->FindArrowQuest("DEFAULT");
        marker = _arrow_quest.get();
        if (!marker) return;
        _arrowColliderSpere = marker->GetComponent<engine::SphereCollider>();
        _arrowColliderBox = marker->GetComponent<engine::BoxCollider>();
    }
    marker->transform()->setPosition(arrow.transform()->position());
    marker->SetActive(true);
    // A box target lends the marker its size, centre and rotation; without a box the marker's own
    // sphere is used as it stands. The other collider is switched off in both cases.
    if (auto* box = arrow.GetComponent<engine::BoxCollider>()) {
        if (_arrowColliderSpere) _arrowColliderSpere->setEnabled(false);
        if (engine::BoxCollider* own = _arrowColliderBox.get()) {
            own->setEnabled(true);
            own->setSize(box->size());
            own->setCenter(box->center());
        }
        marker->transform()->setRotation(arrow.transform()->rotation());
    } else {
        if (_arrowColliderSpere) _arrowColliderSpere->setEnabled(true);
        if (_arrowColliderBox) _arrowColliderBox->setEnabled(false);
    }
}

void CameraFollow::ShowArraw(engine::GameObject& arrow) {
    Init();
    ShapeMarker(arrow);
}

void CameraFollow::HideArrow() {
    if (!_arrow_quest)
        if (ArcadeSetting* setting = ArcadeSetting::Instanse.get()) _arrow_quest = setting->FindArrowQuest("DEFAULT");
    if (engine::GameObject* marker = _arrow_quest.get()) marker->SetActive(false);
}

// With the default offset, a target at (10, 2, 30) gives x 0.75 and z 2, while y stays the
// camera's own.
engine::Vector3 CameraFollow::FlightPoint(engine::Vector3 target) const {
    return {target.x + _offsetToArrow.x, transform()->localPosition().y, target.z + _offsetToArrow.z};
}

void CameraFollow::FolowToArraw(engine::GameObject* arrow) {
    Init();
    if (!arrow) return;
    if (ArcadeGameController* gc = _gc.get()) gc->StopAllUiClick();
    // Set before the tween starts, because this is what keeps FixedUpdate from pulling the camera
    // back to the hero.
    _arrow = arrow;
    ShapeMarker(*arrow);
    if (engine::GameObject* marker = _arrow_quest.get())
        if (engine::Transform* child = marker->transform()->Find("Arrow")) child->gameObject()->SetActive(true);
    _oldPos = transform()->localPosition();
    engine::Tweens::LocalMove(transform(), FlightPoint(arrow->transform()->localPosition()), _timeToArrowMove)
        ->SetEase(_easeFlyResursPart)
        ->SetSpeedBased(_useSpeedBase)
        ->OnComplete([self = engine::Ref<CameraFollow>(this)] {
            if (self) self->StartCoroutine(self->HoldAndReturn());
        });
}

engine::Routine CameraFollow::HoldAndReturn() {
    co_await engine::WaitForSeconds(_timeWaitFollowToArrow);
    engine::Tweens::LocalMove(transform(), _oldPos, _timeToArrowMove)
        ->SetEase(_easeFlyResursPart)
        ->SetSpeedBased(_useSpeedBase)
        ->OnComplete([self = engine::Ref<CameraFollow>(this)] {
            if (!self) return;
            // Hides the quest target itself; the marker is left to HideArrow. _arrow is used first
            // and cleared after, and clearing it lets FixedUpdate follow again.
            if (engine::GameObject* target = self->_arrow.get()) target->SetActive(false);
            self->_arrow = nullptr;
            if (ArcadeGameController* gc = self->_gc.get()) gc->StartAllUiClick();
        });
}

void CameraFollow::Bind(engine::ClassInfo<CameraFollow>& c) {
    c.Field("_heroCont", &CameraFollow::_heroCont);
    c.Field("_speedFollow", &CameraFollow::_speedFollow);
    c.Field("_timeWaitFollowToArrow", &CameraFollow::_timeWaitFollowToArrow);
    c.Field("_easeFlyResursPart", &CameraFollow::_easeFlyResursPart);
    c.Field("_useSpeedBase", &CameraFollow::_useSpeedBase);
    c.Field("_timeToArrowMove", &CameraFollow::_timeToArrowMove);
    c.Field("_offsetToArrow", &CameraFollow::_offsetToArrow);
}
