#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

namespace engine {
class MeshRenderer;
}
class ArcadeGameController;
class ArcadeSetting;
class HeroControllerArcade;

/// A piece in play: jumps from its node to the ground, waits for the hero, flies to him
/// speeding up, and enters the backpack at pickup distance (tinted while the backpack is full).
class ResursPart : public engine::Component {
public:
    engine::Ref<ArcadeGameController> _gc;              ///< The scene controller.
    engine::Ref<ArcadeSetting> _setting;                ///< The tuning.
    float _speedToHero = 8;                             ///< Pull factor, raised by 0.03 per flying frame.
    ResursTypeEnum _resursType = ResursTypeEnum::none;  ///< The piece's kind.
    engine::Vector3 _endPos;                            ///< Landing point of the drop jump.
    bool _startToHero = false;                          ///< The flight to the hero has begun.
    engine::Ref<engine::MeshRenderer> _mesh;            ///< The piece's renderer.
    engine::Ref<HeroControllerArcade> _hero;            ///< The hero.

    void Awake() override;
    /// Starts the full-backpack tint check.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    /// Starts the drop jump to (x, y, z).
    void SetPos(float x, float y, float z, ResursTypeEnum type);
    /// End of the drop jump.
    void EndFly();

    /// Texture offset 0 (normal) or 0.5 (the full-backpack colour half a texture away).
    void ChangeColor(float v);
    /// The vertical texture offset shown now.
    float TintOffset() const;

    static void Bind(engine::ClassInfo<ResursPart>& c);

private:
    void Touch();
    void PickUp();
    engine::Routine Tint();
    engine::Coroutine _tint;
};
