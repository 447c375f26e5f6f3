#pragma once
#include "engine/ui/Shadow.h"

namespace engine {

/// An outline around the graphic: four shadow copies at ±effectDistance on both axes.
class Outline : public Shadow {
public:
    static void Bind(ClassInfo<Outline>& c);
};

}  // namespace engine
