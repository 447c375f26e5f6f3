#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// The game-wide interstitial pacing timer. After an interstitial (40 s) and after every rewarded
/// ad that paid out (60 s) no interstitial may be asked for until the cooldown has run out. The
/// state is class-wide and lasts the whole run; only a live timer object counts it down, on game
/// time (slow motion slows it, a stopped time scale stops it). The first timer object survives
/// scene loads; a later one destroys its own object.
class TimerForAds : public engine::Component {
public:
    static inline float _timer = 0;             ///< Remaining cooldown, seconds of game time.
    static inline float _timerToInter = 40;     ///< Cooldown after an interstitial, seconds.
    static inline float _timerToRewart = 60;    ///< Cooldown after a paid rewarded ad, seconds.
    static inline bool _ready = true;           ///< An interstitial may be shown.
    static inline bool _isInitialized = false;  ///< A timer object already exists.

    /// True when an interstitial may be asked for.
    static bool IsReadyToShow() { return _ready; }
    /// Restarts the cooldown at its full length: 40 s after an interstitial (`isInter`), 60 s
    /// after a paid rewarded ad. The later call decides the length.
    static void showed(bool isInter = false);

    void Awake() override;
    void Update() override;

    static void Bind(engine::ClassInfo<TimerForAds>& c);
};
