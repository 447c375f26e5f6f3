// Enemy and loot set-up: the hit-point record and floor, the sniper levels' balancer, the loot
// bursts with the gold and card spread, the last-enemy test, the bar visibility list, the moving
// super-headshot targets, the cinema counter and the slow-motion pulse.
#include <algorithm>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/dailyReward/BackPackUI.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/EnemiesVisibilityManager.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/HpSystemEnemyBalancer.h"
#include "game/campaign/LootSystemController.h"
#include "game/campaign/LootSystemUI.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/campaign/newEnemy/HumanHideEnemy.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/foundation/HpLevelSystemSetting.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/traps/KrestikTraps.h"

using engine::io::Prefs;

namespace {

// Prepares a campaign level's enemies and their rewards, and runs the slow-motion pulse. The
// hit-point record must exist before the sniper balancer runs, which does nothing without it. Loot
// set-up gives its burst controllers the size of _allEnemy and a last-enemy test, then hands gold
// and cards to individual people. The head-shot marks instead pick from the children of the
// level's people node, under counters kept in Prefs. The pulse writes the global time scale and
// physics step.
const char* CardColourName(CardsData::CardTypeEnum type) {
    switch (type) {
        case CardsData::CardTypeEnum::blue:
            return "blue";
        case CardsData::CardTypeEnum::yellow:
            return "yellow";
        case CardsData::CardTypeEnum::pink:
            return "pink";
    }
    return "blue";
}

}  // namespace

// ----- the hit-point record -----

void GameController::CheckLevelHpSystem() {
    if (!HpLevelSystemSetting::Instance) {
        CreateKeptSetting("prebaf/HPSystem/HpLevelSystem");
        if (_saveGame.LevelHpSystem) CheckAndSetEnemyNormalLevel();
    }
    // A record whose Init is false counts as absent: its contents are discarded and refilled from
    // the settings. The floor comes before the save, so the file holds the raised levels.
    if (!_saveGame.LevelHpSystem || !_saveGame.LevelHpSystem->Init) {
        _saveGame.LevelHpSystem.emplace();
        if (const HpLevelSystemSetting* settings = HpLevelSystemSetting::Instance.get())
            _saveGame.LevelHpSystem->InitSystem(settings->AllSettingSystem);
        CheckAndSetEnemyNormalLevel();
        saveGame();
    }
}

void GameController::CheckAndSetEnemyNormalLevel() {
    LevelHpSystemEnemy* record = LevelHpSystem();
    const HpLevelSystemSetting* settings = HpLevelSystemSetting::Instance.get();
    if (record == nullptr || settings == nullptr || !record->AllTypes || settings->GrowthRate == 0) return;
    const int damage = StaticSetting::GetFullDamage();
    // The integer division comes before the cast, so the floor climbs in steps of 15 damage: 95 to
    // 109 give 0, 110 gives 1, 125 gives 2.
    const auto k = static_cast<float>((damage - 95) / 15);
    for (EnemyDataLevelHpSystem& kind : *record->AllTypes) {
        using Type = EnemyDataLevelHpSystem::EnemyType;
        if (kind.TypeEnemy != Type::standart_v1 && kind.TypeEnemy != Type::standart_v2 &&
            kind.TypeEnemy != Type::pitBoss)
            continue;
        // With GlobalCoeficent 4, GrowthRate 2 and k 2 the floor is 4 / 2 * 2 - 0.5 = 3.5. A lower
        // level is raised to it and a higher one stays, so repeating the call with the same damage
        // changes nothing.
        const float floor = kind.GlobalCoeficent / settings->GrowthRate * k - 0.5f;
        if (kind.CurrLevel < floor) kind.CurrLevel = floor;
    }
}

// ----- the sniper levels' enemies -----

