#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

/// One flying coin: from a start object to its parent's "Image_end", 15 % of the remaining
/// distance per frame, destroyed once within 0.2 units.
class CoinUi : public engine::Component {
public:
    engine::Vector3 _endPoint;                 ///< Local position to reach (in _endTrans).
    bool _isStart = false;                     ///< Flying.
    engine::Ref<engine::Transform> _endTrans;  ///< The transform the coin flies in: its parent at scene start.

    void Start() override;
    void Update() override;
    /// Starts the coin from `_startPos` (its child "Image"); without one, from the win window's
    /// "Rewards"/"reward" of the canvas "Canvas".
    void setPoint(engine::Transform* _startPos);

    static void Bind(engine::ClassInfo<CoinUi>& c);
};
