#pragma once
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "tests/engine/content/TempContent.h"

/// A fresh world reading content from a temporary "content" folder; restores the repository's
/// content folder afterwards.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Layers::ResetNames();
        engine::Layers::SetName(9, "Human");
        engine::Resources::SetContentRoot(dir.root() / "content");
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Layers::ResetNames();
        engine::Resources::SetContentRoot(std::filesystem::path(SNIPER_SOURCE_DIR) / "content");
    }
    /// Writes a file under the content folder ("scenes/x.scene.json", "resources/...").
    void Write(const std::string& relative, const std::string& text) {
        dir.Write("content/" + relative, text);
        engine::Resources::Refresh();
    }

    TempContent dir;
};
