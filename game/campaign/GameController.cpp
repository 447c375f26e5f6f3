// The level controller's creation, scene start, counting, dressing, target, alarm, effects and
// small helpers. Save, outcome, rewards, loot, popups and analytics have their own files.
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/SlowmoBulletFlyController.h"
#include "game/campaign/GameController.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/UI/MainUI.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/EnemiesVisibilityManager.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/LootSystemController.h"
#include "game/campaign/WaveManager.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/campaign/newEnemy/Shelters.h"
#include "game/foundation/ABConfig.h"
#include "game/foundation/BiomSetting.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/LinkingPrefab.h"
#include "game/foundation/MaxAds.h"
#include "game/foundation/ScriptableHeroRiffleParams.h"
#include "game/foundation/ScriptableHeroSkinParams.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/FPS/CameraControllFps.h"

// Runs one campaign level from scene load to teardown. Awake keeps the scene's hero values, loads
// the save and publishes the controller through the static gameController; Start then applies the
// level's gravity, takes services from EntitiesLocator, dresses the hero, counts the people and
// opens the lobby, loot and analytics parts. Update only advances the level timer and runs the win
// and loss test. Actors join the shared people lists through Register or the scene-start count,
// while alarm, wave and shelter calls go out again as events. Absent scene parts are mostly logged
// or skipped, so a sparsely filled scene still starts.
ENGINE_REGISTER_CLASS(GameController)

namespace {

// A null effect gives null particles and PlayAt ignores null, so callers can pass an effect field
// that the scene left empty without testing it first.
engine::ParticleSystem* ParticlesOf(engine::GameObject* effect) {
    return effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
}

void PlayAt(engine::ParticleSystem* particles, engine::Vector3 position) {
    if (particles == nullptr) return;
    // The same particle system is reused for successive hits; clearing it first removes what is
    // left of the previous burst before the system moves to the new position.
    particles->Clear();
    particles->transform()->setPosition(position);
    particles->Play();
}

}  // namespace

// Null when either "Level_stuff" or its "human" child is absent, so callers must test the result.
engine::Transform* GameController::LevelPeople() {
    engine::GameObject* stuff = engine::GameObject::Find("Level_stuff");
    return stuff ? stuff->transform()->Find("human") : nullptr;
}

// ----- creation and scene start -----

void GameController::Awake() {
    // These two copies must be taken before loadGame, which replaces damageHero and maxHPHero with
    // the saved values. Afterwards the scene's own numbers survive only here, behind
    // StartHeroDamage and StartHeroHealth.
    startHeroDamage = damageHero;
    startHeroHealth = maxHPHero;
    _maxLevel = StaticSetting::MaxLevel;
    loadGame();
    LoadArcadeSave();
    gameController = this;
    // An exposure delay of 0 in the scene means "not set": 0 becomes 2.5 seconds, while 1.2 stays
    // 1.2.
    _timeToDamageHero = timeToDamage == 0 ? 2.5f : timeToDamage;
    CheckBiomSetting();
    // Works on the hit-point record held inside the save, so it has to follow loadGame; the sniper
    // randomizing after it comes once that record exists.
    CheckLevelHpSystem();
    RandomizeEnemyHPSystem();
    _goldUpgradesOn = true;
}

// Creates a settings object that outlives the scene. A missing template is logged and nothing is
// created, so callers cannot count on the setting existing afterwards.
void GameController::CreateKeptSetting(std::string_view path) {
    const engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(path);
    if (!prefab) {
        engine::Log::Error(std::string("GameController: the template \"") + std::string(path) +
                           "\" is missing; add it under content/resources");
        return;
    }
    engine::GameObject* setting = engine::Object::Instantiate(prefab.get(), transform());
    // Kept across loads: the engine keeps a hierarchy's root, so the setting leaves the controller first.
    setting->transform()->SetParent(nullptr);
    engine::Object::DontDestroyOnLoad(setting);
}

void GameController::CheckBiomSetting() {
    // The setting survives scene loads, so this test keeps later levels from creating a second
    // one.
    if (!BiomSetting::Instanse) CreateKeptSetting("prebaf/BiomSetting/BiomSetting");
}

