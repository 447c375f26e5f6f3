#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

class MaxAds;

/// Turns its button into a rewarded-ad button: polls the campaign ad service once a second of
/// game time, shows whether an ad is available, runs the generic rewarded flow with its
/// placement on a tap, and hands the result to the actions bound in the scene. A tap is taken
/// once per 2 s and not while a reveal (Tweener) blocks it.
class AdsCheckerOnButton : public engine::Component {
public:
    engine::Ref<MaxAds> _ads;                    ///< The campaign ad service, taken at creation.
    engine::Ref<engine::Button> _adsBtn;         ///< The button on this object.
    engine::Ref<engine::GameObject> _mask;       ///< Child "Mask_flash", shown while an ad is available.
    engine::Ref<engine::GameObject> _adsYes;     ///< Shown while an ad is available.
    engine::Ref<engine::GameObject> _adsNo;      ///< Shown while none is.
    std::string _enentName = "ENTER YOU EVENT";  ///< The placement passed to the ad service.
    engine::UIEvent<> _compliteAds;              ///< After a reward.
    engine::UIEvent<> _eventAfterStart;          ///< Right before the ad is requested.
    engine::UIEvent<> _eventCancel;              ///< After a cancel.
    std::string BlockOtherScript;                ///< While not empty, taps are ignored (the reveal's object name).
    bool _showRewartStart = false;               ///< A tap was just handled.

    /// The button's only click action.
    void TryShowAds();
    /// Sets `_showRewartStart` and clears it 2 s of game time later.
    void SetStateShowReward();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Bind(engine::ClassInfo<AdsCheckerOnButton>& c);

private:
    engine::Routine Poll();
    engine::Routine ClearShowRewartStart();
    void OnComplite();
    void OnCancel();
    void RemoveHandlers();
    void Show(bool ready);

    engine::Coroutine _poll;
};
