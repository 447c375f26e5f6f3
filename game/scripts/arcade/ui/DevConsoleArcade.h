#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

class ArcadeGameController;

/// The arcade's developer panel: echoes the engine log and offers inventory and quest presets.
class DevConsoleArcade : public engine::Component {
public:
    engine::Ref<ArcadeGameController> _gc;

    void Awake() override;
    void OnDestroy() override;

    void GetResurse();
    void DropAllResurse();
    void ContractPlus1();
    void ComplitedQuest();
    void DevPreset();

    static void Bind(engine::ClassInfo<DevConsoleArcade>& c);

private:
    void Echo(const std::string& message, const std::string& stack, engine::LogType type);

    bool _echoing = false;
};