void GameController::Start() {
    _deathMatchOn = ABConfig::BoolOrDefault(ABConfigKeys::death_match_on);
    LoadChalangePopUpData();
    levelCountForAds += 1;
    // The live copy and the save record are raised together, so the record already agrees with the
    // copy before the next saveGame mirrors one into the other.
    _saveGame.levelCountForAds += 1;
    engine::Physics::setGravity(phiziks);
    engine::Time::setTargetFrameRate(60);

    if (engine::GameObject* music = engine::GameObject::Find("soundBack"))
        backGraundMusic = music->GetComponent<engine::AudioSource>();

    // The service references are filled here and not in Awake. The dressing, counting and later
    // set-up steps below read them, so they must stay after this block.
    EntitiesLocator* locator = EntitiesLocator::Instance();
    _hc = locator->heroController;
    _mainUI = locator->mainUI;
    _camContr = locator->cameraControll;
    _camFPSContr = locator->cameraControllFps;
    _ads = locator->maxAds;

    if (_camContr)
        _camContr->Initialize();
    else
        WarnAbsent("CameraControll");

    _targetObj = nullptr;
    // The target search runs one frame later; until then _targetObj is null, and code that reads
    // it must allow for that.
    StartCoroutine(FindTargetNextFrame());
    swichHeroAndSkin();
    // The counting fills the people lists that the visibility manager and the loot distribution
    // further down work from, so it has to come before both.
    setCountEnemyInLevel();

    // The listener volume must be set before playMusic, which copies it into the music source:
    // with music switched off both become 0, otherwise both become 1.
    engine::AudioListener::setVolume(_musicEnable ? 1.0f : 0.0f);
    playMusic();

    // The event carries the type in lower case, so SlowBullet is sent as "slowbullet". The lambda
    // takes unsigned char because std::tolower is undefined for negative char values.
    std::string type = EnumName(gameType);
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // A curve-bullet level reports its current mission number in place of the campaign level
    // number.
    StaticSetting::SendMainWindowsEvent(gameType == GameTypes::SlowBullet ? CurveMission() : _currLevel,
                                        scene ? scene->name() : std::string(), levelCountForAds, type);

    checkLoseThisLevel();
    CheckDevMenuCanOpen();
    // Our input has no user-interface input override for a scene to remove.

    if (gameType != GameTypes::SlowBullet) {
        // The offers in this block belong to the lobby shown in front of a campaign level;
        // curve-bullet levels start without it and skip them all, the footer included.
        CheckFirstDataCuveBullet();
        CheckFirstDataShooting();
        CheckFirstDataDeathMatch();
        TryToShowDailyReward();
        TryShowPopupBonisLevel();
        TryShowPopapChalange();
        InitFooterBnt();
    }
    InitEnemyVisibleManager();
    InitLootSystem();
    // Reports and clears the note left by an unfinished level. It has to run before
    // PackForAnaliticCurve below prepares a new closing event, or the report would deal with this
    // level instead of the previous one.
    CheckClosedGameBefore();
    TryShowTutorNewShop();
    SuperPricelLogicCheck();
    if (gameType == GameTypes::SlowBullet) {
        // This counter is raised directly in the save record, with no controller copy involved,
        // and is written to disk at once by saveGame.
        _saveGame.CountCurveLevelPlay += 1;
        saveGame();
        PackForAnaliticCurve();
    }
}

void GameController::Update() {
    // deltaTime is game time, so the level timer slows with the time scale: one real second at
    // half speed adds about 0.5.
    _timerLevelPlay += engine::Time::deltaTime();
    chechWinAndLose();
}

void GameController::OnDestroy() {
    // Gravity is an engine-wide setting, so without this a level's own phiziks would stay in force
    // in the next scene.
    engine::Physics::setGravity(_startPhiziks);
    // A scene left during the half-speed second must not carry it into the next level.
    if (_slowTimeRunning) {
        engine::Time::setTimeScale(1);
        engine::Time::setFixedDeltaTime(kBasePhysicsStep);
    }
}

std::string GameController::EnumName(GameTypes type) {
    // There is no default case, which lets the compiler warn when a new type is added without a
    // name.
    switch (type) {
        case GameTypes::Sniper:
            return "Sniper";
        case GameTypes::Bonus:
            return "Bonus";
        case GameTypes::Gatling:
            return "Gatling";
        case GameTypes::Cannon:
            return "Cannon";
        case GameTypes::Pistol:
            return "Pistol";
        case GameTypes::SlowBullet:
            return "SlowBullet";
    }
    // Reached when the scene supplies a number outside the enum; the number itself becomes the
    // name, so 9 gives "9".
    return std::to_string(static_cast<int>(type));
}

