#pragma once
#include <functional>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}  // namespace engine

namespace Deathmatch {

/// The header with the start count ("3", "2", "1") and the final count ("5" .. "1").
class TopVeiwHeader : public engine::Component {
public:
    engine::Ref<engine::Text> countDown;    ///< The start count.
    engine::Ref<engine::Text> countFinish;  ///< The final count.
    engine::Ref<engine::GameObject> textContainer;
    engine::Ref<engine::GameObject> textContainerFinish;

    /// The containers: the texts' parents.
    void Start() override;
    /// After `pause`, the count at `delay` steps ("3" "2" "1" with ticks when `isStart`, else
    /// "5" .. "1"), then hidden and `callBack` run.
    engine::Routine CountDown(std::function<void()> callBack, float delay, float pause, bool isStart);
    void StartCountDown(std::function<void()> callBack, float delay, float pause, bool isStart);

    static void Bind(engine::ClassInfo<TopVeiwHeader>& c);
};

}  // namespace Deathmatch
