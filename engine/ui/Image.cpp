/*
 * Binds Image's drawing settings by name on top of Graphic's and limits the fill amount that
 * callers set.
 */
#include "engine/ui/Image.h"

#include "engine/core/StateHash.h"
#include "engine/math/Mathf.h"

ENGINE_REGISTER_CLASS(engine::Image)

namespace engine {

void Image::Bind(ClassInfo<Image>& c) {
    c.Base<Graphic>();
    c.Field("sprite", &Image::sprite);
    c.Field("type", &Image::type);
    c.Field("fillMethod", &Image::fillMethod);
    c.Field("fillOrigin", &Image::fillOrigin);
    c.Field("fillClockwise", &Image::fillClockwise);
    c.Field("preserveAspect", &Image::preserveAspect);
    // Binds the stored member itself, so the clamp belongs to setFillAmount alone.
    c.Field("fillAmount", &Image::fillAmount_);
    c.Field("fillCenter", &Image::fillCenter);
    LeaveOutOfStateHash("Image", "fillCenter");
}

// 1.3 is stored as 1 and -0.2 as 0.
void Image::setFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

}  // namespace engine
