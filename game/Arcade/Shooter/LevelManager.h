#pragma once
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventParameters.h"
#include "game/foundation/Save.h"

/// The arena shooter's scene controller. For now only what the campaign code reads of it.
class LevelManager : public engine::Component {
public:
    /// The latest created controller (set in Awake).
    static inline engine::Ref<LevelManager> Instance;

    Save saveMainGame;  ///< The campaign save as read when the arena scene started.

    void Awake() override;

    /// Sends an analytics event through the common builder, with no save of its own.
    void SendEvent(std::string_view name, EventParameters parameters);

    static void Bind(engine::ClassInfo<LevelManager>&) {}
};