void GameController::WarnAbsent(std::string_view service) {
    // Each service name is logged once per controller, which keeps calls repeated during play,
    // such as the money effect of every kill, from flooding the log.
    if (std::find(_warnedAbsent.begin(), _warnedAbsent.end(), service) != _warnedAbsent.end()) return;
    _warnedAbsent.emplace_back(service);
    engine::Log::Warning("GameController: no " + std::string(service) + " in this level; its part is skipped");
}

// ----- the level's people -----

void GameController::setCountEnemyInLevel() {
    // Civilians and allies are rebuilt from the scene, while _allEnemy keeps whoever registered
    // earlier. AddToList skips entries already present, so a person who registered before this
    // count is not listed twice.
    _allCivil.clear();
    _allFriends.clear();
    engine::Transform* people = LevelPeople();
    if (people == nullptr) {
        engine::Log::Error("GameController: the scene has no \"Level_stuff\"/\"human\"; the level has no people");
    } else {
        // Looks at the direct children of "human" only. The counters separate the roles: five
        // bandits, one target and two civil-role Humans give _countEnemy 5 and
        // _allEnemyOnStartLevel 6, while all eight belong in _allEnemy.
        for (engine::Transform* child : people->children()) {
            if (Human* human = child->gameObject()->GetComponent<Human>()) {
                switch (human->humanBanditType) {
                    // Civil-role Humans share the enemy list but raise neither counter, so they do
                    // not affect the kill progress shown to the player.
                    case Human::HumanBanditType::civil:
                        AddToList(_allEnemy, engine::Ref<Human>(human));
                        break;
                    case Human::HumanBanditType::target:
                        _allEnemyOnStartLevel += 1;
                        AddToList(_allEnemy, engine::Ref<Human>(human));
                        break;
                    case Human::HumanBanditType::boss:
                        _isBoss = true;
                        _bossObj = human;
                        _allEnemyOnStartLevel += 1;
                        AddToList(_allEnemy, engine::Ref<Human>(human));
                        break;
                    default:
                        // Allies are stored as Human_v2. If the cast fails it gives null, and
                        // AddToList drops null entries.
                        if (human->ItIsGoodMan()) {
                            AddToList(_allFriends, engine::Ref<Human_v2>(dynamic_cast<Human_v2*>(human)));
                        } else {
                            _countEnemy += 1;
                            _allEnemyOnStartLevel += 1;
                            AddToList(_allEnemy, engine::Ref<Human>(human));
                        }
                        break;
                }
            } else if (CivilHumans* civil = child->gameObject()->GetComponent<CivilHumans>()) {
                AddToList(_allCivil, engine::Ref<CivilHumans>(civil));
            }
        }
        if (engine::Transform* shelters = people->Find("shelters")) {
            // The optional becomes engaged as soon as the scene has a "shelters" node, even an
            // empty one. emplace starts a fresh list, which is then refilled from the node's
            // subtree, inactive shelters included.
            _allShelters.emplace();
            for (Shelters* shelter : shelters->gameObject()->GetComponentsInChildren<Shelters>(true))
                _allShelters->emplace_back(shelter);
        }
    }
    if (_mainUI) _mainUI->setEnemyTextUI(_countEnemy, _countKillEnemy);
}

// The list can already hold managers set by the scene, since enemiesPacks is also a bound field;
// AddToList keeps a manager that appears in both from being entered twice.
void GameController::Register(const engine::Ref<WaveManager>& manager) { AddToList(enemiesPacks, manager); }

void GameController::Register(const engine::Ref<Human>& human) {
    // The role is read from the person before AddToList could reject a null, so null has to be
    // turned away here.
    if (!human) return;
    if (human->ItIsGoodMan())
        AddToList(_allFriends, human.As<Human_v2>());
    else
        AddToList(_allEnemy, human);
}

void GameController::Register(const engine::Ref<CivilHumans>& civilian) { AddToList(_allCivil, civilian); }

void GameController::Register(const engine::Ref<Shelters>& shelter) {
    if (!shelter) return;
    // AllShelters stays empty as an optional until the first shelter arrives, which lets readers
    // tell a level without shelters from one that has them.
    if (!_allShelters) _allShelters.emplace();
    AddToList(*_allShelters, shelter);
}

