/*
 * Runs the quest chain from loading to payout. Init loads the saved records and FindStartQuest
 * picks one by index; ShowQuest then draws it. The game's reports enter through TrySetValue, which
 * counts them, saves, and on completion starts RewardLater to open the reward panel. The player's
 * tap runs RewardTaking, and after a delay NextQuestLater opens what comes next and searches
 * again. The delayed steps are coroutines sharing _currentQuest and _questsDataSave, so they look
 * the quest up again after waiting. The static functions near the end hold the chain's rules and
 * touch no scene object.
 */
#include "game/scripts/arcade/core/Quest/QuestController.h"

#include "game/scripts/arcade/ui/UiFind.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/math/Mathf.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/scripts/arcade/camera/CameraFollow.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/Pools/SoundControllerArcade.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

ENGINE_REGISTER_CLASS(QuestController)

namespace {
using arcade_ui::Child;
using arcade_ui::ChildComponent;
using Type = QuestData::QuestTypeEnum;

// Turns a null string into an empty one, so the text comparisons and labels here need no null
// case.
std::string Str(const engine::io::NullableString& s) { return s.value_or(std::string()); }

// These two types keep their progress in ValueResursInner against NeedToComplited; the others use
// ValueInner against ValueToComplited.
bool CountsByResurs(Type t) { return t == Type::SELL_RESURS || t == Type::EXTRACT_RESURS; }

void PlaySound(const char* name, float delay, engine::GameObject* target) {
    if (SoundControllerArcade::Sound) {
        SoundControllerArcade::Sound->playSound(name, 1, delay, target);
    }
}

}  // namespace

void QuestController::Awake() { Instance = this; }

void QuestController::Start() { Init(); }

// Runs its body once. Start calls it, and so does QuestIsComplited, which another component may
// reach before this one has started.
void QuestController::Init() {
    if (_init) {
        return;
    }
    _gc = ArcadeGameController::Instance;
    if (engine::Camera* cam = engine::Camera::main()) {
        _camFolow = cam->GetComponent<CameraFollow>();
        // The follow script may sit on the camera itself or on an object above it.
        if (!_camFolow) {
            _camFolow = cam->GetComponentInParent<CameraFollow>();
        }
    }
    if (_questUiObject) {
        _anim = _questUiObject->GetComponent<engine::Animator>();
        if (_anim) {
            // The animator stays off until a panel plays a state, and RewardTaking turns it off
            // again.
            _anim->setEnabled(false);
        }
        _questObj = Child(_questUiObject.get(), "Quests");
        _rewardObj = Child(_questUiObject.get(), "Revard");
        _fingerObj = Child(_questUiObject.get(), "Finger");
        _questBtn = ChildComponent<engine::Button>(_questUiObject.get(), "Quests/Image");
        _rewardBtn = ChildComponent<engine::Button>(_questUiObject.get(), "Revard/Image");
        if (_questBtn) {
            // Clearing first leaves this handler as the only listener, so one tap makes one call.
            _questBtn->onClick = {};
            _questBtn->onClick.AddListener(this, &QuestController::ClickToQuest);
        }
        if (_rewardBtn) {
            _rewardBtn->onClick = {};
            _rewardBtn->onClick.AddListener(this, &QuestController::RewardTaking);
        }
        _description = ChildComponent<engine::Text>(_questUiObject.get(), "Quests/Text");
        _textValue = ChildComponent<engine::Text>(_questUiObject.get(), "Quests/Text_num");
        _fillerBar = ChildComponent<engine::Image>(_questUiObject.get(), "Quests/BAR_Mask");
        _icon = ChildComponent<engine::Image>(_questUiObject.get(), "Quests/Icon");
    }
    LoadAndMigrate();
    // Set before LootCheck, so a call to QuestIsComplited made from there stops at the guard
    // instead of loading again.
    _init = true;
    LootCheck();
}

// Takes the chain from the arcade record, or builds and stores a new one when the record has none.
// Migrate then runs on either; on a new chain the codes already agree and nothing changes.
void QuestController::LoadAndMigrate() {
    if (_gc && _gc->_save.Quests) {
        _questsDataSave.assign(_gc->_save.Quests->begin(), _gc->_save.Quests->end());
    } else {
        _questsDataSave = MakeChain(_questsDataSettingStart);
        Save();
    }
    if (Migrate(_questsDataSave, _questsDataSettingStart)) {
        Save();
    }
}

