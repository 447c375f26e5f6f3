#include "game/Arcade/Deathmatch/Scripts/UI/ArrowsUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::ArrowsUI, "Deathmatch.ArrowsUI")

namespace Deathmatch {

ArrowsUI::Placement ArrowsUI::PlaceFor(float x, float y, float m) {
    (void)x, (void)y, (void)m;
    return {};
}
void ArrowsUI::Start() {}
void ArrowsUI::Update() {}
void ArrowsUI::CheckNewEnemys() {}
void ArrowsUI::ChangeAlpha(float alpha, engine::Image* image) { (void)alpha, (void)image; }

void ArrowsUI::Bind(engine::ClassInfo<ArrowsUI>& c) {
    c.Field("arrowPrefab", &ArrowsUI::arrowPrefab);
    c.Field("verticalDistanceMultiplier", &ArrowsUI::verticalDistanceMultiplier);
    c.Method("CheckNewEnemys", &ArrowsUI::CheckNewEnemys);
}

}  // namespace Deathmatch