// ----- the hero's looks -----

void GameController::swichHeroAndSkin() {
    // Bonus levels leave before any lookup, so a missing HeroController is not reported there.
    if (gameType == GameTypes::Bonus) return;
    ScriptableHeroSkinParams* skin = StaticSetting::GetHeroDataScriptable(currSkinPers);
    ScriptableHeroRiffleParams* rifle = StaticSetting::GetGunDataScriptable(currSkinRiffle);
    if (!_hc) {
        WarnAbsent("HeroController");
        return;
    }
    if (skin != nullptr && _hc->hat) {
        if (engine::Transform* hats = _hc->hat->transform()->Find("Hats")) {
            // The old hat is looked up before the new one is created, so child 0 is still the
            // previous hat. A skin without a hat leaves the holder with no replacement.
            if (engine::Transform* old = hats->GetChild(0)) engine::Object::Destroy(old->gameObject());
            if (skin->Hat) engine::Object::Instantiate(skin->Hat.get(), hats);
        }
    }
    if (skin != nullptr && hero) {
        if (engine::Transform* body = hero->transform()->Find("fbi"))
            if (auto* renderer = body->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()) {
                auto materials = renderer->materials();
                // The skin texture goes into the body's second material; a body with fewer than
                // two materials keeps its look.
                if (materials.size() > 1 && materials[1]) materials[1]->SetTexture("_MainTex", skin->TextureHero.get());
            }
    }
    if (rifle != nullptr && _hc->riffle) {
        engine::Transform* holder = _hc->riffle->transform();
        if (engine::Transform* old = holder->GetChild(0)) engine::Object::Destroy(old->gameObject());
        if (rifle->Gun) engine::Object::Instantiate(rifle->Gun.get(), holder);
    }
    // Comes last so that the hero's parameters are refreshed after the model changes. It runs even
    // when the skin or rifle record was not found.
    _hc->UpdateHeroParams();
}

// ----- the target -----

engine::Routine GameController::FindTargetNextFrame() {
    co_await engine::NextFrame{};
    FindTarget();
}

void GameController::FindTarget() {
    const bool gunLevel =
        gameType == GameTypes::Gatling || gameType == GameTypes::Cannon || gameType == GameTypes::Pistol;
    float nearest = 0, farthest = 0;
    bool measured = false;
    Human* target = nullptr;
    // Passing true includes inactive Humans, so a target waiting to be activated is found as well.
    // The first target or boss met is kept; each further one is only logged.
    for (Human* human : engine::Object::FindObjectsOfType<Human>(true)) {
        if (human->humanBanditType == Human::HumanBanditType::target ||
            human->humanBanditType == Human::HumanBanditType::boss) {
            if (target == nullptr)
                target = human;
            else
                engine::Log::Error("На сцене не может быть 2 врага с типом 'Target'");
        }
        if (gunLevel && hero) {
            const float d = engine::Vector3::Distance(hero->transform()->position(), human->transform()->position());
            nearest = measured ? std::min(nearest, d) : d;
            farthest = measured ? std::max(farthest, d) : d;
            measured = true;
        }
    }
    // Mounted-weapon and pistol levels aim at the midpoint between the nearest and farthest
    // person: 20 m and 50 m give 20 + 30 × 0.5 = 35 m. Without a hero or any Human the scene's
    // value stays.
    if (gunLevel && measured) enemyMidleDistance = nearest + (farthest - nearest) * 0.5f;
    if (target == nullptr) {
        engine::Log::Error("Нет врага с типом 'Target'");
        return;
    }
    _targetObj = target->gameObject();
    copyMeshData();
}

// Makes the wanted poster resemble the target by copying its mesh, main texture and hat. Each part
// is optional, so a target without a hat still gets its body copied.
void GameController::copyMeshData() {
    Human* target = _targetObj ? _targetObj->GetComponent<Human>() : nullptr;
    if (target == nullptr || !TargetForWindows) return;
    auto [hat, skinned] = target->getTargetMeshData();
    if (auto* poster = TargetForWindows->GetComponentInChildren<engine::SkinnedMeshRenderer>(true); poster && skinned) {
        poster->sharedMesh = skinned->sharedMesh;
        engine::Material* from = skinned->sharedMaterial();
        if (engine::Material* to = poster->material(); to && from)
            to->SetTexture("_MainTex", from->GetTexture("_MainTex"));
    }
    // The hat is matched by name: the poster's holder carries ready-made hats, and the one named
    // like the target's is switched on. With no match the poster shows no added hat.
    if (hat && HatConteiner)
        if (engine::Transform* same = HatConteiner->transform()->Find(hat->name())) same->gameObject()->SetActive(true);
}

