/*
 * Sets up a moving mark once, then each frame turns it to the camera and lets its mover shift it.
 * Init scatters the mark and calls SetType, which adds one mover component to the mark's object
 * and keeps it in `_moveLogic`. Update does nothing until Init has run, and then drives whatever
 * mover is stored there. KindOf goes the other way, from a struck object up to the mark that owns
 * it.
 */
#include "game/weapons/SuperHeadShot/SuperHeadShotLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/SuperHeadShot/MoveLogic/CircleLogicMoving.h"
#include "game/weapons/SuperHeadShot/MoveLogic/RandomIdleLogic.h"
#include "game/weapons/SuperHeadShot/MoveLogic/ReflectionLogicMoving.h"
#include "game/weapons/SuperHeadShot/MoveLogic/TweenLogicMove.h"

ENGINE_REGISTER_CLASS(SuperHeadShotLogic)

void SuperHeadShotLogic::Awake() { _camera = engine::Camera::main(); }

// The root turns before the mover runs, so the mover works in the plane already facing the camera
// this frame.
void SuperHeadShotLogic::Update() {
    if (!_init) return;
    if (const engine::Camera* camera = _camera.get()) transform()->LookAt(camera->transform()->position());
    if (IMovementStrategy* mover = MoveLogic()) mover->UpdateMovement();
}

// The reference is held as a plain Component, which is unrelated to IMovementStrategy, so the cast
// must be dynamic; an empty reference gives null.
IMovementStrategy* SuperHeadShotLogic::MoveLogic() const { return dynamic_cast<IMovementStrategy*>(_moveLogic.get()); }

SuperHeadShotLogic::LogicTypeEnum SuperHeadShotLogic::KindOf(const engine::GameObject* hit) {
    const SuperHeadShotLogic* mark = hit != nullptr ? hit->GetComponentInParent<SuperHeadShotLogic>(true) : nullptr;
    return mark != nullptr ? mark->LogicType() : LogicTypeEnum::Idle;
}

// The scatter comes before SetType, so it uses the `_radius` already stored, not the one read from
// the sphere.
void SuperHeadShotLogic::Init(LogicTypeEnum kind) {
    if (_init) return;
    _init = true;
    SetRandomStartPosition();
    SetType(kind);
}

void SuperHeadShotLogic::SetRandomStartPosition() {
    engine::Transform* mark = _moveObject.get();
    if (mark == nullptr) return;
    // The offset is added to the current place, so repeated calls add up. With `_radius` 0.5, a
    // drawn point (0.6, -0.8) moves the mark by (0.3, -0.4).
    const engine::Vector2 offset = engine::Random::insideUnitCircle() * _radius;
    const engine::Vector3 at = mark->localPosition();
    mark->setLocalPosition({at.x + offset.x, at.y + offset.y, 0});
}

// The radius must be read before the switch, as each mover gets it in Initialize. The kind is
// stored even when there is no mark to move.
void SuperHeadShotLogic::SetType(LogicTypeEnum kind) {
    _logicType = kind;
    if (const auto* sphere = GetComponent<engine::SphereCollider>()) _radius = sphere->radius();
    engine::Transform* mark = _moveObject.get();
    if (mark == nullptr) return;
    engine::GameObject* holder = mark->gameObject();
    switch (kind) {
        case LogicTypeEnum::Idle: {
            auto* idle = holder->AddComponent<RandomIdleLogic>();
            idle->Initialize(mark, _radius, 0);
            idle->SetRandomPosition();
            _moveLogic = idle;
            break;
        }
        case LogicTypeEnum::Reflection: {
            auto* bounce = holder->AddComponent<ReflectionLogicMoving>();
            bounce->Initialize(mark, _radius, StaticSetting::SuperHeadShotGetMoveSpeedForReflaction());
            _moveLogic = bounce;
            break;
        }
        case LogicTypeEnum::Circle: {
            auto* circle = holder->AddComponent<CircleLogicMoving>();
            circle->Initialize(mark, _radius, StaticSetting::SuperHeadShotGetMoveSpeedForCircle());
            // Drawn anew for each Circle mark, so two marks of the same size can orbit at
            // different distances.
            _offsetForCircleLogic = engine::Random::Range(0.4f, 0.5f);
            circle->SetOffset(_offsetForCircleLogic);
            _moveLogic = circle;
            break;
        }
        case LogicTypeEnum::TweenJump: {
            auto* jump = holder->AddComponent<TweenLogicMove>();
            jump->Initialize(mark, _radius, 0);
            // The `false` turns random pauses off: the first argument becomes the fixed pause, and
            // the minimum and maximum no longer matter once set. The pause begun by AddComponent
            // is already running by then.
            jump->SetParams(StaticSetting::SuperHeadShotGetDurationForTween(), _jumpDuration, _jumpEase, false,
                            _minWaitTime, _maxWaitTime, _useScalePulse, _pulseScale, _useRotation);
            _moveLogic = jump;
            break;
        }
        // Reachable through InitByNumber, say with 7: `_moveLogic` stays empty, so Update only
        // faces the camera.
        default:
            break;
    }
}

void SuperHeadShotLogic::Bind(engine::ClassInfo<SuperHeadShotLogic>& c) {
    c.Field("_debugLogicType", &SuperHeadShotLogic::_debugLogicType);
    c.Field("_moveObject", &SuperHeadShotLogic::_moveObject);
    c.Field("_moveSpeed", &SuperHeadShotLogic::_moveSpeed);
    c.Field("_offsetForCircleLogic", &SuperHeadShotLogic::_offsetForCircleLogic);
    c.Field("_waitTime", &SuperHeadShotLogic::_waitTime);
    c.Field("_jumpDuration", &SuperHeadShotLogic::_jumpDuration);
    c.Field("_jumpEase", &SuperHeadShotLogic::_jumpEase);
    c.Field("_randomizeWaitTime", &SuperHeadShotLogic::_randomizeWaitTime);
    c.Field("_minWaitTime", &SuperHeadShotLogic::_minWaitTime);
    c.Field("_maxWaitTime", &SuperHeadShotLogic::_maxWaitTime);
    c.Field("_useScalePulse", &SuperHeadShotLogic::_useScalePulse);
    c.Field("_pulseScale", &SuperHeadShotLogic::_pulseScale);
    c.Field("_useRotation", &SuperHeadShotLogic::_useRotation);
    c.Field("_radius", &SuperHeadShotLogic::_radius);
    // Bound to the integer form, so a caller by name passes 2 for Circle. The run-time state, such
    // as `_init` and `_logicType`, is not bound.
    c.Method("Init", &SuperHeadShotLogic::InitByNumber);
    c.Method("SetRandomStartPosition", &SuperHeadShotLogic::SetRandomStartPosition);
}
