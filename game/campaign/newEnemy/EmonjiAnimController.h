#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// The emoji bubble on a civilian's or ally's health bar: one bubble at a time, hidden after
/// `TimeShow` seconds of game time.
class EmonjiAnimController : public engine::Component {
public:
    enum class EmodjiTypeEnum : std::int32_t { smile = 0, cry = 1 };

    /// The sprite of one emoji kind.
    struct SpritesStruct {
        EmodjiTypeEnum types = EmodjiTypeEnum::smile;
        engine::Ref<engine::Sprite> sprite;
        static void Bind(engine::ClassInfo<SpritesStruct>& c);
    };

    std::vector<SpritesStruct> Sprites;                ///< The sprite of each kind.
    engine::Ref<engine::SpriteRenderer> EmodjiSprite;  ///< Draws the emoji; without it nothing shows.
    float TimeShow = 3;                                ///< Seconds a bubble stays.
    engine::Ref<engine::GameObject> _emodjyCont;       ///< The child "Emoji".
    engine::Ref<engine::Animator> _anim;               ///< Own animator; "playAnim" pops the bubble.

    void Awake() override;
    /// Shows a bubble of `types` for `TimeShow` seconds, replacing one still shown.
    void ShowEmodji(EmodjiTypeEnum types);
    /// Hides "Emoji" and the child "Alarm".
    void DisableAll();

    static void Bind(engine::ClassInfo<EmonjiAnimController>& c);

private:
    engine::Routine HideLater();
    engine::Coroutine _hide;
};