void GameController::RandomizeEnemyHPSystem() {
    if (gameType != GameTypes::Sniper) return;
    LevelHpSystemEnemy* record = LevelHpSystem();
    engine::Transform* people = LevelPeople();
    if (record == nullptr || people == nullptr) return;
    std::vector<Human*> humans;
    for (engine::Transform* child : people->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        Human* human = child->gameObject()->GetComponent<Human>();
        if (human == nullptr) continue;
        // Horsemen stay out of the list, so the balancer can neither remove them as excess nor
        // choose them for the second kind.
        if (auto* v2 = dynamic_cast<Human_v2*>(human); v2 && v2->TypeNewEnemy == Human_v2::TypeNewEnemyEnum::horseMan)
            continue;
        humans.push_back(human);
    }
    for (Human* excess : HpSystemEnemyBalancer().GetExcessEnemies(
             humans, *record, gameType, StaticSetting::GetFullDamage(), isEscapeLevel, _isBoss, _currLevel)) {
        // The pointer leaves the list before its object is destroyed, because ChooseSecondKind
        // receives the same list afterwards and must not meet a dead pointer.
        std::erase(humans, excess);
        engine::Object::DestroyImmediate(excess->gameObject());
    }
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    HpSystemEnemyBalancer::ChooseSecondKind(humans, scene ? scene->name() : std::string());
}

// ----- loot -----

Human* GameController::FirstOfRoles(Human::HumanBanditType first, Human::HumanBanditType second) const {
    // Role order outranks list order: everyone is searched for the first role before the second is
    // tried, so a boss late in the list beats an early target when boss is passed first.
    for (Human::HumanBanditType role : {first, second})
        for (const auto& h : _allEnemy)
            if (h && h->humanBanditType == role) return h.get();
    return nullptr;
}

void GameController::InitLootSystem() {
    const int enemies = static_cast<int>(_allEnemy.size());
    const float lifetime = phiziks.magnitude() > 10 ? 0.25f : 1.0f;
    CameraControll* camera = _camContr.get();
    // The test holds a Ref and checks it, so a loot system that outlives this controller gets
    // false instead of calling into a destroyed object.
    auto isLast = [self = engine::Ref<GameController>(this)] { return self && self->IslastEnemy(); };
    if (LootSystemController* money = _lootSystemMoney.get()) {
        const int reward = StaticSetting::getMoneyForLevel(_moneyForLevel, multiMoney) -
                           StaticSetting::GetMoneyBonusForLevel(false, _saveGame.UpgradeSystemSaveData);
        money->Init(camera, reward, enemies, isLast, lifetime);
    }
    // The spread runs after Init. Below the unlocking level the system is destroyed and its
    // pointer cleared, so later null checks find no gold; cards follow the same pattern.
    if (_currLevel >= StaticSetting::EnableDropGoldOnLevel && _lootSystemGold) {
        _lootSystemGold->Init(camera, enemies, enemies, isLast, lifetime);
        DistributionGold();
    } else if (_lootSystemGold) {
        engine::Object::Destroy(_lootSystemGold->gameObject());
        _lootSystemGold = nullptr;
    }
    if (_currLevel >= StaticSetting::EnableDropCardOnLevel && _lootSystemCard) {
        _lootSystemCard->Init(camera, enemies, enemies, isLast, lifetime);
        DistributionCard();
        // Each arriving card plays the card-drop panel's claim, the first one showing the panel.
        if (LootSystemUI* ui = _lootSystemCard->UI())
            ui->AddOnDestinationListener([] {
                if (BackPackUI* panel = BackPackUI::Instance()) {
                    if (!panel->gameObject()->activeSelf()) panel->gameObject()->SetActive(true);
                    panel->PlayAnim();
                }
            });
    } else if (_lootSystemCard) {
        engine::Object::Destroy(_lootSystemCard->gameObject());
        _lootSystemCard = nullptr;
    }
}

