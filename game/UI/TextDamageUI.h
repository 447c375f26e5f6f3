#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// Floating damage text over a hit actor: rises and drifts forward 0.6 units per second each,
/// destroyed 1.9 s (game time) after it starts. Its creator sets the text.
class TextDamageUI : public engine::Component {
public:
    static constexpr float LifeSeconds = 1.9f;
    static constexpr float Speed = 0.6f;  ///< World units per second, up and along its forward.

    void Start() override;
    void Update() override;

    static void Bind(engine::ClassInfo<TextDamageUI>& c);
};
