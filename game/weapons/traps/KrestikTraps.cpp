/*
 * Runs a marker near a group of enemies that shows or shrinks its cross by their distance and can
 * be set off once. OnEnable prunes the two lists and removes a marker with nobody left; Update
 * then prunes the distance list and lets CheckDistance choose between Show and Hide before the
 * base class takes its turn. `_isHide` ties the two halves together: it keeps the scaling from
 * restarting each frame, and ActivateTrap reads it to ignore bullets at a shrunk cross.
 * PlayAnimAndSound and HideAndDestroy do the visible end of an activation.
 */
#include "game/weapons/traps/KrestikTraps.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/MyDebug.h"
#include "game/foundation/SoundControll.h"

ENGINE_REGISTER_CLASS(KrestikTraps)

namespace {

void DropGone(std::vector<engine::Ref<Human>>& list) {
    std::erase_if(list, [](const engine::Ref<Human>& h) { return !h; });
}

}  // namespace

SuperHeadShotLogic::LogicTypeEnum KrestikTraps::GetRandomType() {
    // The end of the range, 4, is not drawn, so the result is 1, 2 or 3.
    return static_cast<LogicTypeEnum>(engine::Random::Range(1, 4));
}

// A human in both lists, or under two markers, is returned once, at its first place; a null
// `props` gives an empty list.
std::vector<Human*> KrestikTraps::LinkedHumans(const engine::Transform* props) {
    std::vector<Human*> linked;
    if (props == nullptr) return linked;
    for (const KrestikTraps* marker : props->gameObject()->GetComponentsInChildren<KrestikTraps>(true))
        for (const auto* list : {&marker->HumansHideKrestik, &marker->HumansLookDistance})
            for (const engine::Ref<Human>& human : *list)
                if (Human* h = human.get(); h != nullptr && std::find(linked.begin(), linked.end(), h) == linked.end())
                    linked.push_back(h);
    return linked;
}

void KrestikTraps::Awake() {
    _camera = engine::Camera::main();
    Init(GetRandomType());
}

void KrestikTraps::OnEnable() {
    DropGone(HumansHideKrestik);
    DropGone(HumansLookDistance);
    // One linked human in either list is enough to keep the marker. With only HumansHideKrestik
    // filled, CheckDistance returns at once and the cross stays as it is.
    if (HumansHideKrestik.empty() && HumansLookDistance.empty()) {
        HideAndDestroy();
        return;
    }
    // Without a tween, a cross that starts out of range is gone at once instead of shrinking in
    // view.
    CheckDistance(true);
}

void KrestikTraps::Update() {
    DropGone(HumansLookDistance);
    CheckDistance(false);
    SuperHeadShotLogic::Update();
}

engine::Vector3 KrestikTraps::CrossPosition() const {
    const engine::GameObject* cross = _visualObj.get();
    return cross != nullptr ? cross->transform()->position() : transform()->position();
}

void KrestikTraps::CheckDistance(bool noTween) {
    if (HumansLookDistance.empty()) return;
    const engine::Vector3 at = transform()->position();
    float nearest = std::numeric_limits<float>::infinity();
    for (const engine::Ref<Human>& human : HumansLookDistance)
        if (const Human* h = human.get())
            nearest = std::min(nearest, engine::Vector3::Distance(at, h->transform()->position()));
    // The limit itself still shows the cross: with `_lookDistance` 10 and humans at 14 and 10,
    // `nearest` is 10 and Show runs.
    if (nearest > _lookDistance)
        Hide(noTween);
    else
        Show();
}

void KrestikTraps::Hide(bool noTween) {
    if (_isHide) return;
    _isHide = true;
    engine::GameObject* cross = _visualObj.get();
    if (cross == nullptr) return;
    // A Show still scaling up is stopped first, or both tweens would write the same scale.
    engine::Tweens::Kill(cross->transform());
    if (noTween)
        cross->transform()->setLocalScale(engine::Vector3::zero());
    else
        engine::Tweens::Scale(cross->transform(), 0, _timeTween);
}

void KrestikTraps::Show() {
    if (!_isHide) return;
    if (engine::GameObject* cross = _visualObj.get()) {
        engine::Tweens::Kill(cross->transform());
        engine::Tweens::Scale(cross->transform(), 1, _timeTween);
    }
    _isHide = false;
}

void KrestikTraps::ActivateTrap(TrapsActivation::TrapsActivationTypeEnum typeActive) {
    // The marker lives on for kRemovalSeconds after it is set off, so further hits can arrive; the
    // latch drops them. An unlisted cause, or a bullet at a hidden cross, returns before the latch
    // is set and leaves the marker ready.
    if (_doubleActivationFix) return;
    MyDebug::Log("ActivateTrap Krestik_V2 typeActive=" + std::to_string(static_cast<int>(typeActive)));
    if (std::find(_activateOnType.begin(), _activateOnType.end(), typeActive) == _activateOnType.end()) return;
    if (typeActive == TrapsActivation::TrapsActivationTypeEnum::bullet) {
        // Shrunk away, the cross is not there to be shot.
        if (_isHide) return;
        _doubleActivationFix = true;
        PlayAnimAndSound();
        HideAndDestroy();
        return;
    }
    _doubleActivationFix = true;
    HideAndDestroy();
}

void KrestikTraps::ActiveLogic(TrapsActivation::TrapsActivationTypeEnum) {
    PlayAnimAndSound();
    HideAndDestroy();
}

void KrestikTraps::PlayAnimAndSound() {
    const engine::Vector3 at = CrossPosition();
    if (auto effect = engine::Resources::Load<engine::GameObject>("prebaf/VFX/superPricelVFX")) {
        // Made under the marker's parent rather than the marker, so the marker's removal does not
        // take the effect with it.
        engine::GameObject* made =
            engine::Object::Instantiate(effect.get(), at, engine::Quaternion::identity(), transform()->parent());
        engine::Object::Destroy(made, 1.5f);
    }
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound("sound/Hero_riffle/Magic_hit", 1, 0, nullptr, 1, true);
    if (GameController* gc = GameController::gameController.get(); gc != nullptr && _needShowEffectPlashka)
        gc->SuperCritEffectPlay(at + engine::Vector3(0, 2, 0));
}

void KrestikTraps::HideAndDestroy() {
    if (engine::GameObject* cross = _visualObj.get()) cross->SetActive(false);
    engine::Object::Destroy(gameObject(), kRemovalSeconds);
}

void KrestikTraps::Bind(engine::ClassInfo<KrestikTraps>& c) {
    c.Base<SuperHeadShotLogic>();
    c.Field("_activateOnType", &KrestikTraps::_activateOnType);
    c.Field("_visualObj", &KrestikTraps::_visualObj);
    c.Field("HumansHideKrestik", &KrestikTraps::HumansHideKrestik);
    c.Field("HumansLookDistance", &KrestikTraps::HumansLookDistance);
    c.Field("_lookDistance", &KrestikTraps::_lookDistance);
    c.Field("_timeTween", &KrestikTraps::_timeTween);
    c.Field("_needShowEffectPlashka", &KrestikTraps::_needShowEffectPlashka);
    c.Method("PlayAnimAndSound", &KrestikTraps::PlayAnimAndSound);
    c.Method("HideAndDestroy", &KrestikTraps::HideAndDestroy);
    c.Method("Show", &KrestikTraps::Show);
}
