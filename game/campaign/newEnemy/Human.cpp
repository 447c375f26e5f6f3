#include "game/campaign/newEnemy/Human.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/campaign/newEnemy/Human_v2.h"

ENGINE_REGISTER_CLASS(Human)

bool Human::IsActive() const { return gameObject()->activeSelf(); }
engine::Vector3 Human::GetTargetForShot() { return transform()->position(); }
void Human::SetWaveManager(WaveManager* _waveManager, bool _hide) {
    (void)_waveManager;
    waitPack = true;
    if (_hide) gameObject()->SetActive(false);
}
void Human::EnableEnemyFromWaveManager(bool alarm) {
    waitPack = false;
    gameObject()->SetActive(true);
    if (alarm) {
        Init();
        attemptStart();
    }
}
engine::GameObject* Human::GetHealthBar() { return nullptr; }
engine::Collider* Human::GetHead() { return head.get(); }
void Human::SetBarActive(bool, bool) {}

void Human::Start() {
    if (!isInit) Init();
}
void Human::Init() { isInit = true; }
void Human::stopAndShot() {}
void Human::attemptStart() {}
void Human::lookAt() {}
void Human::shotEnd() {}
void Human::continueShot() {}
bool Human::checkPause() { return false; }
void Human::Update() {}
void Human::dead() { _isDead = true; }
void Human::addDamageExplosuv(bool, std::optional<engine::Vector3>) {}
void Human::addDamage(const engine::RaycastHit&, engine::Vector3, int, bool, bool, bool) {}
bool Human::IsRun() { return false; }
engine::Vector3 Human::GetPositionOnTextDamage() { return transform()->position() + engine::Vector3(0, 2.5f, 0); }

bool Human::ItIsGoodMan() const {
    const auto* v2 = dynamic_cast<const Human_v2*>(this);
    return v2 != nullptr && v2->TypeNewEnemy == Human_v2::TypeNewEnemyEnum::old_v2 &&
           v2->_typeTargetAttack == Human_v2::TypeTargetAttackEnum::enemy &&
           v2->_typePiuPiu == Human_v2::TypePiuPiuEnum::good;
}
bool Human::ItIs(std::initializer_list<HumanBanditType> typesToCheck) const {
    for (HumanBanditType t : typesToCheck)
        if (t == humanBanditType) return true;
    return false;
}
int Human::NewEnemyKind() const {
    const auto* v2 = dynamic_cast<const Human_v2*>(this);
    return v2 != nullptr ? static_cast<int>(v2->TypeNewEnemy) : -1;
}
bool Human::IsHeadShotHit(const engine::RaycastHit&) { return false; }
std::pair<engine::GameObject*, engine::SkinnedMeshRenderer*> Human::getTargetMeshData() { return {}; }
void Human::AddSuperPricel(const std::vector<int>&) {}
void Human::SetGoldParticle(int val) { _goldPart += val; }
void Human::SetCartParticle(CardsData::CardTypeEnum type, int val) {
    _cardDrop.SetCart(type, val);
    _cardTypeDrop = type;
}
void Human::setLoseEscape() { _targetInEscape = true; }
void Human::devEscape() {}
void Human::effectShotPlay() {}
int Human::FixOneShot() { return 0; }

void Human::Bind(engine::ClassInfo<Human>& c) {
    c.Field("humanType", &Human::humanType);
    c.Field("speed", &Human::speed);
    c.Field("stayWaitSecond", &Human::stayWaitSecond);
    c.Field("wayPoints", &Human::wayPoints);
    c.Field("relaxIdleType", &Human::relaxIdleType);
    c.Field("humanBanditType", &Human::humanBanditType);
    c.Field("speedWhenGoToShot", &Human::speedWhenGoToShot);
    c.Field("stayWaitSecondBandit", &Human::stayWaitSecondBandit);
    c.Field("shotWait", &Human::shotWait);
    c.Field("wayPointsBandit", &Human::wayPointsBandit);
    c.Field("attempIdleType", &Human::attempIdleType);
    c.Field("hatObj", &Human::hatObj);
    c.Field("effectShot", &Human::effectShot);
    c.Field("DefenseEnable", &Human::DefenseEnable);
    c.Field("hatToThrow", &Human::hatToThrow);
    c.Field("wayPointInner", &Human::wayPointInner);
    c.Field("wayPointBanditInner", &Human::wayPointBanditInner);
    c.Field("anim", &Human::anim);
    c.Field("waitPack", &Human::waitPack);
    c.Field("isInit", &Human::isInit);
    c.Field("IsRemovingCandidate", &Human::IsRemovingCandidate);
    c.Field("Importance", &Human::Importance);
    c.Field("FixHpForOneShot", &Human::FixHpForOneShot);
    c.Field("head", &Human::head);
    c.Field("_typeLevelHpSystem", &Human::_typeLevelHpSystem);
    c.Field("_randomizerHPSystem", &Human::_randomizerHPSystem);
    c.Field("_power", &Human::_power);
    c.Field("_shotToReloadRifl", &Human::_shotToReloadRifl);
    c.Field("_randomMesh", &Human::_randomMesh);
    c.Field("_needInitAiSystem", &Human::_needInitAiSystem);
    c.Field("_overrideAnimator", &Human::_overrideAnimator);
    c.Method("effectShotPlay", &Human::effectShotPlay);
    c.Method("shotEnd", &Human::shotEnd);
    c.Method("devEscape", &Human::devEscape);
}