// ----- alarm and events -----

void GameController::AttamptEnemy() {
    if (_isAttempt) return;
    for (Human* human : engine::Object::FindObjectsOfType<Human>()) human->attemptStart();
    if (_mainUI) _mainUI->hideSkipBtn();
    OnAttemptEvent.Invoke();
    // Walks a copy of the list, because FirstShoot may lead to another manager registering, and
    // growing the vector during the loop would invalidate its iterators.
    for (const engine::Ref<WaveManager>& pack : std::vector(enemiesPacks))
        if (pack) pack->FirstShoot();
    // Set after everyone has been told, so code running inside the alarm, listeners of
    // OnAttemptEvent included, still reads IsAttempt() as false.
    _isAttempt = true;
}

void GameController::SentNextWaveStart() { StartCoroutine(RaiseNextWaveStart()); }

engine::Routine GameController::RaiseNextWaveStart() {
    // The wait lets the caller finish its current frame before listeners hear of the new wave.
    co_await engine::NextFrame{};
    onNextWaveStartEvent.Invoke();
}

void GameController::ShelterOrPiuPiuAttaking() { OnShelterDamageEvent.Invoke(); }

void GameController::ShelterNextPhase() { OnShelterNextPhaseEvent.Invoke(); }

// ----- hit effects -----

bool GameController::CurveFlightRuns() const {
    const SlowmoBulletFlyController* rig = SlowmoBulletFlyController::Instanse.get();
    return gameType == GameTypes::SlowBullet && rig != nullptr && rig->IsStarted();
}

void GameController::sheadShot(engine::Vector3 position, bool play) {
    if (CurveFlightRuns()) {
        // During a curve-bullet flight the position is stored whatever `play` says;
        // HeadShotSlowCachePlay shows it later. The headshot count below grows in either case,
        // even when no effect is played.
        _headShotSlowCache.push_back(position);
    } else if (play) {
        PlayAt(ParticlesOf(sheadShotEff.get()), position);
    }
    _headShot += 1;
}

void GameController::HeadShotSlowCachePlay() {
    if (sheadShotEff)
        for (const engine::Vector3& position : _headShotSlowCache) {
            // Each position gets its own copy, because PlayAt clears and moves a system: one
            // shared effect would show only the last headshot. The copies remove themselves after
            // 2 seconds.
            engine::GameObject* copy = engine::Object::Instantiate(sheadShotEff.get());
            PlayAt(ParticlesOf(copy), position);
            engine::Object::Destroy(copy, 2);
        }
    // The positions are dropped even when the level has no headshot effect, so a later flight does
    // not replay old ones.
    _headShotSlowCache.clear();
}

void GameController::CritEffectPlay(engine::Vector3 position) { PlayAt(ParticlesOf(CritEffect.get()), position); }

void GameController::SuperCritEffectPlay(engine::Vector3 position) {
    PlayAt(ParticlesOf(SuperCritEffect.get()), position);
}

void GameController::MoneyEffectKill(engine::Vector3 position) {
    // The effect is created on the first kill and reused afterwards. If its template is absent
    // nothing is stored, so the next kill tries again, with the warning logged just once.
    if (!_moneyEffect) {
        LinkingPrefab* links = EntitiesLocator::Instance()->linkingPrefab.get();
        if (links == nullptr || !links->PrefabMoneyEffect) {
            WarnAbsent("LinkingPrefab money effect");
            return;
        }
        _moneyEffect = engine::Object::Instantiate(links->PrefabMoneyEffect.get());
    }
    PlayAt(ParticlesOf(_moneyEffect.get()), position);
}

// ----- music -----

void GameController::stopMusic() {
    if (backGraundMusic && backGraundMusic->isPlaying()) backGraundMusic->Pause();
}

void GameController::playMusic() {
    if (!backGraundMusic) return;
    backGraundMusic->volume = engine::AudioListener::volume();
    // Resumes with UnPause, the counterpart of the Pause in stopMusic, so the track continues from
    // where it stopped.
    if (!backGraundMusic->isPlaying()) backGraundMusic->UnPause();
}

