#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// A marker component without behaviour (scenes carry it on spending zones).
class ResursSpend : public engine::Component {
public:
    static void Bind(engine::ClassInfo<ResursSpend>&) {}
};
