/*
 * Keeps the arcade hero's face in step with the id held by ArcadeGameController and blinks it by
 * shifting the texture offset. Update compares ids and calls switchFace on a difference; for a
 * visible face switchFace sets the texture, then restarts the Blink coroutine.
 */
#include "game/scripts/arcade/hero/ArcadeHeroFaceController.h"

#include "engine/core/Random.h"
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
    // Ids outside 0..5 fall back to face 0, which keeps the array index in range.
    if (id < 0 || id > 5) return _face_1;
    return faces[id];
}

void ArcadeHeroFaceController::Update() {
    if (const ArcadeGameController* gc = _gc.get(); gc && gc->CurrFace() != _currFaceId) switchFace();
}

void ArcadeHeroFaceController::OnDestroy() { StopAllCoroutines(); }

void ArcadeHeroFaceController::switchFace() {
    const ArcadeGameController* gc = _gc.get();
    engine::MeshRenderer* face = _face.get();
    engine::Material* material = face ? face->material() : nullptr;
    // Returns before `_currFaceId` changes, so Update tries again next frame while the material is
    // missing.
    if (!gc || !material) return;
    const int id = gc->CurrFace();
    if (id < 0) {
        material->SetTextureScale("_MainTex", {0, 0});
        _currFaceId = -1;
        return;
    }
    _currFaceId = id;
    if (id <= 5) material->SetTextureOffset("_MainTex", FaceOffset(id));
    material->SetTextureScale("_MainTex", {0.25f, 0.25f});
    // The old loop must stop before a new one starts, or two would shift the same offset.
    StopAllCoroutines();
    StartCoroutine(Blink());
}

engine::Routine ArcadeHeroFaceController::Blink() {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(3.0f, 5.0f));
        engine::Material* material = _face ? _face->material() : nullptr;
        if (!material) co_return;
        engine::Vector2 offset = material->GetTextureOffset("_MainTex");
        // With the default shift, face 0 at (0, 0.75) goes to (0, 0.5) for 0.15 seconds, then back
        // up by the same amount.
        material->SetTextureOffset("_MainTex", {offset.x, offset.y - _offsettMorganie});
        co_await engine::WaitForSeconds(0.15f);
        // Read again instead of reusing the earlier value, so the step back applies to whatever
        // offset is set now.
        offset = material->GetTextureOffset("_MainTex");
        material->SetTextureOffset("_MainTex", {offset.x, offset.y + _offsettMorganie});
    }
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
