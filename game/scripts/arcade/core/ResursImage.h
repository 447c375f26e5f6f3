/*
 * Ties a resource kind to the sprite and tint that represent it, and registers the three under the
 * names of their members.
 */
#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/MathFields.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

/// The HUD picture and tint of one resource kind.
struct ResursImage {
    ResursTypeEnum ResursType = ResursTypeEnum::none;  ///< The kind.
    engine::Ref<engine::Sprite> image;                 ///< The icon.
    engine::Color color{1, 1, 1, 1};                   ///< The tint.

    ResursImage() = default;
    // The sprite reference is taken by value and moved into image, which spares a second copy of
    // the reference.
    ResursImage(ResursTypeEnum type, engine::Ref<engine::Sprite> sprite, engine::Color tint)
        : ResursType(type), image(std::move(sprite)), color(tint) {}

    static void Bind(engine::ClassInfo<ResursImage>& c) {
        c.Field("ResursType", &ResursImage::ResursType);
        c.Field("image", &ResursImage::image);
        c.Field("color", &ResursImage::color);
    }
};