// The level holds one gold per entry of _allEnemy. With 3 entries the carrier takes all 3; with 7
// he takes 3 and the other 4 go at random to the rest, at most two each. A boss is preferred to a
// target as carrier.
void GameController::DistributionGold() {
    const int gold = static_cast<int>(_allEnemy.size());
    _moneyGoldForLevel = gold;
    Human* carrier = FirstOfRoles(Human::HumanBanditType::boss, Human::HumanBanditType::target);
    if (carrier == nullptr) {
        engine::Log::Error("DistributionGold: the level has neither a target nor a boss to carry its gold");
        return;
    }
    if (gold < 4) {
        carrier->SetGoldParticle(gold);
        return;
    }
    carrier->SetGoldParticle(3);
    std::vector<Human*> rest;
    for (const auto& h : _allEnemy)
        if (h && !h->ItIs({Human::HumanBanditType::target, Human::HumanBanditType::boss}) && !h->ItIsGoodMan())
            rest.push_back(h.get());
    std::vector<int> carried(rest.size(), 0);
    // An empty rest ends the loop at once, because none_of is true for an empty range. That keeps
    // the draw below from indexing an empty list.
    for (int i = 0; i < gold - 3; ++i) {
        // Stops when everyone of the rest already carries two.
        if (std::none_of(carried.begin(), carried.end(), [](int c) { return c <= 1; })) break;
        int pick = 0;
        // Someone already holding two is drawn again. The check above has found a person with
        // fewer, so a valid pick exists.
        do {
            pick = engine::Random::Range(0, static_cast<int>(rest.size()));
        } while (carried[static_cast<std::size_t>(pick)] > 1);
        carried[static_cast<std::size_t>(pick)] += 1;
    }
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (carried[i] > 0) rest[i]->SetGoldParticle(carried[i]);
}

void GameController::DistributionCard() {
    {
        // The card reward of a level number is the same on every replay.
        engine::Random::SeedScope seed(_currLevel * 16344);
        _cardToRewardLevelCount = StaticSetting::GetRandomCardDrop(_currLevel);
        _cardToRewardLevelType = StaticSetting::GetRandomCardDropType(_currLevel);
    }
    // For cards the target comes before the boss, the reverse of gold. Count and type are drawn
    // first because the carrier, the panel and the prefabs below use them.
    Human* carrier = FirstOfRoles(Human::HumanBanditType::target, Human::HumanBanditType::boss);
    if (carrier != nullptr)
        carrier->SetCartParticle(_cardToRewardLevelType, _cardToRewardLevelCount);
    else
        engine::Log::Error("DistributionCard: the level has neither a target nor a boss to carry its cards");
    if (BackPackUI* panel = BackPackUI::Instance())
        panel->SetCardType(_cardToRewardLevelType);
    else
        WarnAbsent("BackPackUI");
    if (LootSystemController* cards = _lootSystemCard.get()) {
        // The colour ends both prefab names, so blue loads Res_heroCard_snip_blue. A failed load
        // skips the replacement.
        const std::string colour = CardColourName(_cardToRewardLevelType);
        if (auto pickup =
                engine::Resources::Load<engine::GameObject>("prebaf/Loot_particles/Res_heroCard_snip_" + colour))
            cards->SetParticlePrefab(pickup.get());
        if (auto icon = engine::Resources::Load<engine::GameObject>(
                "prebaf/Loot_particles/Canvas money particle card_" + colour))
            if (LootSystemUI* ui = cards->UI())
                ui->ForceSetCanvasParticlePref(icon->GetComponent<engine::RectTransform>());
    }
}

// True needs exactly one living enemy, so it is false again when nobody is left. With the boss
// alive, the next hit must also be enough to finish him: 30 hit points against damage 40 give -10,
// so true; 50 points leave 10, so false.
bool GameController::IslastEnemy() const {
    int alive = 0;
    for (const auto& h : _allEnemy)
        if (h && !h->IsDeadF()) ++alive;
    if (_isBoss && alive == 1 && _bossObj && !_bossObj->IsDeadF()) {
        const int damage = _hc ? _hc->GetDamagePower() : damageHero;
        return _bossObj->CurrHP() - damage <= 0;
    }
    return alive == 1;
}

void GameController::InitEnemyVisibleManager() {
    EnemiesVisibilityManager* manager = gameObject()->AddComponent<EnemiesVisibilityManager>();
    _enemiesVisibilityManager = manager;
    std::vector<engine::Ref<IEnemiesVisibility>> list;
    // The filter goes by run-time type, so classes derived from HumanHideEnemy stay out too.
    for (const auto& h : _allEnemy)
        if (h && dynamic_cast<HumanHideEnemy*>(h.get()) == nullptr) list.emplace_back(h.get());
    // Civilians take part once they carry the visibility interface.
    for (const auto& c : _allCivil)
        if (auto civil = engine::Ref<IEnemiesVisibility>::FromObject(c.get())) list.push_back(civil);
    manager->Init(list);
}

// ----- moving super-headshot targets -----

