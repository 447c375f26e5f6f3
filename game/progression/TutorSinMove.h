#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

/// Bobs a pointer next to a rectangle, as the tutorial overlay bobs its own.
class TutorSinMove : public engine::Component {
public:
    engine::Vector2 animAxis{0, 1};               ///< Direction of the bobbing.
    engine::Vector2 offset{0, 1};                 ///< World offset from the rectangle.
    engine::Ref<engine::RectTransform> tip;       ///< The pointer.
    engine::Ref<engine::RectTransform> cloneBtn;  ///< The rectangle it points at.

    void Update() override;

    static void Bind(engine::ClassInfo<TutorSinMove>& c);
};
