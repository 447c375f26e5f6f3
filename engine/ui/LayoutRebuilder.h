#pragma once

namespace engine {

class RectTransform;

/// Runs the layout of a UI subtree now: content size fitters from the leaves up, then the
/// layout groups from the top down, so a value read right after a change is already laid out.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