void QuestController::LootCheck() {
    // One branch is a temporary, so the conditional yields a temporary too; binding it to a const
    // reference keeps it alive to the end of the function.
    const auto& wins = _gc ? _gc->_save.SaveResursToWin : std::optional<engine::io::List<ResursDataSave>>();
    // The chain is held back only when the first saved win has a positive amount and the main UI
    // exists. If the window object isn't found, the chain starts at once.
    if (wins && !wins->empty() && wins->front().Val > 0 && ArcadeMainUi::Instanse) {
        if (engine::GameObject* loot = Child(ArcadeMainUi::Instanse->gameObject(), "LootStartWindows")) {
            loot->SetActive(true);
            return;  // the window calls RewardLevlWinWindowsClose when claimed
        }
    }
    RewardLevlWinWindowsClose();
}

void QuestController::RewardLevlWinWindowsClose() {
    FindStartQuest();
    StartCoroutine(ArrowLater());
}

// Picks the quest to show and starts ShowQuest. With none to show it hides the arrow and both
// panels and polls again after _waitTimeForFindNewQuest seconds. An empty editor list gives no
// quest, even if records were saved.
void QuestController::FindStartQuest() {
    _currentQuest = _questsDataSettingStart.empty() ? std::nullopt : FindStart(_questsDataSave);
    if (_currentQuest) {
        StartCoroutine(ShowQuest());
        return;
    }
    // The reset quest is not shown in this pass. It is now started and not complete, so the next
    // poll finds it through FindStart.
    if (!_questsDataSettingStart.empty() && ResetWhenAllDone(_questsDataSave)) {
        Save();
    }
    if (_camFolow) {
        _camFolow->HideArrow();
    }
    if (_questObj) {
        _questObj->SetActive(false);
    }
    if (_rewardObj) {
        _rewardObj->SetActive(false);
    }
    if (_findQuest) {
        StopCoroutine(_findQuest);
    }
    _findQuest = StartCoroutine(FindQuestLater());
}

engine::Routine QuestController::FindQuestLater() {
    co_await engine::WaitForSeconds(_waitTimeForFindNewQuest);
    FindStartQuest();
}

// Catches goals that were met before the quest was shown, since no new report would come for them.
// TrySetValue ignores the contract report unless the current quest is an open contract quest.
engine::Routine QuestController::CheckComplited() {
    co_await engine::WaitForSeconds(1.5f);
    if (_gc && _gc->ContractIsWin()) {
        TrySetValue(Type::COMPLITING_CONTRACT, "", StaticSetting::MaxLevelInContract, ResursTypeEnum::none);
    }
    const QuestData* q = CurrentQuest();
    if (q && Str(q->TextItemForComplited) == "Build_blcksmth" && _gc &&
        _gc->BuildIsBuilded("Build_blcksmth", BuildSave::BuildTypeEnum::buildingConstrictor)) {
        // Reports the whole target at once, so a building that already stands completes the quest
        // in one call.
        TrySetValue(q->QuestType, "Build_blcksmth", q->ValueToComplited, ResursTypeEnum::none);
    }
}

// Swaps the quest panel for the reward panel and plays the given animator state. Does nothing
// without a current quest.
void QuestController::ShowRewardPanel(const char* state) {
    const QuestData* q = CurrentQuest();
    if (!q) {
        return;
    }
    if (auto* t = ChildComponent<engine::Text>(_rewardObj.get(), "Text")) {
        // A missing or negative reward is shown as \"+0\"; for example, a value of -5 is raised to
        // 0 here, matching RewardTaking, which refuses to pay it.
        t->text = "+" + std::to_string(std::max(q->Reward ? q->Reward->Val : 0, 0));
    }
    if (_questObj) {
        _questObj->SetActive(false);
    }
    if (_rewardObj) {
        _rewardObj->SetActive(true);
    }
    if (_anim) {
        _anim->setEnabled(true);
        _anim->Play(state);
    }
    if (_rewardBtn) {
        // RewardTaking switches the button off after a tap, so it must be switched on again for
        // each new reward.
        _rewardBtn->setInteractable(true);
    }
}

