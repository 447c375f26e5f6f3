#include "game/campaign/HeroFaceController.h"

#include "engine/render/MeshRenderer.h"

ENGINE_REGISTER_CLASS(HeroFaceController)

void HeroFaceController::Start() {}
void HeroFaceController::Update() {}
void HeroFaceController::OnDestroy() {}
void HeroFaceController::switchFace() {}
engine::Routine HeroFaceController::Morgaem() { co_return; }
void HeroFaceController::ShiftOffset(float) {}

void HeroFaceController::Bind(engine::ClassInfo<HeroFaceController>& c) {
    c.Field("_face_1", &HeroFaceController::_face_1);
    c.Field("_face_2", &HeroFaceController::_face_2);
    c.Field("_face_3", &HeroFaceController::_face_3);
    c.Field("_face_4", &HeroFaceController::_face_4);
    c.Field("_face_5", &HeroFaceController::_face_5);
    c.Field("_face_6", &HeroFaceController::_face_6);
    c.Field("_face_7", &HeroFaceController::_face_7);
    c.Field("_face_8", &HeroFaceController::_face_8);
    c.Field("_offsettMorganie", &HeroFaceController::_offsettMorganie);
    c.Field("_currFaceId", &HeroFaceController::_currFaceId);
    c.Field("_stopAll", &HeroFaceController::_stopAll);
    c.Field("_isDead", &HeroFaceController::_isDead);
    c.Method("switchFace", &HeroFaceController::switchFace);
}
