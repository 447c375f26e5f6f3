#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/scripts/arcade/core/QuestData.h"
#include "game/scripts/arcade/core/QuestDataSetting.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine
class ArcadeGameController;
class CameraFollow;

/// The arcade's quest chain: one quest at a time from the editor's list, its progress reported by
/// the game's actions, a reward to tap, then the next quest; the last one repeats without end.
class QuestController : public engine::Component {
public:
    using QuestTypeEnum = QuestData::QuestTypeEnum;

    /// The scene's chain (set in Awake).
    static inline engine::Ref<QuestController> Instance;

    std::vector<QuestDataSetting> _questsDataSettingStart;  ///< The chain as made in the editor.
    float _waitTimeForFindNewQuest = 1;                     ///< Poll period while no quest is open.
    float _waitTimeAfterComlitedQuestToReward = 1;          ///< Completion to reward panel.
    engine::Ref<engine::GameObject> _questUiObject;         ///< The HUD's quest panel root.
    float _waitTimeAfterComlitedReward = 2;                 ///< Reward tap to next quest.
    std::vector<QuestData> _questsDataSave;                 ///< The saved chain.
    std::optional<std::size_t> _currentQuest;               ///< Index of the current quest in the saved chain.
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<CameraFollow> _camFolow;
    engine::Coroutine _findQuest;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _textValue;
    engine::Ref<engine::Image> _fillerBar;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::GameObject> _questObj;
    engine::Ref<engine::GameObject> _rewardObj;
    engine::Ref<engine::GameObject> _fingerObj;
    engine::Ref<engine::Button> _questBtn;
    engine::Ref<engine::Button> _rewardBtn;
    engine::Ref<engine::Animator> _anim;
    engine::Coroutine _waitFinger;
    bool _init = false;
    bool _showArrowFirstNeed = true;
    bool _waitForNextQuest = false;

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    /// A progress report; ignored unless it matches the open current quest.
    void TrySetValue(QuestTypeEnum typeQuest, std::string_view nameValue, int val, ResursTypeEnum type);
    /// Some saved quest opening `something` is complete (and its reward taken when asked).
    bool QuestIsComplited(std::string_view something, bool needRewardTaked);
    QuestTypeEnum GetCurrentTypeQuest() const;
    std::string GetCurrentQuestTextItemForComplited() const;
    bool GetCurrentQuestIsComplited() const;
    /// The campaign-reward window was claimed: the chain starts.
    void RewardLevlWinWindowsClose();
    /// One unit of progress on the current quest (developer console).
    void DebugComplitedQuest();
    void ClickToQuest();
    void RewardTaking();
    /// Puts the chain into the arcade record and writes it.
    void Save();

    /// The current quest, or null.
    QuestData* CurrentQuest();
    const QuestData* CurrentQuest() const;

    // The chain's rules, free of the scene.
    /// A new chain from the editor list (the start delay not yet run).
    static std::vector<QuestData> MakeChain(const std::vector<QuestDataSetting>& editor);
    /// Brings each saved record in line with the editor entry at its index; true when any changed.
    /// Records past the editor list stay as saved.
    static bool Migrate(std::vector<QuestData>& saved, const std::vector<QuestDataSetting>& editor);
    /// Counts one report on `q` by the type table; false when it does not apply.
    static bool CountProgress(QuestData& q, QuestTypeEnum typeQuest, std::string_view nameValue, int val,
                              ResursTypeEnum type);
    /// The progress count and target shown for `q`.
    static std::pair<int, int> Progress(const QuestData& q);
    static bool IsDone(const QuestData& q);
    /// The quest to show: complete-untaken, else started, else not complete.
    static std::optional<std::size_t> FindStart(const std::vector<QuestData>& chain);
    /// Resets the last quest when every quest is done; true when it did.
    static bool ResetWhenAllDone(std::vector<QuestData>& chain);
    /// 1-based position of the editor entry with the quest's text and code, or 0.
    static int StepOf(const QuestData& q, const std::vector<QuestDataSetting>& editor);
    /// The next quest after a reward: neither started nor complete.
    static std::optional<std::size_t> FindNext(const std::vector<QuestData>& chain);

    engine::GameObject* GetArrow(std::string_view code) const;
    engine::Sprite* GetIcon(std::string_view code) const;
    const QuestDataSetting* Setting(std::string_view code) const;

    static void Bind(engine::ClassInfo<QuestController>& c);

private:
    void Init();
    void LoadAndMigrate();
    void LootCheck();
    void FindStartQuest();
    void SetInfoQuest();
    void OpenAfterComplited();
    void RestartFinger(float delay);
    engine::Routine FindQuestLater();
    engine::Routine ShowQuest();
    engine::Routine CheckComplited();
    engine::Routine RewardLater();
    engine::Routine NextQuestLater();
    engine::Routine ArrowLater();
    engine::Routine FingerLater(float delay);
    void ShowRewardPanel(const char* state);
};
