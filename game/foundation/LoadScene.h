#pragma once
#include <memory>
#include <string_view>

#include "engine/content/AsyncOperation.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/consent/ConsentFlowOutcome.h"
#include "game/foundation/Save.h"

/// The start-up scene's controller (build index 0), on the loading screen's progress-bar image.
/// Takes the game from launch to the saved campaign level: reads the save, runs the consent flow,
/// records its outcome, starts the tracking services, waits for remote configuration (at most
/// 2 s after its fetch request), loads the level in the background behind the progress bar and
/// covers the switch with the "prebaf/Canvas_fade_preload" overlay. Four "technical" analytics
/// steps mark the way, each with "first_start".
class LoadScene : public engine::Component {
public:
    static constexpr std::string_view FadeTemplate = "prebaf/Canvas_fade_preload";
    static constexpr std::string_view LanguageKey = "system_language";  ///< Preference of the consent language.

    engine::Ref<engine::Image> scrolIm;  ///< The progress bar (own object's image when unset); only its fill is set.
    int _maxLevel = 75;                  ///< Highest campaign scene index (StaticSetting.MaxLevel at start).
    Save _saveGame;                      ///< The save read at start.
    int _isFirstStart = 1;               ///< 1 while consent was never recorded in the save; sent as "first_start".

    void Start() override;

    /// Reads the save: the file, or a new record when it is missing or damaged (moved aside).
    void LoadData();
    /// Sends "technical" with "step_name" and "first_start" through the event builder with this save.
    void SendTechnicEventStep(std::string_view stepName);
    /// Records the flow's outcome: the ad service's consent flag is true only when consent was
    /// obtained or is not needed; `setGDPR` becomes true and the save is written when the flow
    /// reached a decision or the player accepted the terms (a failed form is asked again at the
    /// next start, without the terms window); a start that failed before that is a first start again.
    void SetGdbr(ConsentFlowOutcome outcome);
    /// Stores the consent library's language code under "system_language".
    void SaveLocalIsoString();
    /// The loading routine: 0.5 s, "03_startLoadLevel", remote configuration, background load, fade.
    engine::Routine AsyncLoad();

    /// The build index of campaign level `level`: above `maxLevel` it folds back by
    /// StaticSetting.LevelLoop until it is `maxLevel` or less; below 1 it is 1.
    static int SceneIndexOfLevel(int level, int maxLevel);

    static void Bind(engine::ClassInfo<LoadScene>& c);

private:
    engine::Routine StartSequence();
    void OnConsentFlowFinished(ConsentFlowOutcome outcome);
    void ActivateLevel();
    std::shared_ptr<engine::AsyncOperation> _load;
};
