/*
 * Shows the chosen face by moving a quarter-size texture window over the face atlas, and blinks by
 * shifting that window one cell down and back. Start finds the mesh, the level controller and the
 * hero and applies the first face; after that Update polls for a changed face and for the hero's
 * death or revival. switchFace writes an absolute offset, while blinking, death and revival add
 * relative steps to whatever offset the material holds, so a step down has to be paired with a
 * step up.
 */
#include "game/campaign/HeroFaceController.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"

ENGINE_REGISTER_CLASS(HeroFaceController)

namespace {

engine::Material* FaceMaterial(const engine::Ref<engine::MeshRenderer>& face) {
    engine::MeshRenderer* renderer = face.get();
    return renderer != nullptr ? renderer->material() : nullptr;
}

}  // namespace

void HeroFaceController::Start() {
    _face = GetComponent<engine::MeshRenderer>();
    _gc = GameController::gameController;
    if (GameController* gc = _gc.get(); gc != nullptr && gc->hero) _hc = gc->hero->GetComponent<HeroController>();
    switchFace();
}

void HeroFaceController::Update() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    if (_currFaceId != gc->CurrFace()) switchFace();
    const HeroController* hero = _hc.get();
    if (hero != nullptr && hero->HeroDead()) {
        // _stopAll lets this run once per death; without it the window would slide down another
        // cell every frame.
        if (!_stopAll) {
            _stopAll = true;
            StopAllCoroutines();
            ShiftOffset(-_offsettMorganie);
            _isDead = true;
        }
    } else if (_isDead) {
        // Revived: eyes open again and the blinking resumes.
        _stopAll = false;
        // Clearing both flags keeps the revival step from repeating and lets a later death close
        // the eyes again.
        _isDead = false;
        ShiftOffset(_offsettMorganie);
        StartCoroutine(Morgaem());
    }
}

void HeroFaceController::OnDestroy() { StopAllCoroutines(); }

void HeroFaceController::switchFace() {
    const GameController* gc = _gc.get();
    const int f = gc != nullptr ? gc->CurrFace() : -1;
    engine::Material* material = FaceMaterial(_face);
    if (f < 0) {
        if (material != nullptr) material->setMainTextureScale({0, 0});
        _currFaceId = -1;
        return;
    }
    _currFaceId = f;
    // Indexed by the zero-based face number, so face 0 takes _face_1 and face 7 takes _face_8.
    const engine::Vector2 cells[] = {_face_1, _face_2, _face_3, _face_4, _face_5, _face_6, _face_7, _face_8};
    if (material != nullptr) {
        if (f <= 7) material->setMainTextureOffset(cells[f]);
        material->setMainTextureScale({0.25f, 0.25f});
    }
    // The old blink loop must end first, or two loops would shift the same offset.
    StopAllCoroutines();
    StartCoroutine(Morgaem());
}

engine::Routine HeroFaceController::Morgaem() {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(3.0f, 5.0f));
        // For face 0 the window's y goes from 0.75 to 0.5, then back.
        ShiftOffset(-_offsettMorganie);
        co_await engine::WaitForSeconds(0.15f);
        ShiftOffset(_offsettMorganie);
    }
}

void HeroFaceController::ShiftOffset(float dy) {
    engine::Material* material = FaceMaterial(_face);
    if (material == nullptr) return;
    engine::Vector2 offset = material->mainTextureOffset();
    offset.y += dy;
    material->setMainTextureOffset(offset);
}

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
