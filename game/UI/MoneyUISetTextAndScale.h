#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// Shrinks its object back to scale 1 after a pop: `_speed` off each scale axis per frame while
/// the x scale is above 1.
class MoneyUISetTextAndScale : public engine::Component {
public:
    float _speed = 0.01f;  ///< Scale taken off per frame.

    void Update() override;

    static void Bind(engine::ClassInfo<MoneyUISetTextAndScale>& c);
};
