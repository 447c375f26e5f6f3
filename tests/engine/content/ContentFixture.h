#pragma once
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "tests/engine/content/TempContent.h"

/// A fresh world reading content from a temporary "content" folder (the harness's reset after
/// the test restores the repository's content folder and the layer names).
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Layers::SetName(9, "Human");
        engine::Resources::SetContentRoot(dir.root() / "content");
    }
    /// Writes a file under the content folder ("scenes/x.scene.json", "resources/...").
    void Write(const std::string& relative, const std::string& text) {
        dir.Write("content/" + relative, text);
        engine::Resources::Refresh();
    }

    TempContent dir;
};
