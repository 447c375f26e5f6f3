#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Deathmatch {

/// The settings window: vibration and music switches and the privacy and terms pages.
class OptionsUI : public engine::Component {
public:
    engine::Ref<engine::Transform> vibro;  ///< Child 0 the "on" look, child 1 the "off" look.
    engine::Ref<engine::Transform> sound;

    /// The switches' looks from the save copy.
    void OnEnable() override;
    /// Writes the save copy.
    void OnDisable() override;

    void VibroSetState(bool state);
    void MusicSetState(bool state);
    /// The privacy page on the privacy host.
    void goToGDPR();
    /// The terms page on the privacy host.
    void goToGDPTerm();

    static void Bind(engine::ClassInfo<OptionsUI>& c);
};

}  // namespace Deathmatch
