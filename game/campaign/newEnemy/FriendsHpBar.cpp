#include "game/campaign/newEnemy/FriendsHpBar.h"

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/campaign/newEnemy/Shelters.h"

ENGINE_REGISTER_CLASS(FriendsHpBar)

void FriendsHpBar::Awake() { Instance = this; }
void FriendsHpBar::Start() {}
void FriendsHpBar::OnDestroy() {}
void FriendsHpBar::AddDamage() {}
void FriendsHpBar::SetAllShelterPhase() {}
void FriendsHpBar::OffBar() {}
void FriendsHpBar::SetBarsProgress() {}
engine::Routine FriendsHpBar::YellowEase(float, float) { co_return; }

void FriendsHpBar::Bind(engine::ClassInfo<FriendsHpBar>& c) {
    c.Field("_bar", &FriendsHpBar::_bar);
    c.Field("_barBlue", &FriendsHpBar::_barBlue);
    c.Field("_barYelow", &FriendsHpBar::_barYelow);
    c.Field("_imageForReplaceNotCivil", &FriendsHpBar::_imageForReplaceNotCivil);
    c.Field("_yellowAnimationDuration", &FriendsHpBar::_yellowAnimationDuration);
    c.Field("_anim", &FriendsHpBar::_anim);
    c.Method("AddDamage", &FriendsHpBar::AddDamage);
    c.Method("SetAllShelterPhase", &FriendsHpBar::SetAllShelterPhase);
    c.Method("OffBar", &FriendsHpBar::OffBar);
}
