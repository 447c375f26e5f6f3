/*
 * Turns kill events into short text labels and plays them one after another. CheckShotSniper and
 * CheckExplosiv choose the kind, SetParams looks up its text and colour and queues them, and
 * Update starts the front entry when nothing is playing. ShowWindows sets _isPlaying and
 * ClearPlaying resets it after the gap, so that flag alone paces the queue. Label objects come
 * from a pool: GetCache takes one out, and it can be reused after being handed back through
 * SetCache.
 */
#include "game/campaign/KillWindowsController.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MathFields.h"
#include "engine/ui/Text.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/ABConfig.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(KillWindowsController)

void KillAchiveDate::Bind(engine::ClassInfo<KillAchiveDate>& c) {
    c.Field("TypeEvent", &KillAchiveDate::TypeEvent);
    c.Field("TextEvent", &KillAchiveDate::TextEvent);
    c.Field("ColorText", &KillAchiveDate::ColorText);
}

void KillWindowsController::Awake() { EntitiesLocator::Instance()->killWindowsController = this; }

void KillWindowsController::Start() {
    _isEnable = ABConfig::BoolOrDefault(ABConfigKeys::combo_labels_on);
    AddCache(2);
}

void KillWindowsController::Update() {
    if (_isEnable && !_isPlaying && !_queue.empty()) ShowWindows(_queue.front());
}

void KillWindowsController::SetParams(KillAchiveDate::TypeEventEnum typeEvent) {
    if (!_isEnable) return;
    // With several records of one kind, the first one in the list is used.
    const auto record = std::find_if(AllKillAchiveData.begin(), AllKillAchiveData.end(),
                                     [typeEvent](const KillAchiveDate& r) { return r.TypeEvent == typeEvent; });
    if (record == AllKillAchiveData.end()) {
        // Designer data is expected to cover every kind; a gap shows nothing rather than an empty label.
        const auto index = static_cast<std::size_t>(typeEvent);
        // The bounds check comes first because the kind is used as an array index; a value outside
        // the array is dropped without a warning.
        if (index < std::size(_warnedMissingKind) && !_warnedMissingKind[index]) {
            _warnedMissingKind[index] = true;
            engine::Log::Warning("KillWindowsController on '" + name() + "': no AllKillAchiveData record for kind " +
                                 std::to_string(index) + "; add one to show that label");
        }
        return;
    }
    // _currShow keeps its text after the label's time is over, hence the _isPlaying test. Equal
    // labels still waiting in the queue are not compared, so they can queue twice.
    if (_isPlaying && _currShow.TextEvent == record->TextEvent) return;
    _queue.push_back({record->TextEvent, record->ColorText});
}

void KillWindowsController::CheckShotSniper(int count) {
    if (count > 2)
        SetParams(KillAchiveDate::TypeEventEnum::multiKill);
    else if (count == 2)
        SetParams(KillAchiveDate::TypeEventEnum::doubleKill);
}

void KillWindowsController::CheckExplosiv(const std::vector<engine::GameObject*>& victims) {
    if (victims.size() > 2) SetParams(KillAchiveDate::TypeEventEnum::megaKill);
    // The lone escaping target returns early so that its label replaces blownUp. Three victims
    // queue two labels, megaKill and then blownUp, while two queue blownUp alone.
    if (victims.size() == 1 && IsEscapingTarget(victims.front())) {
        SetParams(KillAchiveDate::TypeEventEnum::toTheMoon);
        return;
    }
    if (!victims.empty()) SetParams(KillAchiveDate::TypeEventEnum::blownUp);
}

void KillWindowsController::SetCache(engine::GameObject* obj) {
    if (obj == nullptr) return;
    obj->SetActive(false);
    // An object handed back twice is stored once; otherwise two labels could end up sharing it.
    if (std::find(_cache.begin(), _cache.end(), obj) == _cache.end()) _cache.emplace_back(obj);
}

void KillWindowsController::AddCache(int count) {
    if (!SlowObj) {
        engine::Log::Error("KillWindowsController on '" + name() + "': SlowObj (the label template) is not set");
        return;
    }
    for (int i = 0; i < count; ++i) SetCache(engine::Object::Instantiate(SlowObj.get(), transform()));
}

engine::GameObject* KillWindowsController::GetCache() {
    // Labels destroyed in the meantime leave empty references, which must not be handed out.
    std::erase_if(_cache, [](const engine::Ref<engine::GameObject>& label) { return !label; });
    if (_cache.empty()) AddCache(1);
    // Still empty when SlowObj is not set, so callers have to accept null.
    if (_cache.empty()) return nullptr;
    engine::GameObject* label = _cache.back().get();
    _cache.pop_back();
    return label;
}

void KillWindowsController::ShowWindows(const QueueShowing& label) {
    if (!_isEnable || _isPlaying) return;
    const QueueShowing shown = label;  // `label` may be the queue's own entry, erased below
    _currShow = shown;
    if (engine::GameObject* obj = GetCache()) {
        // The label is still inactive here, so the search has to include inactive children. Text
        // and colour are set before activation, so the old text does not show.
        if (auto* text = obj->GetComponentInChildren<engine::Text>(true)) {
            text->text = shown.TextEvent;
            text->color = shown.ColorText;
        }
        _isPlaying = true;
        obj->SetActive(true);
        if (auto* animator = obj->GetComponent<engine::Animator>()) animator->Play("Kill_slot", -1, 0);
    } else {
        // Without a label object the entry still uses up its turn, so the queue drains at the
        // normal pace instead of retrying every frame.
        _isPlaying = true;
    }
    // Removes one equal entry, if there is one; a label passed in directly may not be queued at
    // all.
    if (const auto queued = std::find(_queue.begin(), _queue.end(), shown); queued != _queue.end())
        _queue.erase(queued);
    StartCoroutine(ClearPlaying());
}

engine::Routine KillWindowsController::ClearPlaying() {
    co_await engine::WaitForSeconds(WaitBeforeNextShow);
    _isPlaying = false;
}

void KillWindowsController::Bind(engine::ClassInfo<KillWindowsController>& c) {
    c.Field("WaitBeforeNextShow", &KillWindowsController::WaitBeforeNextShow);
    c.Field("SlowObj", &KillWindowsController::SlowObj);
    c.Field("AllKillAchiveData", &KillWindowsController::AllKillAchiveData);
}

bool KillWindowsController::IsEscapingTarget(engine::GameObject* victim) {
    const Human* human = victim != nullptr ? victim->GetComponent<Human>() : nullptr;
    return human != nullptr && human->humanBanditType == Human::HumanBanditType::target &&
           engine::GameObject::Find("Escape_Zone") != nullptr;
}
