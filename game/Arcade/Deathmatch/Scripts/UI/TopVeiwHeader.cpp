/*
 * Shows a ticking number count in one of two texts and runs a callback when it ends.
 * StartCountDown launches the CountDown routine, where isStart picks the text, its container and
 * the first number. The routine shows and hides the containers that Start takes from the texts'
 * parents, so Start has to run before a count.
 */
#include "game/Arcade/Deathmatch/Scripts/UI/TopVeiwHeader.h"

#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/AudioManager.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::TopVeiwHeader, "Deathmatch.TopVeiwHeader")

namespace Deathmatch {

namespace {
engine::GameObject* ParentObject(engine::Component* c) {
    engine::Transform* parent = c ? c->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void TopVeiwHeader::Start() {
    // Replaces whatever the bound field held; a missing text or parent gives null, which Show
    // ignores.
    textContainer = ParentObject(countDown.get());
    textContainerFinish = ParentObject(countFinish.get());
}

engine::Routine TopVeiwHeader::CountDown(std::function<void()> callBack, float delay, float pause, bool isStart) {
    if (pause > 0) co_await engine::WaitForSeconds{pause};
    const int first = isStart ? 3 : 5;
    engine::Text* text = isStart ? countDown.get() : countFinish.get();
    if (text) text->text = std::to_string(first);
    Show(isStart ? textContainer : textContainerFinish, true);
    for (int i = first; i > 0; --i) {
        if (AudioManager* sounds = AudioManager::Instance.get())
            sounds->AddAudioSourceByType(SoundTypesDeathmatch::TimeTick, gameObject(), true, -1);
        // Looked up again at each step, because the text may have been destroyed during the wait.
        if ((text = isStart ? countDown.get() : countFinish.get())) text->text = std::to_string(i);
        co_await engine::WaitForSeconds{delay};
    }
    // One more tick as the count runs out: a start count ticks at 3, 2, 1 and here, 3 × delay
    // after the first.
    if (AudioManager* sounds = AudioManager::Instance.get())
        sounds->AddAudioSourceByType(SoundTypesDeathmatch::TimeTick, gameObject(), true, -1);
    Show(textContainer, false);
    Show(textContainerFinish, false);
    if (callBack) callBack();
}

void TopVeiwHeader::StartCountDown(std::function<void()> callBack, float delay, float pause, bool isStart) {
    StartCoroutine(CountDown(std::move(callBack), delay, pause, isStart));
}

void TopVeiwHeader::Bind(engine::ClassInfo<TopVeiwHeader>& c) {
    c.Field("countDown", &TopVeiwHeader::countDown);
    c.Field("countFinish", &TopVeiwHeader::countFinish);
    c.Field("textContainer", &TopVeiwHeader::textContainer);
    c.Field("textContainerFinish", &TopVeiwHeader::textContainerFinish);
}

}  // namespace Deathmatch
