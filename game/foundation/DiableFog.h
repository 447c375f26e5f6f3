#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// On a camera: fog is off while this camera renders and back as the scene set it right after,
/// so cameras that render before or after it see fog as usual.
class DiableFog : public engine::Component {
public:
    void OnPreRender() override;
    void OnPostRender() override;

    static void Bind(engine::ClassInfo<DiableFog>&) {}

private:
    bool fogBefore_ = false;  // the scene's fog setting when this camera began to render
    bool switched_ = false;   // OnPreRender ran and OnPostRender has not yet
};
