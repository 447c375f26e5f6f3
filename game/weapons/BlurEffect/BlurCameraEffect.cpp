/*
 * Diverts its camera into a texture, blurs that texture and puts the result on screen. Start
 * creates both targets, OnPreRender attaches the first one, and OnPostRender detaches it before
 * blurring.
 */
#include "game/weapons/BlurEffect/BlurCameraEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

ENGINE_REGISTER_CLASS(BlurCameraEffect)

void BlurCameraEffect::Start() {
    camera = GetComponent<engine::Camera>();
    // Dividers below 1 count as 1, so the integer divisions cannot divide by zero. A 1920 wide
    // screen with divider 4 gives a 480 wide target.
    const int main = std::max(1, resDividerMain), effect = std::max(1, resDividerEffect);
    rt = engine::RenderTexture::GetTemporary(engine::Screen::width() / main, engine::Screen::height() / main, 24);
    rt2 = engine::RenderTexture::GetTemporary(engine::Screen::width() / effect, engine::Screen::height() / effect, 0);
}

void BlurCameraEffect::OnPreRender() {
    if (engine::Camera* c = camera.get(); c != nullptr && rt) c->targetTexture = rt;
}

void BlurCameraEffect::OnPostRender() {
    // Detached before the early return, so a missing target cannot leave the camera drawing into
    // the texture.
    if (engine::Camera* c = camera.get()) c->targetTexture.reset();
    if (!rt || !rt2) return;
    engine::Material* m = postEffectmat.get();
    // A list shorter than three gives the remaining passes size 0.
    auto size = [this](std::size_t i) { return i < blurSizes.size() ? blurSizes[i] : 0.0f; };
    engine::RenderTexture* a = rt.get();
    engine::RenderTexture* b = rt2.get();
    // rt -> rt2 -> rt -> rt2, each pass wider.
    for (std::size_t i = 0; i < 3; ++i) {
        if (m != nullptr) m->SetFloat("_BlurSize", size(i));
        // Even passes write `b`. The last index is 2, so the result ends there; an even number of
        // passes would leave it in `a`.
        if (i % 2 == 0)
            engine::Graphics::Blit(a, b, m, 0);
        else
            engine::Graphics::Blit(b, a, m, 0);
    }
    engine::Graphics::Blit(b, nullptr);
    if (onPostrenderCallback) onPostrenderCallback();
}

void BlurCameraEffect::Bind(engine::ClassInfo<BlurCameraEffect>& c) {
    c.Field("postEffectmat", &BlurCameraEffect::postEffectmat);
    c.Field("resDividerMain", &BlurCameraEffect::resDividerMain);
    c.Field("resDividerEffect", &BlurCameraEffect::resDividerEffect);
    c.Field("blurSizes", &BlurCameraEffect::blurSizes);
}