// Presents the current quest. One that is complete but unpaid goes straight to the reward panel;
// otherwise the start delay runs first, if it hasn't already, and then the quest panel opens.
engine::Routine QuestController::ShowQuest() {
    QuestData* q = CurrentQuest();
    if (!q) {
        co_return;
    }
    if (q->IsComplited && !q->isRewardTaked) {
        ShowRewardPanel("Quest_Revard_In");
        if (ArcadeMainUi::Instanse) {
            ArcadeMainUi::Instanse->HideHelperArcade();
        }
        RestartFinger(3);
        StartCoroutine(CheckComplited());
        co_return;
    }
    // Marked before the delay, so FindNext no longer offers this quest while it waits, and
    // FindStart prefers it over untouched ones.
    q->IsStarting = true;
    if (q->WaitTimeToStart > 0 && !q->WaitTimeIsComplited) {
        // The index is kept because the current quest can change during the wait. If quest 2 was
        // waiting and quest 3 is current afterwards, quest 2 is still marked as waited but the
        // panel is not opened for it.
        const std::size_t index = *_currentQuest;
        co_await engine::WaitForSeconds(q->WaitTimeToStart);
        if (index >= _questsDataSave.size()) {
            co_return;
        }
        _questsDataSave[index].WaitTimeIsComplited = true;
        if (_currentQuest != index) {
            co_return;
        }
    }
    SetInfoQuest();
    if (_questObj) {
        _questObj->SetActive(true);
    }
    if (_anim) {
        _anim->setEnabled(true);
        _anim->Play("Quest_Start");
    }
    Save();
    PlaySound("sound/Arcade_sounds/Quest_Start", 0.5f, gameObject());
    StartCoroutine(CheckComplited());
}

// Redraws the panel for the current quest and points the arrow at its marker. It runs when a quest
// opens and after progress reports.
void QuestController::SetInfoQuest() {
    QuestData* q = CurrentQuest();
    if (!q) {
        return;
    }
    const std::string code = Str(q->Code);
    // False means the camera has not yet flown to this marker: it flies once and the flag is set.
    // Later calls only keep the arrow shown, so progress reports don't pull the camera away.
    if (q->ShowArrow) {
        if (engine::GameObject* arrow = GetArrow(code); arrow && _camFolow) {
            _camFolow->ShowArraw(*arrow);
        }
    } else {
        // Tells ArrowLater that the first flight has been made, so it doesn't make a second one.
        _showArrowFirstNeed = false;
        q->ShowArrow = true;
        if (_camFolow) {
            _camFolow->FolowToArraw(GetArrow(code));
        }
    }
    if (_description) {
        _description->text = Str(q->DescriptionText);
    }
    if (_icon) {
        _icon->sprite = GetIcon(code);
    }
    const auto [done, target] = Progress(*q);
    if (_textValue) {
        _textValue->text = std::to_string(done) + "/" + std::to_string(target);
    }
    if (_fillerBar) {
        // With 3 of 4 done the text reads \"3/4\" and the bar is filled to 0.75. A target of 0
        // leaves the bar empty instead of dividing by zero.
        _fillerBar->setFillAmount(target != 0 ? static_cast<float>(done) / static_cast<float>(target) : 0.f);
    }
}

// Entry point for progress reports. The quest must be open on entry, so finding it complete after
// CountProgress means this very report finished it, and the code below runs once per completion.
void QuestController::TrySetValue(QuestTypeEnum typeQuest, std::string_view nameValue, int val, ResursTypeEnum type) {
    QuestData* q = CurrentQuest();
    if (!q || q->QuestType != typeQuest || q->IsComplited) {
        return;
    }
    CountProgress(*q, typeQuest, nameValue, val, type);
    SetInfoQuest();
    Save();
    if (!q->IsComplited) {
        return;
    }
    const int level = _gc ? _gc->saveMainGame.currLevel : 0;
    StaticSetting::SendArcadeStep(StepOf(*q, _questsDataSettingStart), Str(q->DescriptionText), level);
    // Must follow SetInfoQuest, which may have just shown the arrow again.
    if (_camFolow) {
        _camFolow->HideArrow();
    }
    StartCoroutine(RewardLater());
}