void GameController::SuperPricelLogicCheck() {
    if (gameType != GameTypes::Sniper || _currLevel < StaticSetting::SuperHeadShotLogicStart) return;
    engine::Transform* people = LevelPeople();
    if (people == nullptr) return;
    std::vector<Human*> candidates;
    for (engine::Transform* child : people->children()) {
        Human* human = child->gameObject()->GetComponent<Human>();
        using T = Human::HumanBanditType;
        if (human == nullptr || !human->ItIs({T::idleShot, T::idleNOTSHOT, T::runAndStop, T::runNonStop, T::target}))
            continue;
        if (human->ItIsGoodMan()) continue;
        candidates.push_back(human);
    }
    // The props' cross markers keep their own people: no mark in front of those.
    if (engine::GameObject* stuff = engine::GameObject::Find("Level_stuff"))
        if (engine::Transform* props = stuff->transform()->Find("props"))
            for (Human* linked : KrestikTraps::LinkedHumans(props)) std::erase(candidates, linked);
    if (candidates.empty()) return;

    // Needs a non-empty list. The chosen person is removed, so nobody gets two marks.
    auto placeOne = [&candidates](int kind) {
        const int i = engine::Random::Range(0, static_cast<int>(candidates.size()));
        candidates[static_cast<std::size_t>(i)]->AddSuperPricel({kind});
        candidates.erase(candidates.begin() + i);
    };
    // The counters are only read here, and they open the kinds in order: idle below 3 places one
    // mark of kind 0, then reflection below 3 places one of kind 1, and after that a whole scheme
    // is used.
    const int idle = Prefs::GetInt(std::string(StaticSetting::SUPER_HEADSHOT_LOGIC_IDLE_KEY), 0);
    if (idle < 3) {
        placeOne(0);
        return;
    }
    const int reflection = Prefs::GetInt(std::string(StaticSetting::SUPER_HEADSHOT_LOGIC_REFLECTION_KEY), 0);
    const int circle = Prefs::GetInt(std::string(StaticSetting::SUPER_HEADSHOT_LOGIC_CIRCLE_KEY), 0);
    if (reflection < 3) {
        placeOne(1);
        return;
    }
    // Reflection 3 and circle 2 make 5 and still give the first scheme; one more makes 6 and gives
    // the full one.
    const std::vector<int> scheme = reflection + circle < 6 ? StaticSetting::SuperHeadShotGetFirstScheme()
                                                            : StaticSetting::SuperHeadShotGetFullScheme();
    for (int kind : scheme) {
        if (candidates.empty()) break;
        placeOne(kind);
    }
}

// ----- the slow-motion cinema counter and the pulse -----

void GameController::CheckSlowCinemaStart(int count) {
    // Only a negative counter is filled, so a running one is not restarted. A count of 3 stores 2;
    // each sniper win takes one off, so three wins bring it to -1 and the next call can fill it
    // again.
    if (count > 0 && _saveGame.SlowBulletCinemaCountLevelShot < 0) _saveGame.SlowBulletCinemaCountLevelShot = count - 1;
}

int GameController::GetSlowBulletCinemaCountLevelShot() const { return _saveGame.SlowBulletCinemaCountLevelShot; }

void GameController::TurnOnSlowMo() {
    if (slowMoSequence) slowMoSequence->Kill();
    const float from = engine::Time::timeScale();
    // Both tweens share this value, which begins at the current time scale, so a pulse that
    // interrupts another continues from there without a jump.
    auto value = std::make_shared<float>(from);
    auto get = [value] { return *value; };
    auto set = [value](float v) {
        *value = v;
        SetSlowMoValue(v);
    };
    slowMoSequence = engine::Tweens::NewSequence();
    slowMoSequence->Append(engine::Tweens::To(get, set, 0.3f, 0.3f));
    slowMoSequence->Append(engine::Tweens::To(get, set, 1.0f, 0.3f));
    slowMoSequence->SetUpdate(true);
}

// The physics step shrinks with the time scale, so the number of steps per real second stays the
// same: at 0.3 each step covers 0.3 of the base step.
void GameController::SetSlowMoValue(float value) {
    engine::Time::setTimeScale(value);
    engine::Time::setFixedDeltaTime(value * kBasePhysicsStep);
}
