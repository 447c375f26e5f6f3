/*
 * Moves one dropped piece from its node into the backpack. SetPos starts the jump, EndFly makes
 * the piece touchable, Touch decides whether the hero may take it, and Update then pulls it in
 * until PickUp books it. The component lives for a single drop: the node adds it and PickUp
 * destroys it, while the game object returns to the pool. A separate coroutine keeps the colour in
 * step with the backpack.
 */
#include "game/scripts/arcade/resurs/ResursPart.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/core/Pools/SoundControllerArcade.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

ENGINE_REGISTER_CLASS(ResursPart)

namespace {
// The trigger is on only between landing and pickup, so a piece taken from the pool again cannot
// be collected in mid-jump.
void SetTrigger(engine::GameObject& piece, bool on) {
    if (auto* trigger = piece.GetComponent<engine::SphereCollider>()) trigger->setEnabled(on);
}
}  // namespace

void ResursPart::Awake() {
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    // Read for each new component, so the speed gained in an earlier flight is not carried into
    // the next drop.
    if (_setting) _speedToHero = _setting->SpeedToHeroResursPart;
    _mesh = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    _hero = HeroControllerArcade::instance;
}

void ResursPart::Start() { _tint = StartCoroutine(Tint()); }

void ResursPart::OnDestroy() {
    // A pooled piece goes back with its normal colour.
    ChangeColor(0);
}

engine::Routine ResursPart::Tint() {
    for (;;) {
        const ArcadeGameController* gc = _gc.get();
        // Checked once at start and then at the configured interval, so the colour may lag behind
        // the backpack by up to that time.
        ChangeColor(gc && gc->BackPackIsFull() ? 0.5f : 0.0f);
        co_await engine::WaitForSeconds(_setting ? _setting->TimeToCheckFullBackPack : 1.0f);
    }
}

void ResursPart::ChangeColor(float v) {
    engine::MeshRenderer* mesh = _mesh.get();
    engine::Material* material = mesh ? mesh->material() : nullptr;
    if (!material) return;
    const engine::Vector2 offset = material->GetTextureOffset("_MainTex");
    // The offset is written only when it differs, which spares the material a write at each check.
    if (offset.y != v) material->SetTextureOffset("_MainTex", {0, v});
}

float ResursPart::TintOffset() const {
    const engine::MeshRenderer* mesh = _mesh.get();
    const engine::Material* material = mesh ? mesh->sharedMaterial() : nullptr;
    return material ? material->GetTextureOffset("_MainTex").y : 0;
}

void ResursPart::SetPos(float x, float y, float z, ResursTypeEnum type) {
    _endPos = {x, y, z};
    _resursType = type;
    _startToHero = false;
    // The callback holds a Ref, so a jump that ends after the piece is gone does nothing. Without
    // settings there is no jump and the piece lands immediately.
    if (ArcadeSetting* setting = _setting.get())
        setting->MyDoJump(*gameObject(), _endPos, [self = engine::Ref<ResursPart>(this)] {
            if (self) self->EndFly();
        });
    else
        EndFly();
}

void ResursPart::EndFly() {
    // Puts the piece exactly on the landing point, whichever way it got here.
    transform()->setPosition(_endPos);
    SetTrigger(*gameObject(), true);
}

void ResursPart::OnTriggerEnter(engine::Collider&) { Touch(); }
// Staying counts as well as entering: a piece refused because of a full backpack is tried again
// while the hero stands on it, and goes once there is room.
void ResursPart::OnTriggerStay(engine::Collider&) { Touch(); }

void ResursPart::Touch() {
    // Once the flight has begun, further contacts must not repeat the backpack check and its HUD
    // notice.
    if (_startToHero) return;
    if (!_hero) _hero = HeroControllerArcade::instance;
    HeroControllerArcade* hero = _hero.get();
    if (!hero) return;
    if (hero->BackPackIsFull(_resursType) && _resursType != ResursTypeEnum::mainMoney) return;
    _startToHero = true;
}

void ResursPart::Update() {
    if (!_startToHero) return;
    if (!_hero) _hero = HeroControllerArcade::instance;
    HeroControllerArcade* hero = _hero.get();
    if (!hero) return;
    const engine::Vector3 target = hero->transform()->position();
    // Covers a share of the remaining distance: 0.02 s at speed 8 gives 0.16, or 16 percent. A
    // long frame of 0.2 s gives 1.6, which is clamped to 1 so the piece cannot overshoot the hero.
    const float t = std::clamp(engine::Time::deltaTime() * _speedToHero, 0.0f, 1.0f);
    transform()->setPosition(engine::Vector3::Lerp(transform()->position(), target, t));
    _speedToHero += 0.03f;
    const float pick = _setting ? _setting->DistancToPickResursPart : 1.5f;
    // Interpolation alone may never quite reach a moving hero, so arrival is judged by distance.
    if (engine::Vector3::Distance(transform()->position(), target) < pick) PickUp();
}

void ResursPart::PickUp() {
    // Cleared first so that Update cannot pick the same piece up twice.
    _startToHero = false;
    if (SoundControllerArcade* sound = SoundControllerArcade::Sound.get())
        sound->playSound("sound/Arcade_sounds/Collect", 1, 0, nullptr);
    engine::GameObject* piece = gameObject();
    piece->SetActive(false);
    SetTrigger(*piece, false);
    ArcadeGameController* gc = _gc ? _gc.get() : ArcadeGameController::Instance.get();
    if (gc) {
        gc->SetResurse(_resursType, 1, true);
        gc->TryShowAdsInterstitial();
    }
    // Every piece counts, whatever its kind.
    if (QuestController* quests = QuestController::Instance.get())
        quests->TrySetValue(QuestData::QuestTypeEnum::EXTRACT_RESURS, "", 1, ResursTypeEnum::none);
    // The object goes back under the kind it was drawn for. Only this component is destroyed, and
    // its OnDestroy restores the colour.
    if (ResursPartPools* pools = ResursPartPools::Instance.get()) pools->SetToPool(_resursType, *piece);
    engine::Object::Destroy(this);
}

void ResursPart::Bind(engine::ClassInfo<ResursPart>& c) { c.Method("EndFly", &ResursPart::EndFly); }