// ----- small helpers -----

void GameController::ShowEmodjiAllCivil(EmonjiAnimController::EmodjiTypeEnum kind) {
    // Both loops run over copies, so a person who registers in response to an emoji cannot disturb
    // the iteration. The null tests skip people who no longer exist.
    for (const engine::Ref<CivilHumans>& civil : std::vector(_allCivil))
        if (civil) civil->ShowEmodji(kind);
    for (const engine::Ref<Human_v2>& ally : std::vector(_allFriends))
        if (ally) ally->ShowEmodji(static_cast<int>(kind));
}

void GameController::TryDeleteHelper() {
    // The helper is only deactivated, not destroyed, so it can still be found through its parent.
    if (engine::GameObject* stuff = engine::GameObject::Find("Level_stuff"))
        if (engine::Transform* helper = stuff->transform()->Find("helper")) helper->gameObject()->SetActive(false);
}

int GameController::WorldOfSceneName(std::string_view sceneName) {
    std::string digits;
    // Collects every digit in the name, not just the last group: "Level_37" reads as 37, but
    // "Map2_15" would read as 215.
    for (char c : sceneName)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    // A name without digits (or too many for a number) is world 0 rather than an exception.
    int n = 0;
    // Nine digits always fit an int, so the size limit keeps std::stoi from throwing on overflow;
    // the empty test does the same for a name without digits.
    if (digits.empty() || digits.size() > 9) return 0;
    n = std::stoi(digits);
    // The bounds cut the levels into blocks of fifteen: 15 gives 0, 16 and 30 give 1, 31 and 45
    // give 2, 46 and 60 give 3, and 61 onwards gives 4.
    if (n < 16) return 0;
    if (n <= 30) return 1;
    if (n < 46) return 2;
    if (n <= 60) return 3;
    return 4;
}

int GameController::getWorldId() const {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return WorldOfSceneName(scene ? scene->name() : std::string());
}

bool GameController::LevelEnd() {
    // Static so that actors can ask without holding a controller. Before one exists, or when the
    // matching camera is missing, the answer is false and the level counts as still running.
    const GameController* gc = gameController.get();
    if (gc == nullptr) return false;
    if (gc->gameType == GameTypes::Bonus) return gc->_camFPSContr && gc->_camFPSContr->LevelEnd();
    return gc->_camContr && gc->_camContr->LevelEnd();
}

// ----- binding -----

