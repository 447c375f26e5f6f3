#include "game/UI/VersionUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"

ENGINE_REGISTER_CLASS(VersionUI)

void VersionUI::Awake() {
    const platform::Device& device = platform::Services::device();
    const engine::Result<std::string> version = device.ApplicationVersion();
    const engine::Result<int> code = device.BuildVersionCode();
    if (!code) {
        engine::Log::Error("VersionCode.GetVersionCode() error:" + code.message());
        return;
    }
    const std::string label = "v" + (version ? *version : std::string()) + " (" + std::to_string(*code) + ")";
    if (auto* text = gameObject()->GetComponent<engine::Text>())
        text->text = label;
    else if (auto* rich = gameObject()->GetComponent<engine::RichText>())
        rich->text = label;
}

void VersionUI::Bind(engine::ClassInfo<VersionUI>&) {}