// Plays the completion sound, waits, then opens the reward panel. The finger hint comes after a
// further 0.7 seconds when the editor entry asks for it; RestartFinger also schedules it 3 seconds
// later.
engine::Routine QuestController::RewardLater() {
    PlaySound("sound/Arcade_sounds/Quest_Done", 0, gameObject());
    co_await engine::WaitForSeconds(_waitTimeAfterComlitedQuestToReward);
    const QuestData* q = CurrentQuest();
    if (!q) {
        co_return;
    }
    ShowRewardPanel("Quest_finish");
    const QuestDataSetting* s = Setting(Str(q->Code));
    if (s && s->ShowFingerComplitedQuest) {
        co_await engine::WaitForSeconds(0.7f);
        if (_fingerObj) {
            _fingerObj->SetActive(true);
        }
    }
    RestartFinger(3);
}

// Stops the pending timer before starting another, so that one hint timer is tracked at a time and
// RewardTaking can cancel it.
void QuestController::RestartFinger(float delay) {
    if (_waitFinger) {
        StopCoroutine(_waitFinger);
    }
    _waitFinger = StartCoroutine(FingerLater(delay));
}

engine::Routine QuestController::FingerLater(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (_fingerObj) {
        _fingerObj->SetActive(true);
    }
}

// Pays the reward of the completed quest once and schedules the next quest. The quest stays
// current until NextQuestLater runs, because OpenAfterComplited still reads it.
void QuestController::RewardTaking() {
    QuestData* q = CurrentQuest();
    if (!q || !q->IsComplited || q->isRewardTaked) {
        return;  // a second tap before the panel hides pays nothing more
    }
    if (_waitFinger) {
        StopCoroutine(_waitFinger);
    }
    if (_fingerObj) {
        _fingerObj->SetActive(false);
    }
    if (_rewardBtn) {
        _rewardBtn->setInteractable(false);
    }
    // Set before anything is paid, so a repeated call returns at the check above.
    q->isRewardTaked = true;
    PlaySound("sound/Arcade_sounds/Get_coins", 0, gameObject());
    const ResursDataSave reward = q->Reward.value_or(ResursDataSave());
    if (reward.Val < 0) {
        // An edited or damaged file: a reward never takes anything away.
        engine::Log::Warning("arcade file: quest \"" + Str(q->Code) + "\" has a reward of " +
                             std::to_string(reward.Val) + ", below 0; it is refused and nothing is paid");
    } else if (ArcadeMainUi::Instanse) {
        if (engine::GameObject* icon = Child(_rewardObj.get(), "Icon")) {
            ArcadeMainUi::Instanse->ShowMoneyEffect(*icon->transform(), 5, reward.Val);
        }
    }
    // Payment does not depend on the UI: the coin effect above needs ArcadeMainUi, while the
    // amount is added whenever the game controller exists.
    if (_gc && reward.Val >= 0) {
        _gc->SetResurse(reward.Type, reward.Val, false);
    }
    if (_rewardObj) {
        _rewardObj->SetActive(false);
    }
    if (_anim) {
        _anim->setEnabled(false);
    }
    // Marks that the follow-up is still owed. If the application quits during the delay,
    // OnApplicationQuit does it instead.
    _waitForNextQuest = true;
    StartCoroutine(NextQuestLater());
}

engine::Routine QuestController::NextQuestLater() {
    co_await engine::WaitForSeconds(_waitTimeAfterComlitedReward);
    // The flag is already cleared when OnApplicationQuit has done the opening, so it isn't done
    // twice.
    if (!_waitForNextQuest) {
        co_return;
    }
    // Must come before the reset below: without a current quest OpenAfterComplited returns at
    // once.
    OpenAfterComplited();
    _waitForNextQuest = false;
    _currentQuest.reset();
    FindStartQuest();
}