void GameController::Bind(engine::ClassInfo<GameController>& c) {
    // Scene content addresses members by these strings. Renaming a C++ member is harmless as long
    // as its string stays, but changing a string cuts off the scenes that use it.
    c.Field("gameType", &GameController::gameType);
    c.Field("phiziks", &GameController::phiziks);
    c.Field("waitToWin", &GameController::waitToWin);
    c.Field("waitToLose", &GameController::waitToLose);
    c.Field("maxHPHero", &GameController::maxHPHero);
    c.Field("_countAmo", &GameController::_countAmo);  // the magazine of levels without a rifle
    c.Field("damageHero", &GameController::damageHero);
    c.Field("timeToDamage", &GameController::timeToDamage);
    c.Field("maxHPEnemy", &GameController::maxHPEnemy);
    c.Field("damageEnemy", &GameController::damageEnemy);
    c.Field("BossMaxHPEnemy", &GameController::BossMaxHPEnemy);
    c.Field("Is3DWalking", &GameController::Is3DWalking);
    c.Field("_moneyForLevel", &GameController::_moneyForLevel);
    c.Field("enemyMidleDistance", &GameController::enemyMidleDistance);
    c.Field("isEscapeLevel", &GameController::isEscapeLevel);
    c.Field("hero", &GameController::hero);
    c.Field("sheadShotEff", &GameController::sheadShotEff);
    c.Field("CritEffect", &GameController::CritEffect);
    c.Field("SuperCritEffect", &GameController::SuperCritEffect);
    c.Field("TargetForWindows", &GameController::TargetForWindows);
    c.Field("HatConteiner", &GameController::HatConteiner);
    c.Field("_lootSystemMoney", &GameController::_lootSystemMoney);
    c.Field("_lootSystemGold", &GameController::_lootSystemGold);
    c.Field("_lootSystemCard", &GameController::_lootSystemCard);
    c.Field("enemiesPacks", &GameController::enemiesPacks);
    c.Field("_enemiesVisibilityManager", &GameController::_enemiesVisibilityManager);
    // Methods the scene's bindings, buttons and delayed calls name.
    for (auto [name, method] : std::initializer_list<std::pair<const char*, void (GameController::*)()>>{
             {"AttamptEnemy", &GameController::AttamptEnemy},
             {"SentNextWaveStart", &GameController::SentNextWaveStart},
             {"ShelterOrPiuPiuAttaking", &GameController::ShelterOrPiuPiuAttaking},
             {"ShelterNextPhase", &GameController::ShelterNextPhase},
             {"HeadShotSlowCachePlay", &GameController::HeadShotSlowCachePlay},
             {"swichHeroAndSkin", &GameController::swichHeroAndSkin},
             {"enemyIsDead", &GameController::enemyIsDead},
             {"targetIsDead", &GameController::targetIsDead},
             {"civilIsDead", &GameController::civilIsDead},
             {"heroDead", &GameController::heroDead},
             {"saveZonaLose", &GameController::saveZonaLose},
             {"slowTime", &GameController::slowTime},
             {"win", &GameController::win},
             {"lose", &GameController::lose},
             {"ChechWinSlowBullet", &GameController::ChechWinSlowBullet},
             {"WinSlowBulletEnd", &GameController::WinSlowBulletEnd},
             {"CheckLoseSlowBullet", &GameController::CheckLoseSlowBullet},
             {"checkLoseThisLevel", &GameController::checkLoseThisLevel},
             {"setAdsMoney", &GameController::setAdsMoney},
             {"continueWithAds", &GameController::continueWithAds},
             {"skipLevelRewards", &GameController::skipLevelRewards},
             {"setBandleRevart", &GameController::setBandleRevart},
             {"setHealOrDamageAdsComplite", &GameController::setHealOrDamageAdsComplite},
             {"setReloadAdsComplite", &GameController::setReloadAdsComplite},
             {"setAimAdsComplite", &GameController::setAimAdsComplite},
             {"setBulletComplite", &GameController::setBulletComplite},
             {"winBtn", &GameController::winBtn},
             {"rateClose", &GameController::rateClose},
             {"doNotStartTrue", &GameController::doNotStartTrue},
             {"winAndLoadScreen", &GameController::winAndLoadScreen},
             {"ReturnOnExitSlowBulletMod", &GameController::ReturnOnExitSlowBulletMod},
             {"delevelopWin", &GameController::delevelopWin},
             {"developNexLevel", &GameController::developNexLevel},
             {"TurnOnSlowMo", &GameController::TurnOnSlowMo},
             {"PopupSlowBullerTryNow", &GameController::PopupSlowBullerTryNow},
             {"PopupShooterTryNow", &GameController::PopupShooterTryNow},
             {"PopupDeathMatchTryNow", &GameController::PopupDeathMatchTryNow},
             {"SendEventLevelStart", &GameController::SendEventLevelStart},
             {"saveGame", &GameController::saveGame},
             {"loadGame", &GameController::loadGame},
             {"playMusic", &GameController::playMusic},
             {"stopMusic", &GameController::stopMusic}})
        c.Method(name, method);
    // Methods taking an int need their own table, because the member-pointer type in each list
    // fixes the signature that can be stored.
    for (auto [name, method] : std::initializer_list<std::pair<const char*, void (GameController::*)(int)>>{
             {"setXXMoney", &GameController::setXXMoney},
             {"SetCollectebleGold", &GameController::SetCollectebleGold},
             {"SetSkinPers", &GameController::SetSkinPers},
             {"swichSkinPers", &GameController::swichSkinPers},
             {"SetSkinRiffle", &GameController::SetSkinRiffle},
             {"swichSkinRiffle", &GameController::swichSkinRiffle},
             {"OpenFace", &GameController::OpenFace},
             {"SwichFace", &GameController::SwichFace},
             {"rate", &GameController::rate},
             {"CheckSlowCinemaStart", &GameController::CheckSlowCinemaStart}})
        c.Method(name, method);
    c.Method("saveShowAds", &GameController::saveShowAds);
    // Bound through the ByName wrapper because LoadScreneFade is overloaded for names and indexes,
    // so its address alone would be ambiguous. Content still calls it by the plain name.
    c.Method("LoadScreneFade", &GameController::LoadScreneFadeByName);
}
