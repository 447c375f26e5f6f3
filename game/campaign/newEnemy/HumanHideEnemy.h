#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/campaign/newEnemy/Human.h"

namespace engine {
class ParticleSystem;
}

/// The pop-up bandit: after the alarm it appears at one of its spawn points, grows to full size,
/// fires a short burst from its two guns at the hero, shrinks away and shows up at the next point,
/// until it is killed. Its model "Bandit_double_hide_v2" drives the cycle through animation events
/// (relayed by AnimationProvisingHideEnemy) and the int parameter "state".
class HumanHideEnemy : public Human {
public:
    /// The animator's int parameter "state".
    enum class StateEnemyEnum : std::int32_t {
        hide = 0,
        startShow = 1,
        waitShot = 2,
        shot = 3,
        startHide = 4,
        waitAfterShot = 5
    };
    /// The puff where it shows up and vanishes.
    enum class ShowEffectTypeEnum : std::int32_t { none = 0, seno = 1, sneg = 2, elka = 3 };

    // ----- fields the scene sets -----
    std::vector<engine::Ref<engine::GameObject>> _respawnPoint;  ///< Spawn points (local pose), hidden at start.
    bool _randomSpawn = false;                                   ///< Random points instead of in turn.
    float _startWaitTime = 0.5f;                                 ///< Seconds from the alarm to the first appearance.
    float _waitTimeBeforeStatNewPoint = 0.5f;                    ///< Seconds between vanishing and the next appearance.
    float _waitBeforeShot = 1;                                   ///< Aim seconds between "ReadyToShot" and the burst.
    float _waitAfterShot = 1;                                    ///< Seconds after the burst before hiding.
    int _countShot = 2;                                          ///< Shots per appearance, left and right together.
    ShowEffectTypeEnum _showEffectType = ShowEffectTypeEnum::seno;
    engine::Ref<engine::ParticleSystem> _effectForLeft;   ///< Left muzzle flash.
    engine::Ref<engine::ParticleSystem> _effectForRight;  ///< Right muzzle flash.

    // ----- run-time state -----
    StateEnemyEnum StateEnemy = StateEnemyEnum::hide;  ///< The last state sent.
    engine::Ref<engine::GameObject> _enemyObject;      ///< The child "Bandit_double_hide_v2".
    engine::Ref<engine::GameObject> _forScaleObject;   ///< Its child "metarig", scaled to show and hide.
    engine::Vector3 _startScale{1, 1, 1};              ///< "metarig"'s local scale at creation.
    engine::Ref<engine::ParticleSystem> _showEffect;   ///< The created puff.
    int _currPoint = 0;
    int _currShot = 0;  ///< Shots left in this appearance.

    float WaitBeforeShot() const { return _waitBeforeShot; }
    int CountShot() const { return _countShot; }

    // ----- overrides of Human -----
    void Awake() override;
    void Start() override;
    void Update() override;
    void Init() override;
    void attemptStart() override;
    void dead() override;
    void addDamageExplosuv(bool skip, std::optional<engine::Vector3> fromPoint) override;
    /// Ignored until the alarm has reached it (it is hidden).
    void addDamage(const engine::RaycastHit& rc, engine::Vector3 gunPos, int damage, bool superCrit, bool heroDamage,
                   bool notHeroAttack) override;
    /// Never counts as running.
    bool IsRun() override;
    engine::Vector3 GetPositionOnTextDamage() override;
    /// A hit never turns it.
    void StartRotationV2() {}

    // ----- animation events (through AnimationProvisingHideEnemy) -----
    void ReadyToShot();
    void LeftShot();
    void RightShot();
    void RightEnd();
    void ScaleToHide();
    void PlayEffectShowed();

    /// Moves the model to the next spawn point (in turn or at random), facing the hero.
    void SetNewPoint();
    /// Shrinks "metarig" to 0.1 and the bar's body to 0, whatever `v` says.
    void HideOrShowAll(bool v);

    static void Bind(engine::ClassInfo<HumanHideEnemy>& c);

private:
    void SetState(StateEnemyEnum state);
    void StartLogic();
    void HideOnPoint();
    void RestoreScale();
    engine::Routine WaitAndShow(bool isAttempt);
    engine::Routine WaitThenShot();
    engine::Routine WaitThenHide();
    bool _paused = false;
};
