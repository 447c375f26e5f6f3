#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

class GameController;
class HeroController;
namespace engine {
class MeshRenderer;
}

/// Shows the equipped face on the hero's face mesh and makes it blink. All faces share one 4 × 4
/// atlas: a face's open-eyed cell sits directly above its closed-eyed one, and this component
/// moves the material's texture window over it. A dead hero keeps his eyes closed.
class HeroFaceController : public engine::Component {
public:
    engine::Vector2 _face_1{0, 0.75f};      ///< Texture offset of face 0's open-eyed cell.
    engine::Vector2 _face_2{0.75f, 0.75f};  ///< Face 1.
    engine::Vector2 _face_3{0.25f, 0.25f};  ///< Face 2.
    engine::Vector2 _face_4{0.75f, 0.25f};  ///< Face 3.
    engine::Vector2 _face_5{0.5f, 0.25f};   ///< Face 4.
    engine::Vector2 _face_6{0.25f, 0.75f};  ///< Face 5.
    engine::Vector2 _face_7{0.5f, 0.75f};   ///< Face 6.
    engine::Vector2 _face_8{0, 0.25f};      ///< Face 7.
    float _offsettMorganie = 0.25f;         ///< Step down from the open-eyed to the closed-eyed cell.
    engine::Ref<engine::MeshRenderer> _face;
    engine::Ref<GameController> _gc;
    engine::Ref<HeroController> _hc;
    int _currFaceId = -1;  ///< Face shown now; −1 for none.
    bool _stopAll = false;
    bool _isDead = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Shows the level controller's CurrFace (none: an empty texture window) and restarts the blink.
    void switchFace();

    static void Bind(engine::ClassInfo<HeroFaceController>& c);

private:
    /// Blinks for ever: 3 to 5 s open, 0.15 s closed (game time).
    engine::Routine Morgaem();
    void ShiftOffset(float dy);
};
