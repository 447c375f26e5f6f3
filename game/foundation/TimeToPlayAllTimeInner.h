#pragma once

/// The play-time counter. For now only its run-wide total, which the analytics builder sends as
/// "playtime"; the counting component itself comes with the tracking start-up.
class TimeToPlayAllTimeInner {
public:
    static inline int _timeToPlayAllTime = 0;  ///< Whole seconds played in total.
};
