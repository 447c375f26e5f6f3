#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameController;
class MainUI;
class Shelters;
namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

/// The HUD bar of what is left to protect: the shelters in use on a shelter level, the allies'
/// hit points on an ally level. Blue is the share left, yellow eases down after it; below 0.3
/// the last-chance warning shows.
class FriendsHpBar : public engine::Component {
public:
    enum class TypeLevelEnum : std::int32_t { civil = 0, piuPiu = 1 };

    /// The last one created.
    static inline engine::Ref<FriendsHpBar> Instance;

    engine::Ref<engine::GameObject> _bar;                  ///< The bar as a whole, with the child "Icon_civil".
    engine::Ref<engine::Image> _barBlue;                   ///< Share of hit points left.
    engine::Ref<engine::Image> _barYelow;                  ///< Trailing share.
    engine::Ref<engine::Sprite> _imageForReplaceNotCivil;  ///< Icon for ally levels.
    float _yellowAnimationDuration = 1;                    ///< Seconds of the yellow easing (game time).
    engine::Ref<engine::Animator> _anim;                   ///< Own animator; "play" is the hit.
    TypeLevelEnum _typeLevel = TypeLevelEnum::civil;
    std::vector<engine::Ref<Shelters>> _shelters;  ///< The shelters of the current phase.
    engine::Ref<GameController> _gc;
    engine::Ref<::MainUI> _mainUI;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Handler of the shelter-damage event: the hit animation, then the bars.
    void AddDamage();
    /// At start on shelter levels and at each new defence phase: the shelters showing their bars.
    void SetAllShelterPhase();
    /// Hides the bar (the next wave started).
    void OffBar();
    /// Recomputes blue, starts the yellow easing, and raises or clears the last chance.
    void SetBarsProgress();

    static void Bind(engine::ClassInfo<FriendsHpBar>& c);

private:
    engine::Routine YellowEase(float from, float to);
    engine::Coroutine _yellow;
};
