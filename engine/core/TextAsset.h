#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// Text loaded by resource path ("json/contracts"). Resources owns it.
class TextAsset : public Object {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string text) : Object(std::move(name)), text_(std::move(text)) {}
    ~TextAsset() override = default;

    /// The whole text (UTF-8).
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    /// Resource path the text was loaded from ("" when made in code).
    const std::string& resourcePath() const { return resourcePath_; }
    void setResourcePath(std::string path) { resourcePath_ = std::move(path); }

private:
    std::string text_;
    std::string resourcePath_;
};

}  // namespace engine
