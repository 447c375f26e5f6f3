#pragma once
#include <cstdint>
#include <map>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GameController;

/// Takes dead bodies, thrown hats and dropped weapons off the scene: one second after they are
/// queued they sink into the ground or shrink to nothing, as the scene says, and are destroyed.
/// At most one removal starts per frame. The objects of the level's last counted kill stay.
/// Main thread; delays and moves run on game time.
class EnemyHideManager : public engine::Component {
public:
    /// How bodies leave.
    enum class HideEnemyTypes : std::int32_t {
        None = 0,   ///< They stay.
        Fall = 1,   ///< Sink 10 units.
        Scale = 2,  ///< Shrink to nothing about the centre of their bounds.
    };

    /// The object that shrinks in place of a Scale removal's object, placed at its bounds' centre.
    static constexpr const char* kPivotName = "HidePivot";

    std::map<float, engine::Ref<engine::GameObject>> hideObjects;  ///< Queued objects by due key (game time).
    HideEnemyTypes hideEnemyType = HideEnemyTypes::None;           ///< The scene's choice.
    float hideTimeOut = 1;                                         ///< Seconds from queuing to the start.
    float hideTime = 1;                                            ///< Seconds the sink or shrink takes.
    engine::Ref<GameController> gameController;                    ///< The level controller, cached at start.

    /// Stores itself in EntitiesLocator and caches the level controller.
    void Start() override;
    /// Starts the removal of the first due object, if any.
    void Update() override;

    /// Queues `obj` for removal (not when the level's counted kills are complete, not twice).
    void AddObject(engine::GameObject* obj);
    /// The counter test of AddObject: false once the level's last counted kill has happened.
    bool CanAdd() const;

    static void Bind(engine::ClassInfo<EnemyHideManager>& c);

private:
    void StartHide(engine::GameObject* obj);
};