// Applies the finished quest's own unlock, then prepares the object that the next untouched quest
// needs, such as the pick or a building, so that quest can be carried out.
void QuestController::OpenAfterComplited() {
    const QuestData* q = CurrentQuest();
    if (!q) {
        return;
    }
    const std::string key = Str(q->OpenSomethingAfterComplited);
    if (_gc && key == "HideTempSeller") {
        _gc->HideTempSeller();
    } else if (_gc && key == "OpenTelejki") {
        _gc->ShowTelejki();
    }
    // FindNext skips started quests, so this is the first one never shown, not necessarily the one
    // FindStart will choose.
    const auto next = FindNext(_questsDataSave);
    if (!next) {
        return;
    }
    const QuestData& n = _questsDataSave[*next];
    if (_gc && n.QuestType == Type::BUY_SOMETHING && Str(n.TextItemForComplited) == "pick") {
        _gc->OpenPick();
    } else if (_gc && n.QuestType == Type::BUILD_BUILDING) {
        _gc->OpenNextBuild(Str(n.TextItemForComplited));
    }
    if (_gc) {
        _gc->CheckCanOpenNewTemporarySeller();
    }
    Save();
}

// Flies the camera to the marker once after launch, for a quest whose first flight was made in an
// earlier session. SetInfoQuest clears _showArrowFirstNeed when it makes the flight itself.
engine::Routine QuestController::ArrowLater() {
    const QuestData* q = CurrentQuest();
    if (!q) {
        co_return;
    }
    // The extra half second lets ShowQuest finish its own delay first: a start delay of 2 seconds
    // gives a wait of 2.5.
    co_await engine::WaitForSeconds(q->WaitTimeToStart + 0.5f);
    if (!_showArrowFirstNeed) {
        co_return;
    }
    q = CurrentQuest();
    if (!q || q->IsComplited) {
        LootCheck();
        co_return;
    }
    if (_camFolow) {
        _camFolow->FolowToArraw(GetArrow(Str(q->Code)));
    }
}

void QuestController::ClickToQuest() {
    if (_gc && _gc->StopAllClickToUi) {
        return;
    }
    const QuestData* q = CurrentQuest();
    if (!q) {
        return;
    }
    if (_camFolow) {
        _camFolow->FolowToArraw(GetArrow(Str(q->Code)));
    }
}

// Builds a report from the quest's own type, text and resource, so CountProgress accepts it. It
// adds 1, except for GO_TO_POINT, which any report completes.
void QuestController::DebugComplitedQuest() {
    const QuestData* q = CurrentQuest();
    if (!q) {
        return;
    }
    const ResursTypeEnum kind = q->NeedToComplited ? q->NeedToComplited->Type : ResursTypeEnum::none;
    TrySetValue(q->QuestType, Str(q->TextItemForComplited), 1, kind);
}

bool QuestController::QuestIsComplited(std::string_view something, bool needRewardTaked) {
    // Loads the chain if Start hasn't run yet; otherwise the search would go through an empty list
    // and answer false.
    Init();
    return std::any_of(_questsDataSave.begin(), _questsDataSave.end(), [&](const QuestData& q) {
        return Str(q.OpenSomethingAfterComplited) == something && q.IsComplited &&
               (!needRewardTaked || q.isRewardTaked);
    });
}

QuestController::QuestTypeEnum QuestController::GetCurrentTypeQuest() const {
    const QuestData* q = CurrentQuest();
    return q ? q->QuestType : Type::NONE;
}

std::string QuestController::GetCurrentQuestTextItemForComplited() const {
    const QuestData* q = CurrentQuest();
    return q ? Str(q->TextItemForComplited) : std::string();
}

bool QuestController::GetCurrentQuestIsComplited() const {
    const QuestData* q = CurrentQuest();
    return q && q->IsComplited;
}

// Replaces the record's whole quest list with a copy of the chain, then has the controller write
// it. Without a controller it does nothing.
void QuestController::Save() {
    if (!_gc) {
        return;
    }
    _gc->_save.Quests = engine::io::List<QuestData>();
    _gc->_save.Quests->assign(_questsDataSave.begin(), _questsDataSave.end());
    _gc->Save();
}

void QuestController::OnApplicationQuit() {
    // The player was paid but the next-quest delay had not run out, so the unlocks are applied
    // now.
    if (_waitForNextQuest) {
        OpenAfterComplited();
        _waitForNextQuest = false;
    }
    Save();
}

void QuestController::OnDestroy() {
    // Before Init no chain has been loaded, so there is nothing to write.
    if (_init) {
        Save();
    }
    // Another controller may have taken Instance in its own Awake; only the current holder clears
    // it.
    if (Instance.get() == this) {
        Instance = nullptr;
    }
}

