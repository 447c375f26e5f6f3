#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

/// The fade-and-load transition of the campaign and arcade scenes, on the root of
/// "prebaf/Canvas_fade". It survives the load it covers: "FadeStart" covers the screen and calls
/// FadeEqual_1, which clears the unfinished-level report ("levelStart" = "false") and loads the
/// scene; 0.3 s (game time) after the load "FadeEnd" uncovers it and calls FadeEnd, which destroys
/// the overlay. One overlay per transition.
class FadeLoadScreen : public engine::Component {
public:
    static constexpr std::string_view TemplatePath = "prebaf/Canvas_fade";
    static constexpr float HoldAfterLoadSeconds = 0.3f;

    engine::Ref<engine::Animator> _anim;      ///< Plays "FadeStart" and "FadeEnd" (own object's when unset).
    engine::Ref<engine::CanvasGroup> _group;  ///< The overlay's alpha, following the states (own object's when unset).
    std::string _name;                        ///< Scene to load by name, or empty.
    int _id = -1;                             ///< Build index to load, or -1 when loading by name.

    void Awake() override;
    /// Shows the states on the overlay: "FadeStart" fades in over its length, "FadeEnd" out.
    void LateUpdate() override;
    /// Covers the screen, then loads the scene of that name.
    void LoadNewScrene(std::string_view name);
    /// Covers the screen, then loads the scene of that build index (1 or more).
    void LoadNewScrene(int buildIndex);
    /// Animation event of "FadeStart" at full cover: starts the load.
    void FadeEqual_1();
    /// Animation event at the end of "FadeEnd": destroys the overlay.
    void FadeEnd();

    static void Bind(engine::ClassInfo<FadeLoadScreen>& c);

private:
    engine::Routine Load();
    bool loading_ = false;  ///< FadeEqual_1 ran: a second event starts no second load.
};
