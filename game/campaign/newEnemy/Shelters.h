#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class GameController;
class HealBarNoLevel;
namespace engine {
class AudioClip;
}

/// Breakable cover on a defence level: seven hit points, a bar that shows while a civilian is near,
/// and a break-up that leaves the broken model behind.
class Shelters : public engine::Component {
public:
    engine::Ref<engine::GameObject> _forEffects;   ///< Holds the break-up's particle systems.
    engine::Ref<engine::GameObject> _forVisual;    ///< The intact model.
    engine::Ref<engine::GameObject> _forCollider;  ///< The child "colliderShelter" that bullets hit.
    engine::Ref<engine::GameObject> _forShot;      ///< Where bandits aim.
    float _spreadForShot = 0;                      ///< Scatter of the aim point.
    int _maxHP = 7;
    engine::Ref<HealBarNoLevel> _healBar;           ///< World-space bar.
    engine::Ref<engine::AudioClip> _sound;          ///< Break-up sound, or none.
    float _checkNearCivil = 0.3f;                   ///< Seconds between civilian-nearby tests.
    engine::Ref<engine::GameObject> _visualBroken;  ///< The broken model, or none.

    engine::Ref<GameController> _gc;
    int _currHP = 7;
    bool _isDestroy = false;         ///< Broken.
    float _checkNearCivilInner = 0;  ///< Seconds to the next nearby test.

    int MaxHP() const { return _maxHP; }
    int CurrHP() const { return _currHP; }

    void Awake() override;
    void Start() override;
    void Update() override;

    /// One bullet hit: a hit point, the bar shown, the flash or the break-up; tells the level.
    void SetDamage();
    /// Whether the shelter shows its bar now.
    bool IsActive();
    /// `_forShot`'s position, scattered in the world x–y plane by `_spreadForShot`.
    engine::Vector3 GetRandomPointForShot();

    static void Bind(engine::ClassInfo<Shelters>& c);

private:
    void CheckNearCivil();
    void BreakUp();
};
