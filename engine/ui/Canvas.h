#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

/// How a canvas is placed: over the screen, in front of a camera, or as an object in the world.
enum class RenderMode : std::int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of a UI tree. A root screen-space canvas lays its RectTransform over the screen: its
/// size is the screen size divided by the scale factor (the CanvasScaler's, when the object has
/// one), its scale is the factor and its centre is the screen centre, so world units below it are
/// screen pixels. Headless a camera canvas is laid out as an overlay one (the desktop program
/// projects it through its camera); a world-space canvas keeps its own RectTransform and takes
/// no pointer events headless. Nested canvases sort with their root unless `overrideSorting`.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;  ///< A nested canvas uses its own sortingOrder.
    int sortingOrder = 0;          ///< Higher draws above and takes pointer events first.
    Ref<Component> worldCamera;    ///< The render module's camera for camera and world canvases.
    float planeDistance = 100;     ///< Metres in front of the camera (camera canvases).
    /// Scale of a root canvas without a CanvasScaler (constant pixel size).
    float referenceScaleFactor = 1;

    /// The scale applied to the root canvas (from its CanvasScaler, else referenceScaleFactor).
    float scaleFactor() const;
    bool isRootCanvas() const;
    /// The topmost canvas of this tree (this when it is a root).
    Canvas* rootCanvas() const;
    /// The sort order pointer events and drawing use: own when root or overriding, else the
    /// parent canvas's.
    int effectiveSortingOrder() const;
    /// True for overlay and camera canvases (of the root).
    bool isScreenSpace() const;

    /// Lays a root screen-space canvas over the screen now (the ui module also does it every frame).
    void RefreshScreenRect() const;

    void Awake() override;
    static void Bind(ClassInfo<Canvas>& c);

private:
    mutable bool refreshing_ = false;
};

}  // namespace engine
