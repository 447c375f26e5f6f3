#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "game/weapons/SuperHeadShot/SuperHeadShotLogic.h"
#include "game/weapons/traps/ITraps.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Human;

/// The cross marker: a floating mark near some enemies that moves like a super-headshot mark
/// (bouncing, circling or jumping at random), shown only while one of `HumansLookDistance` is
/// within `_lookDistance`. A bullet while it is shown plays the super-headshot effect and sound
/// and removes it; a listed blast removes it silently. The level gives no super-headshot mark to
/// the enemies it lists.
class KrestikTraps : public SuperHeadShotLogic, public ITraps {
public:
    std::vector<TrapsActivation::TrapsActivationTypeEnum> _activateOnType;  ///< Causes that set it off.
    engine::Ref<engine::GameObject> _visualObj;                             ///< The visible cross.
    bool _doubleActivationFix = false;                                      ///< Set off already.
    bool _isHide = false;                                                   ///< The cross is shrunk away.
    std::vector<engine::Ref<Human>> HumansHideKrestik;                      ///< Enemies linked to the marker.
    std::vector<engine::Ref<Human>> HumansLookDistance;  ///< Enemies whose distance shows or hides it.
    float _lookDistance = 0;                             ///< Within this many metres an enemy shows the cross.
    float _timeTween = 0.25f;                            ///< Seconds of the show and hide scaling.
    bool _needShowEffectPlashka = true;                  ///< Also the level's super-critical effect when shot.

    /// Takes the camera and sets itself up with a random moving kind (never Idle).
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ActivateTrap(TrapsActivation::TrapsActivationTypeEnum typeActive) override;
    /// Plays the hit and removes the marker, without any test.
    void ActiveLogic(TrapsActivation::TrapsActivationTypeEnum typeActive);
    void PlayAnimAndSound();
    /// Hides the cross now and removes the marker 2 s later.
    void HideAndDestroy();
    /// Shows or hides the cross by the nearest of HumansLookDistance (nothing when that is empty).
    void CheckDistance(bool noTween);
    void Hide(bool noTween);
    void Show();
    /// The enemies listed (in HumansHideKrestik or HumansLookDistance) by the cross markers under
    /// `props` ("Level_stuff"/"props"), hidden ones included: the level gives them no super-headshot mark.
    static std::vector<Human*> LinkedHumans(const engine::Transform* props);
    /// Reflection, Circle or TweenJump, one in three each.
    static LogicTypeEnum GetRandomType();

    static void Bind(engine::ClassInfo<KrestikTraps>& c);

    /// Seconds from the activation to the marker's removal.
    static constexpr float kRemovalSeconds = 2;

private:
    engine::Vector3 CrossPosition() const;
};
