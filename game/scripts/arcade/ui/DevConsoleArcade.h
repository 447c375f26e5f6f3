#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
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
    std::uint64_t _subscription = 0;
    bool _echoing = false;
};
