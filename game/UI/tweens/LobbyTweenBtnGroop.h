#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

/// A lobby button group sliding in from the side it stands on (tweening library, game time).
class LobbyTweenBtnGroop : public engine::Component {
public:
    enum class TypeEnum : std::int32_t { LEFT = 0, RIGHT = 1 };
    static constexpr float Offset = 300;  ///< Canvas units off its place at creation.

    TypeEnum Types = TypeEnum::LEFT;
    float TimeTween = 0.6f;                  ///< Seconds of the slide.
    engine::Ref<engine::RectTransform> _rt;  ///< Its rectangle.
    float _startPosX = 0;                    ///< Anchored x it slides back to.

    void Awake() override;
    void Start() override;

    static void Bind(engine::ClassInfo<LobbyTweenBtnGroop>& c);
};
