#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}
class ArcadeGameController;

/// An attention marker that polls whether resources or money are held.
class CheckAttempt : public engine::Component {
public:
    enum class AttempTypeEnum : std::int32_t { none = 0, resurs = 1, money = 2 };
    friend constexpr std::string_view RecordTypeName(AttempTypeEnum) { return "CheckAttempt+AttempTypeEnum"; }

    engine::Ref<ArcadeGameController> _gc;
    AttempTypeEnum AttempType = AttempTypeEnum::none;
    bool NeedDisableBtn = false;
    float WaitAfterChesk = 0.5f;
    engine::Ref<engine::GameObject> _attempt;
    engine::Ref<engine::Button> _btn;

    void Start() override;
    /// One poll: the marker and the button follow whether anything is held.
    void Check();

    static void Bind(engine::ClassInfo<CheckAttempt>& c);

private:
    engine::Routine Poll();
};
