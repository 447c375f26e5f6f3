#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/MathFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/MeshEffect.h"

namespace engine {

class Canvas;
class RectTransform;

/// Base of everything a canvas draws (images, raw images, texts). It fills its RectTransform
/// with its colour; as a raycast target it takes pointer events inside that rectangle.
class Graphic : public Component {
public:
    Color color = Color::white();  ///< Vertex colour; alpha fades.
    bool raycastTarget = true;     ///< Takes pointer events (blocks those below).
    /// Material from the render module (held as an object so the canvas does not depend on it);
    /// empty draws with the default UI material.
    Ref<Object> material;
    /// Grows (negative) or shrinks the raycast area from the left, bottom, right and top, UI units.
    Vector4 raycastPadding{};

    /// Tint a control's transition applies over `color` (white: none).
    Color tint = Color::white();
    /// Alpha of the graphic's renderer (a toggle's check mark fades it), times `color.a`.
    float rendererAlpha = 1;

    /// The material drawing uses: `material`, or null for the default.
    Object* materialForRendering() const { return material.get(); }
    /// The colour drawn: colour × tint, alpha × renderer alpha × canvas-group alpha.
    Color displayedColor() const;
    RectTransform* rectTransform() const;
    /// The nearest canvas above (null outside one).
    Canvas* canvas() const;
    /// Whether a screen point falls inside the raycast area (padding applied).
    virtual bool Raycast(Vector2 screenPoint) const;

    /// The graphic's mesh as a triangle list: its rectangle as two triangles (displayed colour,
    /// uv0 0..1 across it), then changed by every enabled BaseMeshEffect on the object.
    std::vector<UIVertex> GenerateMesh() const;

    /// Gives the object a RectTransform when it has a plain Transform.
    void Awake() override;
    static void Bind(ClassInfo<Graphic>& c);
};

}  // namespace engine