// Checks the index against the chain's size on each call. The pointer leads into _questsDataSave,
// so don't keep it across anything that reassigns or resizes that vector.
QuestData* QuestController::CurrentQuest() {
    return _currentQuest && *_currentQuest < _questsDataSave.size() ? &_questsDataSave[*_currentQuest] : nullptr;
}

const QuestData* QuestController::CurrentQuest() const {
    return _currentQuest && *_currentQuest < _questsDataSave.size() ? &_questsDataSave[*_currentQuest] : nullptr;
}

std::vector<QuestData> QuestController::MakeChain(const std::vector<QuestDataSetting>& editor) {
    std::vector<QuestData> chain;
    chain.reserve(editor.size());
    for (const QuestDataSetting& s : editor) {
        QuestData q = s.Record();
        q.WaitTimeIsComplited = false;
        chain.push_back(std::move(q));
    }
    return chain;
}

// Compares records by position and by Code alone. If the saved codes are A, B and the editor's are
// A, X, only index 1 is replaced, and its progress gives way to what Record() supplies. Other
// edits to an entry whose code is unchanged don't reach the saved record.
bool QuestController::Migrate(std::vector<QuestData>& saved, const std::vector<QuestDataSetting>& editor) {
    bool changed = false;
    // Records past the editor list have no entry to compare with and stay as saved.
    const std::size_t n = std::min(saved.size(), editor.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (saved[i].Code == editor[i].Code) {
            continue;
        }
        // The replaced record keeps its waited flag, so a start delay that has already run isn't
        // served again.
        const bool waited = saved[i].WaitTimeIsComplited;
        saved[i] = editor[i].Record();
        saved[i].WaitTimeIsComplited = waited;
        changed = true;
    }
    return changed;
}

// Adds one report to the quest and recomputes IsComplited. A refused report returns false before
// any field is changed.
bool QuestController::CountProgress(QuestData& q, QuestTypeEnum typeQuest, std::string_view nameValue, int val,
                                    ResursTypeEnum type) {
    if (q.QuestType != typeQuest || q.IsComplited) {
        return false;
    }
    switch (typeQuest) {
        case Type::NONE:
            return false;
        case Type::SELL_RESURS:
        case Type::EXTRACT_RESURS: {
            const ResursDataSave need = q.NeedToComplited.value_or(ResursDataSave());
            if (typeQuest == Type::SELL_RESURS && type != need.Type) {
                return false;
            }
            if (!q.ValueResursInner) {
                // Progress starts at zero in the required resource the first time a report counts.
                q.ValueResursInner = ResursDataSave(need.Type, 0);
            }
            // The saturating add keeps a huge report from overflowing, and the cap stops at the
            // target: with 8 of 10 done, a report of 5 gives 13, stored as 10, and the quest
            // completes.
            q.ValueResursInner->Val = std::min(engine::Mathf::AddSaturating(q.ValueResursInner->Val, val), need.Val);
            break;
        }
        case Type::BUILD_BUILDING:
            if (nameValue != Str(q.TextItemForComplited)) {
                return false;
            }
            q.ValueInner += val;  // not capped: the blacksmith test may add its whole target
            break;
        case Type::UPGRADE_LEVEL:
            if (nameValue != Str(q.TextItemForComplited)) {
                return false;
            }
            q.ValueInner = std::min(q.ValueInner + val, q.ValueToComplited);
            break;
        case Type::COMPLITING_CONTRACT:
        case Type::BUY_SOMETHING:
            q.ValueInner = std::min(q.ValueInner + val, q.ValueToComplited);
            break;
        case Type::GO_TO_POINT:
            // Arrival is all or nothing, so the reported amount is ignored and the target is
            // filled.
            q.ValueInner = q.ValueToComplited;
            break;
    }
    const auto [done, target] = Progress(q);
    q.IsComplited = done >= target;
    return true;
}

