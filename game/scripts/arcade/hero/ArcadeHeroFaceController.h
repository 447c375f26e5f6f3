#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace engine {
class MeshRenderer;
}
class ArcadeGameController;

/// Shows the campaign's chosen face on the arcade hero's head (a 4 x 4 atlas) and blinks it.
class ArcadeHeroFaceController : public engine::Component {
public:
    engine::Vector2 _face_1{0, 0.75f};        ///< Atlas offset of face 0.
    engine::Vector2 _face_2{0.75f, 0.75f};    ///< Face 1.
    engine::Vector2 _face_3{0.25f, 0.25f};    ///< Face 2.
    engine::Vector2 _face_4{0.25f, 0.75f};    ///< Face 3.
    engine::Vector2 _face_5{0.5f, 0.25f};     ///< Face 4.
    engine::Vector2 _face_6{0.5f, 0.75f};     ///< Face 5.
    float _offsettMorganie = 0.25f;           ///< Eyes-closed frame lies this far below each face.
    engine::Ref<engine::MeshRenderer> _face;  ///< This object's renderer.
    engine::Ref<ArcadeGameController> _gc;    ///< The scene controller.
    int _currFaceId = -1;                     ///< Face shown now; -1 for none.

    void Start() override;
    /// Follows a face chosen meanwhile.
    void Update() override;
    void OnDestroy() override;
    /// Shows the face of the campaign save.
    void switchFace();
    /// Atlas offset of face `id` (0..5), eyes open.
    engine::Vector2 FaceOffset(int id) const;

    static void Bind(engine::ClassInfo<ArcadeHeroFaceController>& c);

private:
    engine::Routine Blink();
};
