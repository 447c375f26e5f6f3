#include "game/foundation/LoadScene.h"

#include <exception>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "game/UI/FadeLoadGame.h"
#include "game/consent/UserConsentLocalization.h"
#include "game/consent/UserConsentManager.h"
#include "game/foundation/ABConfig.h"
#include "game/foundation/AppsFlyerObjectScriptMy.h"
#include "game/foundation/FaceBookManager.h"
#include "game/foundation/FirebaseBoostrap.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/ads/AdMediation.h"

ENGINE_REGISTER_CLASS(LoadScene)

void LoadScene::Start() {
    _maxLevel = StaticSetting::MaxLevel;
    engine::Time::setTargetFrameRate(60);
    if (!scrolIm) scrolIm = GetComponent<engine::Image>();
    LoadData();
    if (_saveGame.setGDPR) _isFirstStart = 0;
    StartCoroutine(StartSequence());
}

void LoadScene::LoadData() { _saveGame = SaveFile::Load(); }

void LoadScene::SendTechnicEventStep(std::string_view stepName) {
    StaticSetting::SendEvent("technical",
                             {{"step_name", std::string(stepName)}, {"first_start", std::to_string(_isFirstStart)}},
                             &_saveGame);
}

engine::Routine LoadScene::StartSequence() {
    SendTechnicEventStep("01_startGame");
    engine::Ref<LoadScene> self = this;
    auto callback = [self](ConsentFlowOutcome outcome) {
        if (LoadScene* scene = self.get()) scene->OnConsentFlowFinished(outcome);
    };
    try {
        UserConsentManager::Instance().StartFlow(callback);
    } catch (const std::exception& e) {
        // Without its settings the consent library cannot run; the start goes on as after a failed flow.
        engine::Log::Error(std::string("LoadScene: the consent flow could not start: ") + e.what());
        callback(ConsentFlowOutcome::Failed);
    }
    co_return;
}

void LoadScene::OnConsentFlowFinished(ConsentFlowOutcome outcome) {
    SendTechnicEventStep("02_startQuillon");
    SetGdbr(outcome);
    SaveLocalIsoString();
    if (auto* apps = AppsFlyerObjectScriptMy::Instance.get()) apps->Init();
    if (auto* firebase = FirebaseBoostrap::Instance.get()) firebase->Initialize();
    if (auto* facebook = FaceBookManager::instanse.get()) facebook->WaitCmp();
    StartCoroutine(AsyncLoad());
}

void LoadScene::SetGdbr(ConsentFlowOutcome outcome) {
    const bool consent = outcome == ConsentFlowOutcome::Obtained || outcome == ConsentFlowOutcome::NotRequired;
    platform::AdMediation::Service().SetHasUserConsent(consent);
    if (outcome == ConsentFlowOutcome::Failed) {
        // Accepted terms are the player's answer and are kept; only the form is asked again.
        const bool termsAccepted = UserConsentManager::HasInstance() && UserConsentManager::Instance().TermsAccepted();
        if (!termsAccepted) {
            engine::Log::Warning("LoadScene: the consent flow failed; consent is asked again at the next start");
            return;
        }
        engine::Log::Warning(
            "LoadScene: the consent form failed; ads run without consent and the form is asked again "
            "at the next start");
    }
    _saveGame.setGDPR = true;
    (void)SaveFile::Write(_saveGame);  // a failure is logged; the next start asks again
}

void LoadScene::SaveLocalIsoString() {
    if (!UserConsentManager::HasInstance()) return;
    const std::string lang = UserConsentManager::Instance().UserConsentLocalization().currentLanguage;
    engine::io::Prefs::SetString(LanguageKey, lang);
    engine::Log::Info("SaveLocalIsoString _lang:" + lang);
}

int LoadScene::SceneIndexOfLevel(int level, int maxLevel) {
    // Level 0 or below (an edited save) would load the start-up scene again, for ever.
    if (level < 1) return 1;
    const int loop = StaticSetting::LevelLoop > 0 ? StaticSetting::LevelLoop : maxLevel;
    while (level > maxLevel) level -= loop;
    return level;
}

engine::Routine LoadScene::AsyncLoad() {
    co_await engine::WaitForSeconds(0.5f);
    SendTechnicEventStep("03_startLoadLevel");
    // ABConfig answers at the latest 2 s after its fetch request; without one there is nothing to wait for.
    while (ABConfig::Instance && !ABConfig::Instance->LoadingResult) co_await engine::WaitForEndOfFrame();

    const int index = SceneIndexOfLevel(_saveGame.currLevel, _maxLevel);
    _load = engine::SceneManager::LoadSceneAsync(index);
    _load->allowSceneActivation = false;
    while (_load->progress() < 0.9f) {
        if (_load->failed()) {
            engine::Log::Error("LoadScene: the level scene " + std::to_string(index) + " could not be loaded");
            co_return;
        }
        if (scrolIm) scrolIm->setFillAmount(_load->progress() / 0.9f);
        co_await engine::NextFrame();
    }

    engine::GameObject* overlay = nullptr;
    if (auto fadeTemplate = engine::Resources::Load<engine::GameObject>(FadeTemplate))
        overlay = engine::Object::Instantiate(fadeTemplate.get());
    FadeLoadGame* fade = overlay ? overlay->GetComponent<FadeLoadGame>() : nullptr;
    if (fade == nullptr) {
        engine::Log::Error("LoadScene: \"" + std::string(FadeTemplate) +
                           "\" is missing or has no FadeLoadGame on its root; switching without a fade");
        if (overlay) engine::Object::Destroy(overlay);
        ActivateLevel();
        co_return;
    }
    engine::Ref<LoadScene> self = this;
    fade->PlayStart([self] {
        if (LoadScene* scene = self.get()) scene->ActivateLevel();
    });
}

void LoadScene::ActivateLevel() {
    SendTechnicEventStep("04_endLoadLevel");
    if (_load) _load->allowSceneActivation = true;
}

void LoadScene::Bind(engine::ClassInfo<LoadScene>& c) {
    c.Field("scrolIm", &LoadScene::scrolIm);
    c.Method("LoadData", &LoadScene::LoadData);
    c.Method("SaveLocalIsoString", &LoadScene::SaveLocalIsoString);
}
