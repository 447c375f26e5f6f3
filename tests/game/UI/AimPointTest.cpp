// The shot goes through the screen's centre: while the scope is up after the alarm, nothing of
// the level canvas but the scope's light tint may hide what lies there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/input/Input.h"
#include "game/UI/TimerHeroHitBarNew.h"
#include "tests/game/UI/CanvasFixture.h"

namespace {

/// The opacity `image` draws at screen point `p`: its colour's alpha times its sprite's texel.
float OpacityAt(const engine::Image& image, engine::Vector2 p) {
    const engine::RectTransform* rt = image.rectTransform();
    engine::Vector2 local;
    if (rt == nullptr || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, p, local)) return 0;
    const engine::Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return 0;
    const float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    if (u < 0 || u > 1 || v < 0 || v > 1) return 0;
    float alpha = image.displayedColor().a;
    const engine::Sprite* sprite = image.sprite.get();
    const engine::Texture2D* tex = sprite != nullptr ? sprite->texture.get() : nullptr;
    if (tex != nullptr && tex->width() > 0 && tex->height() > 0) {
        const int x = std::clamp(static_cast<int>(sprite->rect.x + u * sprite->rect.width), 0, tex->width() - 1);
        const int yUp = std::clamp(static_cast<int>(sprite->rect.y + v * sprite->rect.height), 0, tex->height() - 1);
        const int row = tex->height() - 1 - yUp;  // rows are stored top first
        alpha *= static_cast<float>(tex->pixels()[(static_cast<std::size_t>(row) * tex->width() + x) * 4 + 3]) / 255;
    }
    return alpha;
}

std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::Transform* t = go.transform()->parent(); t != nullptr; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace

TEST_F(CanvasTest, AfterTheAlarmNothingButTheScopeTintCoversTheAimPoint) {
    Canvas(2);
    ui_->HideAndShowAllElementOnStartLevel();
    ui_->shotWindows->SetActive(true);
    ui_->scope->SetActive(true);
    for (const char* cover : {"HELPER", "OPTIONS_Button", "CROSS"})
        At(cover)->SetActive(false);  // as the aim hides them
    Step(0.02f);                      // the HUD's parts start
    gc_->OnAttemptEvent.Invoke();     // the exposure ring comes up
    Step(0.02f);
    TimerHeroHitBarNew* ring = ui_->GetComponentInChildren<TimerHeroHitBarNew>(true);
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(ring->gameObject()->activeInHierarchy());
    // The delay has run out while aiming: the ring is full and its warning ray shows.
    ring->_image->setFillAmount(1);
    ring->_ray->SetActive(true);

    const engine::Vector2 centre{static_cast<float>(engine::Screen::width()) / 2,
                                 static_cast<float>(engine::Screen::height()) / 2};
    int drawn = 0;
    ui_->gameObject()->VisitHierarchy(false, [&](engine::GameObject& go) {
        for (engine::Image* image : go.GetComponents<engine::Image>()) {
            if (!image->enabled()) continue;
            const float opacity = OpacityAt(*image, centre);
            drawn += opacity > 0 ? 1 : 0;
            EXPECT_LT(opacity, 0.4f) << PathOf(go) << " hides the aim point";
        }
        return true;
    });
    EXPECT_GT(drawn, 0) << "the scope's tint is there";
}
