#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/scripts/arcade/core/ResursData.h"
#include "game/scripts/arcade/core/SaveArcade.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ArcadeGameController;
class MaxAdsArcade;

/// Pays out on entering the arcade what the won campaign levels set aside, also tripled after an ad.
class LootStartWindowsUi : public engine::Component {
public:
    static inline engine::Ref<LootStartWindowsUi> Instance;

    engine::Ref<engine::Text> _win_text;
    engine::Ref<engine::Text> _reward_1_text;
    engine::Ref<engine::Text> _reward_2_text;
    engine::Ref<engine::Text> _reward_3_text;
    engine::Ref<engine::Button> _freeBtn;
    engine::Ref<engine::Button> _adsBtn;
    engine::Ref<MaxAdsArcade> _ads;
    SaveArcade* _saveArcade = nullptr;
    engine::Ref<ArcadeGameController> _arcadeCont;
    std::vector<ResursData>* _allRes = nullptr;
    bool _showRewartStart = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void FreeClime();
    void AdsClime();
    void SetStateShowReward();

    /// The window's title for `levels` waiting wins.
    static std::string Title(int levels);

    static void Bind(engine::ClassInfo<LootStartWindowsUi>& c);

private:
    void Claim(int factor);
    void AdsDone();
    void AdsCancel();
    engine::Routine GuardLater();
};
