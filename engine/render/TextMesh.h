#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/TextAnchor.h"

namespace engine {

/// Text drawn in the world (damage numbers, level labels) facing the object's forward axis.
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white();
    int fontSize = 0;            ///< 0: the font's own size.
    float characterSize = 1.0f;  ///< World size of one font unit.
    TextAnchor anchor = TextAnchor::UpperLeft;

    static void Bind(ClassInfo<TextMesh>& c);
};

}  // namespace engine
