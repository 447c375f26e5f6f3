#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// The version label: "v" + the application's version + " (" + the build's version code + ")".
class VersionUI : public engine::Component {
public:
    void Awake() override;
    static void Bind(engine::ClassInfo<VersionUI>& c);
};
