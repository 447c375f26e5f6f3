#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// Base of data assets: objects described by a registered ClassInfo and loaded by resource path
/// (skin parameters, consent settings, biome tables). Resources owns them.
class DataAsset : public Object {
public:
    DataAsset() = default;
    ~DataAsset() override = default;

    /// Resource path the asset was loaded from ("" when made in code).
    const std::string& resourcePath() const { return resourcePath_; }
    void setResourcePath(std::string path) { resourcePath_ = std::move(path); }

private:
    std::string resourcePath_;
};

}  // namespace engine
