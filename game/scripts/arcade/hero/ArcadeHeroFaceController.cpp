#include "game/scripts/arcade/hero/ArcadeHeroFaceController.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(ArcadeHeroFaceController)

void ArcadeHeroFaceController::Start() {
    _face = gameObject()->GetComponent<engine::MeshRenderer>();
    _gc = ArcadeGameController::Instance;
    switchFace();
}

engine::Vector2 ArcadeHeroFaceController::FaceOffset(int id) const {
    const engine::Vector2 faces[] = {_face_1, _face_2, _face_3, _face_4, _face_5, _face_6};
    if (id < 0 || id > 5) return _face_1;
    return faces[id];
}

void ArcadeHeroFaceController::switchFace() {
    const ArcadeGameController* gc = _gc.get();
    engine::MeshRenderer* face = _face.get();
    if (!gc || !face) return;
    const int id = gc->CurrFace();
    if (id == _currFaceId) return;
    _currFaceId = id;
    if (engine::Material* material = face->material()) material->SetTextureOffset("_MainTex", FaceOffset(id));
}

void ArcadeHeroFaceController::Bind(engine::ClassInfo<ArcadeHeroFaceController>& c) {
    c.Field("_face_1", &ArcadeHeroFaceController::_face_1);
    c.Field("_face_2", &ArcadeHeroFaceController::_face_2);
    c.Field("_face_3", &ArcadeHeroFaceController::_face_3);
    c.Field("_face_4", &ArcadeHeroFaceController::_face_4);
    c.Field("_face_5", &ArcadeHeroFaceController::_face_5);
    c.Field("_face_6", &ArcadeHeroFaceController::_face_6);
    c.Field("_offsettMorganie", &ArcadeHeroFaceController::_offsettMorganie);
    c.Method("switchFace", &ArcadeHeroFaceController::switchFace);
}
