#pragma once

namespace engine {

/// Scene-wide render settings that game code switches. The desktop drawer reads them.
struct RenderSettings {
    static inline bool fog = false;  ///< Whether fog is drawn.
};

}  // namespace engine
