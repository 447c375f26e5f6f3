#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// On a camera: fog is off while this camera renders and on again right after, so cameras that
/// render before or after it see fog as usual.
class DiableFog : public engine::Component {
public:
    void OnPreRender() override;
    void OnPostRender() override;

    static void Bind(engine::ClassInfo<DiableFog>&) {}
};
