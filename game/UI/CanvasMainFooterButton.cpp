/*
 * Switches one footer tab between its selected, locked and marked looks. Init must come first,
 * since it supplies the templates from which the lock and the attention mark are created. Both are
 * created on demand, then shown or hidden, so repeated changes add no new objects. Selecting and
 * unselecting write the icon's resting values directly, and tweens only add motion on top.
 */
#include "game/UI/CanvasMainFooterButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/UI/UICustomVertexData.h"

ENGINE_REGISTER_CLASS(CanvasMainFooterButton)

namespace {
// Accepts null, so callers can pass parts that have not been created or assigned.
void Show(engine::GameObject* o, bool v) {
    if (o != nullptr) o->SetActive(v);
}
engine::GameObject* ObjectOf(const engine::Component* c) { return c != nullptr ? c->gameObject() : nullptr; }
}  // namespace

void CanvasMainFooterButton::Init(engine::GameObject* lockedPrefab, engine::Object* mat,
                                  engine::GameObject* attentionPrefab) {
    lockedImagePrefab = lockedPrefab;
    attentionMat = mat;
    attentionIconPrefab = attentionPrefab;
    rt = GetComponent<engine::RectTransform>();
    // An assigned button is kept; the lookup only fills an empty reference.
    if (!button) button = GetComponent<engine::Button>();
}

void CanvasMainFooterButton::SetLocked(bool locked) {
    if (locked == isLocked) return;
    isLocked = locked;
    Show(ObjectOf(mainIcon.get()), !locked);
    // Unlocking brings the name back only on the selected tab; the others keep it hidden.
    Show(nameLabel.get(), !locked && isSelected);
    // The lock is created under this tab at the first locking and reused afterwards.
    if (locked && !lockImage && lockedImagePrefab) {
        engine::GameObject* lock = engine::Object::Instantiate(lockedImagePrefab.get(), transform());
        lockImage = lock->GetComponent<engine::Image>();
    }
    Show(ObjectOf(lockImage.get()), locked);
}

// The index sets the glare offset on the first mark: index 0 gives 4 × 0.26 = 1.04, index 1 gives
// 0.78, index 4 gives 0.
void CanvasMainFooterButton::SetAttentionState(bool marked, int index) {
    auto* back = GetComponent<engine::Image>();
    if (marked) {
        if (back != nullptr) {
            back->material = attentionMat;
            // Each marked tab's glare runs at its own offset so the bar never flashes in unison;
            // the first mark gives it, later ones keep it.
            if (back->GetComponent<UICustomVertexData>() == nullptr)
                back->gameObject()->AddComponent<UICustomVertexData>()->uv1_X = static_cast<float>(4 - index) * 0.26f;
        }
        if (!attentionIcon && attentionIconPrefab) {
            engine::GameObject* mark = engine::Object::Instantiate(attentionIconPrefab.get(), transform());
            attentionIcon = mark->GetComponent<engine::RectTransform>();
        }
        Show(ObjectOf(attentionIcon.get()), true);
    } else {
        // Only the material is dropped; the vertex data component stays, which is how a later mark
        // finds its old offset.
        if (back != nullptr) back->material.reset();
        Show(ObjectOf(attentionIcon.get()), false);
    }
}

void CanvasMainFooterButton::SetSelected(bool withAnim) {
    if (isLocked) return;
    if (engine::RectTransform* icon = mainIcon.get()) {
        // The selected position and scale are set before the punches, because a punch swings
        // around the value it starts from and returns to it.
        icon->setAnchoredPosition({icon->anchoredPosition().x, iconMinMaxY.y});
        icon->setLocalScale({iconMinMaxScale.y, iconMinMaxScale.y, iconMinMaxScale.y});
        if (withAnim) {
            engine::Tweens::PunchScale(icon, {0.2f, 0.2f, 0.2f}, 0.3f, 5, 1);
            engine::Tweens::PunchAnchorPos(icon, {0, 15}, 0.3f, 5, 1);
        }
    }
    Show(nameLabel.get(), true);
    isSelected = true;
}

void CanvasMainFooterButton::SetUnselected() {
    if (engine::RectTransform* icon = mainIcon.get()) {
        // Rewinding before the kill takes the icon back to the tween's start instead of freezing
        // it mid-punch; the resting height and scale are then written over that.
        engine::Tweens::Rewind(icon);
        engine::Tweens::Kill(icon);
        icon->setAnchoredPosition({icon->anchoredPosition().x, iconMinMaxY.x});
        icon->setLocalScale({iconMinMaxScale.x, iconMinMaxScale.x, iconMinMaxScale.x});
    }
    Show(nameLabel.get(), false);
    isSelected = false;
}

void CanvasMainFooterButton::PlayLockedAnim() {
    engine::Image* lock = lockImage.get();
    // There is no lock to shake until the tab has been locked once.
    if (lock == nullptr) return;
    auto* rect = lock->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    // A quick second tap would otherwise start its shake from a displaced position and the lock
    // could drift sideways.
    engine::Tweens::Rewind(rect);
    engine::Tweens::Kill(rect);
    engine::Tweens::ShakeAnchorPos(rect, 0.6f, {13, 0}, 10, 0, true);
}

void CanvasMainFooterButton::Bind(engine::ClassInfo<CanvasMainFooterButton>& c) {
    c.Field("mainIcon", &CanvasMainFooterButton::mainIcon);
    c.Field("nameLabel", &CanvasMainFooterButton::nameLabel);
    c.Field("attentionIcon", &CanvasMainFooterButton::attentionIcon);
    c.Field("attentionIconPrefab", &CanvasMainFooterButton::attentionIconPrefab);
    c.Field("button", &CanvasMainFooterButton::button);
    c.Field("lockImage", &CanvasMainFooterButton::lockImage);
    c.Field("lockedImagePrefab", &CanvasMainFooterButton::lockedImagePrefab);
    c.Field("attentionMat", &CanvasMainFooterButton::attentionMat);
    c.Field("rt", &CanvasMainFooterButton::rt);
    c.Field("iconMinMaxY", &CanvasMainFooterButton::iconMinMaxY);
    c.Field("iconMinMaxScale", &CanvasMainFooterButton::iconMinMaxScale);
    c.Field("isSelected", &CanvasMainFooterButton::isSelected);
    c.Field("isLocked", &CanvasMainFooterButton::isLocked);
}
