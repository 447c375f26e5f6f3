#pragma once
#include "engine/content/ContentError.h"

namespace engine {

/// Checks the whole current content folder (Resources::contentRoot()): the build list reads and
/// each scene it lists exists and builds; every template and data asset under resources/ builds;
/// no two resource paths differ only in letter case. Everything is built off-line and thrown
/// away; no callbacks run. Returns every error found (empty: the content is sound).
ContentErrors CheckContent();

}  // namespace engine
