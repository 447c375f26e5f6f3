#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class MaxAds;

/// The lock overlay of a rewarded-ad button, on a child of the button. While no rewarded ad is
/// loaded, or while its owner asks it to wait, the button stays disabled under the overlay whose
/// "Text" counts 5, 4, 3, 2, 1, 0, 5, … once a second of game time.
class CheckLockBtnAds : public engine::Component {
public:
    engine::Ref<engine::GameObject> _lock;  ///< The overlay; its child "Text" shows the countdown.
    engine::Ref<engine::Text> _textTimer;   ///< That text.
    engine::Ref<engine::Button> _btn;       ///< The button on the parent object.
    engine::Ref<MaxAds> _ads;               ///< The campaign ad service, fetched again while missing.
    int _timerStart = 5;                    ///< Countdown start.
    int _timerInner = 0;                    ///< Countdown now; kept across unlocks.
    bool _waitToStart = false;              ///< The owner keeps the button locked.

    /// Holds the lock (shown at once) or lets the next poll unlock when an ad is loaded.
    void SetWait(bool val);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Bind(engine::ClassInfo<CheckLockBtnAds>& c);

private:
    engine::Routine Poll();
    void Release();
    engine::Coroutine _poll;
};
