#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/DataAsset.h"

namespace engine {

/// A typeface: its name and the TrueType file its glyphs come from (the desktop program
/// rasterises them; headless texts measure with TextLayout's advance model).
class Font : public DataAsset {
public:
    Font() = default;
    Font(std::string name, std::string file) : path(std::move(file)) { setName(std::move(name)); }

    std::string path;  ///< TrueType file, relative to the content folder or absolute.

    static void Bind(ClassInfo<Font>& c);
};

}  // namespace engine
