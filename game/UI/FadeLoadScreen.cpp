/*
 * Drives a scene change through animation events: LoadNewScrene stores the target and plays the
 * covering state, FadeEqual_1 starts the Load coroutine, and FadeEnd removes the object. `_name`
 * and `_id` describe the target, and each overload resets the other's field so that Load can tell
 * them apart. Separately, LateUpdate derives the overlay's alpha from the current animator state.
 */
#include "game/UI/FadeLoadScreen.h"

#include <algorithm>

#include "engine/content/AsyncOperation.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"

ENGINE_REGISTER_CLASS(FadeLoadScreen)

void FadeLoadScreen::Awake() {
    if (!_anim) _anim = GetComponent<engine::Animator>();
    if (!_group) _group = GetComponent<engine::CanvasGroup>();
}

void FadeLoadScreen::LoadNewScrene(std::string_view name) {
    // The overlay has to outlive the old scene, since its own coroutine waits for the load and
    // then plays "FadeEnd".
    engine::Object::DontDestroyOnLoad(gameObject());
    _name = std::string(name);
    _id = -1;
    if (engine::Animator* anim = _anim.get()) anim->Play("FadeStart");
}

void FadeLoadScreen::LoadNewScrene(int buildIndex) {
    engine::Object::DontDestroyOnLoad(gameObject());
    _id = buildIndex;
    _name.clear();
    if (engine::Animator* anim = _anim.get()) anim->Play("FadeStart");
}

void FadeLoadScreen::FadeEqual_1() {
    if (loading_) return;
    loading_ = true;
    StartCoroutine(Load());
}

engine::Routine FadeLoadScreen::Load() {
    // Every transition clears the unfinished-level report.
    engine::io::Prefs::SetString("levelStart", "false");
    (void)engine::io::Prefs::Save();  // best effort: storage logs a failure
    // Index 3 with an empty name loads by index; a call by name leaves `_id` at -1 and takes the
    // other branch.
    const std::shared_ptr<engine::AsyncOperation> load = _id > 0 && _name.empty()
                                                             ? engine::SceneManager::LoadSceneAsync(_id)
                                                             : engine::SceneManager::LoadSceneAsync(_name);
    while (!load->isDone()) co_await engine::NextFrame();
    // A failed load is only logged and the steps below still run, so the screen does not stay
    // covered.
    if (load->failed())
        engine::Log::Error("FadeLoadScreen: the scene " + (_name.empty() ? std::to_string(_id) : _name) +
                           " did not load; uncovering the current one");
    co_await engine::WaitForSeconds(HoldAfterLoadSeconds);
    if (engine::Animator* anim = _anim.get()) anim->Play("FadeEnd");
}

void FadeLoadScreen::FadeEnd() { engine::Object::Destroy(gameObject()); }

void FadeLoadScreen::LateUpdate() {
    engine::CanvasGroup* group = _group.get();
    const engine::Animator* anim = _anim.get();
    if (group == nullptr || anim == nullptr) return;
    const engine::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
    // Progress can pass 1 when a state outlasts its clip. A value of 0.25 gives alpha 0.25 in
    // "FadeStart" and 0.75 in "FadeEnd"; 1.2 counts as 1.
    const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
    if (state.IsName("FadeStart"))
        group->alpha = t;
    else if (state.IsName("Covered"))
        group->alpha = 1;
    else if (state.IsName("FadeEnd"))
        group->alpha = 1 - t;
}

void FadeLoadScreen::Bind(engine::ClassInfo<FadeLoadScreen>& c) {
    c.Field("_anim", &FadeLoadScreen::_anim);
    c.Field("_group", &FadeLoadScreen::_group);
    c.Method("FadeEqual_1", &FadeLoadScreen::FadeEqual_1);
    c.Method("FadeEnd", &FadeLoadScreen::FadeEnd);
}
