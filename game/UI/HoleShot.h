#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

/// The glass crack on the scope where an enemy bullet struck, in Sniper levels.
class HoleShot : public engine::Component {
public:
    static inline engine::Ref<HoleShot> Instance;  ///< The latest created crack.
    static constexpr float MaxX = 500;             ///< Canvas units either side of the centre.

    engine::Ref<engine::RectTransform> _tr;   ///< Its own rectangle.
    engine::Ref<engine::Animator> _animator;  ///< Plays "Glass_hole".

    void Awake() override;
    /// Moves the crack to `point`'s place on screen (x clamped to ±500), turns it by a random
    /// whole number of degrees, plays "Glass_hole" and the glass sound.
    void SetHole(engine::Vector3 point);
    /// Animation-event target; does nothing.
    void AnumEnd();

    static void Bind(engine::ClassInfo<HoleShot>& c);
};
