/*
 * Runs a cart's offer as a loop: offer shown, pack out, countdown, offer shown again. The hero
 * entering the zone opens the HUD's ad button, AdsComplited starts the ad, and OnReward puts the
 * pack out. The pack then reports through IsResursEmpty, which starts the countdown that Update
 * finishes. _isActive is set from the reward until the countdown ends and blocks both the popup
 * and a second ad, while _respawning marks just the countdown part.
 */
#include "game/scripts/arcade/core/Producers/FreeResurs.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Numbers.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/MaxAdsArcade.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/core/Producers/AdsResursViever.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

ENGINE_REGISTER_CLASS(FreeResurs)

namespace {
// Without a controller the UI counts as unlocked.
bool Locked() {
    const ArcadeGameController* gc = ArcadeGameController::Instance.get();
    return gc && gc->StopAllClickToUi;
}
// The offer's own face on the cart's canvas, hidden while the countdown shows there.
void ShowOfferFace(engine::Canvas* canvas, bool show) {
    if (!canvas) return;
    // Either child may be missing; the other is still switched.
    for (const char* name : {"Text_count", "ikon"})
        if (engine::Transform* t = canvas->transform()->Find(name)) t->gameObject()->SetActive(show);
}
}  // namespace

void FreeResurs::Awake() {
    if (engine::Transform* canvas = transform()->Find("Canvas_free")) {
        _canvas = canvas->gameObject()->GetComponent<engine::Canvas>();
        _anim = canvas->gameObject()->GetComponent<engine::Animator>();
        if (engine::Transform* respawn = canvas->Find("respawn")) {
            _spawenTimerObj = respawn->gameObject();
            _spawenTimeText = respawn->gameObject()->GetComponentInChildren<engine::Text>(true);
        }
    }
    if (engine::Transform* pack = transform()->Find("Res_pack"))
        _packResurse = pack->gameObject()->GetComponent<AdsResursViever>();
    // The animator stays off until Play turns it on, so no state runs between Awake and Start.
    if (engine::Animator* a = _anim.get()) a->setEnabled(false);
}

void FreeResurs::Start() {
    _mainUi = ArcadeMainUi::Instanse;
    _ads = MaxAdsArcade::Instance;
    if (engine::Transform* canvas = transform()->Find("Canvas_free")) {
        if (engine::Transform* count = canvas->Find("Text_count"))
            if (auto* text = count->gameObject()->GetComponent<engine::Text>())
                text->text = "+" + std::to_string(_freeAdsData.Count);
        if (engine::Transform* icon = canvas->Find("ikon"))
            PaintResursIcon(icon->gameObject()->GetComponent<engine::Image>(), _freeAdsData.TypeResurs,
                            ArcadeSetting::Instanse.get());
    }
    Play("Resourses_alpha");
}

// State changes go through here because Awake leaves the animator disabled, and it has to be
// enabled before a state can run.
void FreeResurs::Play(std::string_view state) {
    if (engine::Animator* a = _anim.get()) {
        a->setEnabled(true);
        a->Play(state);
    }
}

void FreeResurs::Update() {
    // The popup is moved before the early return below, since it has to follow the cart when no
    // countdown runs as well.
    if (_showing && _anchor)
        if (ArcadeMainUi* ui = _mainUi.get()) ui->SetPositionUpdateUi(*_anchor);
    if (!_respawning) return;
    // With a RespawnTime of 10 and frames of 0.5 s, the 20th frame reaches 0 and brings the offer
    // back.
    _timeToRespawnInner -= engine::Time::deltaTime();
    if (engine::Text* t = _spawenTimeText.get()) t->text = RespawnText(_timeToRespawnInner);
    if (_timeToRespawnInner > 0) return;
    _respawning = false;
    // From here on OnTriggerEnter and AdsComplited respond again.
    _isActive = false;
    if (_spawenTimerObj) _spawenTimerObj->SetActive(false);
    ShowOfferFace(_canvas.get(), true);
    if (engine::Canvas* c = _canvas.get()) c->setEnabled(true);
    Play("Resourses_alpha");
}

void FreeResurs::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Hero") || _isActive || Locked()) return;
    Play("Resourses_alpha_out");
    if (!_mainUi) _mainUi = ArcadeMainUi::Instanse;
    if (ArcadeMainUi* ui = _mainUi.get()) ui->ShowAdsBtnUniversal(*this);
    // The search runs once even if it finds nothing, because _anchorLooked records it rather than
    // _anchor; with a null _anchor, Update skips the positioning.
    if (!_anchorLooked) {
        _anchorLooked = true;
        _anchor = PopupAnchor(*transform());
    }
    _showing = true;
}

void FreeResurs::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Hero")) return;
    Play("Resourses_alpha");
    if (ArcadeMainUi* ui = _mainUi.get()) ui->HideAdsBtnUniversal();
    _showing = false;
}

void FreeResurs::AdsComplited() {
    // A pack already out (or respawning) is not given twice.
    if (_isActive) return;
    _flow.Start("arcade_free_wood", [this] { OnReward(); });
    // Read after Start, because the reward or the cancel may arrive inside that call and the flag
    // must then end up false.
    _showRewartStart = _flow.Running();
}

void FreeResurs::OnReward() {
    _showRewartStart = false;
    if (AdsResursViever* pack = _packResurse.get()) {
        pack->gameObject()->SetActive(true);
        pack->SetData(_freeAdsData.TypeResurs, _freeAdsData.Count);
    }
    // The canvas stays hidden while the pack is out, until IsResursEmpty needs it for the
    // countdown.
    if (engine::Canvas* c = _canvas.get()) c->setEnabled(false);
    if (ArcadeMainUi* ui = _mainUi.get()) ui->HideAdsBtnUniversal();
    _isActive = true;
}

// Leaves _isActive alone, so the offer stays blocked until Update ends the countdown. The text is
// written here too, so the timer does not appear with an old value before the next Update.
void FreeResurs::IsResursEmpty() {
    _timeToRespawnInner = _freeAdsData.RespawnTime;
    // The countdown lives on the cart's canvas, so the canvas shows again with it, without the offer.
    if (engine::Canvas* c = _canvas.get()) c->setEnabled(true);
    ShowOfferFace(_canvas.get(), false);
    if (_spawenTimerObj) _spawenTimerObj->SetActive(true);
    if (engine::Text* t = _spawenTimeText.get()) t->text = RespawnText(_timeToRespawnInner);
    if (AdsResursViever* pack = _packResurse.get()) pack->gameObject()->SetActive(false);
    _respawning = true;
}

std::string FreeResurs::RespawnText(float seconds) { return engine::FormatNumber(seconds, "0.00"); }

void FreeResurs::Bind(engine::ClassInfo<FreeResurs>& c) {
    c.Field("_freeAdsData", &FreeResurs::_freeAdsData);
    c.Method("AdsComplited", &FreeResurs::AdsComplited);
    c.Method("IsResursEmpty", &FreeResurs::IsResursEmpty);
    c.Method("SetActive", &FreeResurs::SetActive);
}
