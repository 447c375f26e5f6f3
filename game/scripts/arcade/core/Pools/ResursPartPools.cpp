/*
 * Keeps inactive resource pieces for reuse instead of creating one for each flight. Awake
 * publishes the instance and fills the lists; GetPoolPart then takes a piece out of its list and
 * SetToPool appends it again. While a piece is out, no list refers to it, so the borrower has to
 * hand it back under a kind that maps to the same list.
 */
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(ResursPartPools)

void ResursPartPools::Awake() {
    Instance = this;
    // One round adds a piece of each of the five templates, so a count of 5 makes 25 pieces.
    // Boards need no round of their own because they share the rock list.
    for (int i = 0; i < _startCountResursPart; ++i) {
        AddWood();
        AddRock();
        AddArcadeMoney();
        AddMainMoney();
        AddMoneyCoin();
    }
}

// The pointer refers to a member list, so it is valid only as long as this component. Both taking
// and returning go through this mapping, which keeps the two in agreement.
std::vector<engine::Ref<engine::GameObject>>* ResursPartPools::PoolFor(ResursTypeEnum type) {
    switch (type) {
        case ResursTypeEnum::wood:
            return &_woodPoolList;
        case ResursTypeEnum::rock:
        case ResursTypeEnum::woodBoard:
            return &_rockPoolList;  // boards fly as rock pieces
        case ResursTypeEnum::arcadeMoney:
            return &_arcadeMoneyPoolList;
        case ResursTypeEnum::mainMoney:
            return &_mainMoneyPoolList;
        case ResursTypeEnum::MoneyCoin:
            return &_monetCoinPoolList;
        case ResursTypeEnum::none:
            break;
    }
    return nullptr;
}

namespace {
void AddTo(engine::GameObject* prefab, engine::Transform* parent, std::vector<engine::Ref<engine::GameObject>>& pool) {
    // An unset template adds nothing, so its pool can still be empty after a refill.
    if (!prefab) return;
    engine::GameObject* piece = engine::Object::Instantiate(prefab, parent);
    piece->SetActive(false);
    pool.emplace_back(piece);
}
}  // namespace

engine::GameObject* ResursPartPools::GetPoolPart(ResursTypeEnum type) {
    std::vector<engine::Ref<engine::GameObject>>* pool = PoolFor(type);
    if (!pool) return nullptr;
    // Pieces destroyed with a parent that went away are skipped.
    std::erase_if(*pool, [](const engine::Ref<engine::GameObject>& piece) { return !piece; });
    if (pool->empty()) {
        // A refill makes a single piece, just enough for this request.
        switch (type) {
            case ResursTypeEnum::wood:
                AddWood();
                break;
            case ResursTypeEnum::rock:
            case ResursTypeEnum::woodBoard:
                AddRock();
                break;
            case ResursTypeEnum::arcadeMoney:
                AddArcadeMoney();
                break;
            case ResursTypeEnum::mainMoney:
                AddMainMoney();
                break;
            case ResursTypeEnum::MoneyCoin:
                AddMoneyCoin();
                break;
            case ResursTypeEnum::none:
                break;
        }
    }
    // Still empty means that the kind has no template, so callers must handle null.
    if (pool->empty()) return nullptr;
    // The pointer is read before the erase destroys its list entry. Taking from the front while
    // returns go to the back reuses the longest idle piece first. The piece is handed out
    // inactive.
    engine::GameObject* piece = pool->front().get();
    pool->erase(pool->begin());
    return piece;
}

// There is no check for duplicates: return a piece once per loan, or two later requests could
// receive the same object.
void ResursPartPools::SetToPool(ResursTypeEnum type, engine::GameObject& val) {
    val.SetActive(false);
    if (auto* pool = PoolFor(type)) pool->emplace_back(&val);
}

void ResursPartPools::AddWood() { AddTo(_wood.get(), transform(), _woodPoolList); }
void ResursPartPools::AddRock() { AddTo(_rock.get(), transform(), _rockPoolList); }
void ResursPartPools::AddArcadeMoney() { AddTo(_arcadeMoney.get(), transform(), _arcadeMoneyPoolList); }
void ResursPartPools::AddMainMoney() { AddTo(_mainMoney.get(), transform(), _mainMoneyPoolList); }
void ResursPartPools::AddMoneyCoin() { AddTo(_moneyCoin.get(), transform(), _monetCoinPoolList); }

void ResursPartPools::Bind(engine::ClassInfo<ResursPartPools>& c) {
    c.Field("_startCountResursPart", &ResursPartPools::_startCountResursPart);
    c.Field("_wood", &ResursPartPools::_wood);
    c.Field("_rock", &ResursPartPools::_rock);
    c.Field("_arcadeMoney", &ResursPartPools::_arcadeMoney);
    c.Field("_mainMoney", &ResursPartPools::_mainMoney);
    c.Field("_moneyCoin", &ResursPartPools::_moneyCoin);
}