// Returns the count done and the target, in that order. CountProgress and the panel both use it,
// so completion and display rest on the same numbers. A missing resource entry counts as 0.
std::pair<int, int> QuestController::Progress(const QuestData& q) {
    if (CountsByResurs(q.QuestType)) {
        return {q.ValueResursInner ? q.ValueResursInner->Val : 0, q.NeedToComplited ? q.NeedToComplited->Val : 0};
    }
    return {q.ValueInner, q.ValueToComplited};
}

bool QuestController::IsDone(const QuestData& q) { return q.IsComplited && q.isRewardTaked; }

// Searches the chain up to three times, so priority beats position. In a chain of done, untouched,
// started, the result is index 2; a completed but unpaid quest anywhere would win over it.
std::optional<std::size_t> QuestController::FindStart(const std::vector<QuestData>& chain) {
    auto first = [&](auto pred) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (pred(chain[i])) {
                return i;
            }
        }
        return std::nullopt;
    };
    if (auto i = first([](const QuestData& q) { return q.IsComplited && !q.isRewardTaked; })) {
        return i;
    }
    if (auto i = first([](const QuestData& q) { return q.IsStarting && !q.IsComplited; })) {
        return i;
    }
    return first([](const QuestData& q) { return !q.IsComplited; });
}

// Reopens the last quest with zero progress. WaitTimeIsComplited and ShowArrow stay as they are,
// so a repeat doesn't serve a start delay already waited out or fly the camera again.
bool QuestController::ResetWhenAllDone(std::vector<QuestData>& chain) {
    if (chain.empty() || !std::all_of(chain.begin(), chain.end(), IsDone)) {
        return false;
    }
    QuestData& last = chain.back();
    last.isRewardTaked = false;
    last.IsComplited = false;
    last.IsStarting = true;
    if (last.ValueResursInner) {
        last.ValueResursInner->Val = 0;
    }
    last.ValueInner = 0;
    return true;
}

int QuestController::StepOf(const QuestData& q, const std::vector<QuestDataSetting>& editor) {
    for (std::size_t i = 0; i < editor.size(); ++i) {
        // Both text and code must match. The entry at index 2 gives step 3, which leaves 0 free to
        // mean not found.
        if (editor[i].DescriptionText == q.DescriptionText && editor[i].Code == q.Code) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::optional<std::size_t> QuestController::FindNext(const std::vector<QuestData>& chain) {
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (!chain[i].IsStarting && !chain[i].IsComplited) {
            return i;
        }
    }
    return std::nullopt;
}

const QuestDataSetting* QuestController::Setting(std::string_view code) const {
    for (const QuestDataSetting& s : _questsDataSettingStart) {
        if (Str(s.Code) == code) {
            return &s;
        }
    }
    return nullptr;
}

// Returns null and logs an error when the code has no entry or the entry has no marker, so callers
// must allow for null.
engine::GameObject* QuestController::GetArrow(std::string_view code) const {
    const QuestDataSetting* s = Setting(code);
    if (!s || !s->Arrow) {
        engine::Log::Error("GetArrow error code=" + std::string(code) +
                           " e=" + (s ? "the entry has no marker" : "no editor entry has this code"));
        return nullptr;
    }
    return s->Arrow.get();
}

engine::Sprite* QuestController::GetIcon(std::string_view code) const {
    const QuestDataSetting* s = Setting(code);
    return s ? s->Icon.get() : nullptr;
}

// Registers the editor-set fields and the methods callable by name. Runtime state such as
// _questsDataSave is not registered here.
void QuestController::Bind(engine::ClassInfo<QuestController>& c) {
    c.Field("_questsDataSettingStart", &QuestController::_questsDataSettingStart);
    c.Field("_waitTimeForFindNewQuest", &QuestController::_waitTimeForFindNewQuest);
    c.Field("_waitTimeAfterComlitedQuestToReward", &QuestController::_waitTimeAfterComlitedQuestToReward);
    c.Field("_questUiObject", &QuestController::_questUiObject);
    c.Field("_waitTimeAfterComlitedReward", &QuestController::_waitTimeAfterComlitedReward);
    c.Method("ClickToQuest", &QuestController::ClickToQuest);
    c.Method("RewardTaking", &QuestController::RewardTaking);
    c.Method("RewardLevlWinWindowsClose", &QuestController::RewardLevlWinWindowsClose);
    c.Method("DebugComplitedQuest", &QuestController::DebugComplitedQuest);
}
