/*
 * Builds a working copy of one button, or of a group containing it, under the overlay's own
 * transform and keeps it aligned with the original. Start builds once and hides the overlay on
 * failure; Update does nothing until cloneBtn is set. A tap on the copy runs OnCopyClicked, which
 * raises the event before hiding the overlay.
 */
#include "game/progression/TutorialBlockWindow.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_CLASS(TutorialBlockWindow)

namespace {
// Averaging two opposite corners gives the middle of the rectangle wherever its pivot lies.
engine::Vector3 WorldCentre(const engine::RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}
void PlaceTip(engine::RectTransform* tip, const engine::RectTransform* target, engine::Vector2 axis) {
    if (tip == nullptr || target == nullptr) return;
    tip->transform()->setPosition(WorldCentre(*target));
    const float shift = TutorialBlockWindow::Bob(engine::Time::time());
    const engine::Vector2 p = tip->anchoredPosition();
    tip->setAnchoredPosition({p.x + axis.x * shift, p.y + axis.y * shift});
}
}  // namespace

// The result swings between -15 and 45 around a middle of 15, with a period of about 2 seconds (2π
// / 3.1); at t = 0 it is 15.
float TutorialBlockWindow::Bob(float t) { return std::sin(t * 3.1f) * 30 + 15; }

void TutorialBlockWindow::OverrideButtonToPress(engine::Button* btn) { buttonToPress = btn; }

void TutorialBlockWindow::OverrideObjToHighlight(engine::RectTransform* obj) { objToClone = obj; }

void TutorialBlockWindow::Start() {
    if (_built) return;
    // Set before the build, so a failed attempt is not repeated.
    _built = true;
    if (!BuildCopy()) gameObject()->SetActive(false);
}

bool TutorialBlockWindow::BuildCopy() {
    engine::Button* real = buttonToPress.get();
    if (real == nullptr) {
        engine::Log::Error("TutorialBlockWindow: no buttonToPress; the overlay hides itself");
        return false;
    }
    if (engine::RectTransform* group = objToClone.get()) {
        // The path of sibling indices from the button up to the group.
        std::vector<int> path;
        engine::Transform* t = real->transform();
        // Climbs from the button, noting each sibling index. For a button that is child 2 of a
        // panel that is child 0 of the group, path becomes {2, 0}. Running out of parents means
        // the button lies outside the group.
        while (t != nullptr && t != group->transform()) {
            path.push_back(t->GetSiblingIndex());
            t = t->parent();
        }
        if (t == nullptr) {
            engine::Log::Error("buttonToPress is not a child of objToClone!");
            return false;
        }
        engine::GameObject* copy = engine::Object::Instantiate(group->gameObject(), transform(), true);
        copy->transform()->setPosition(group->transform()->position());
        cloneObj = copy->GetComponent<engine::RectTransform>();
        engine::Transform* found = copy->transform();
        // Replays the path from the top down: {2, 0} is read as GetChild(0), then GetChild(2). An
        // empty path, when the group itself holds the button, leaves the copy's root. The
        // childCount test turns a differing hierarchy into null, reported below.
        for (auto it = path.rbegin(); it != path.rend() && found != nullptr; ++it)
            found = *it < found->childCount() ? found->GetChild(*it) : nullptr;
        engine::Button* counterpart = found != nullptr ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
        copy->transform()->SetAsFirstSibling();
        if (cloneObj) cloneObj->setSizeDelta(group->rect().size());
        if (counterpart == nullptr) {
            engine::Log::Error(
                "TutorialBlockWindow: the copy of objToClone has no button at the path of "
                "buttonToPress; the overlay hides itself");
            // cloneBtn is still unset here, so Update stays idle, and destroying the copy leaves
            // no dead duplicate under the overlay.
            engine::Object::Destroy(copy);
            return false;
        }
        cloneBtn = counterpart;
    } else {
        engine::GameObject* copy = engine::Object::Instantiate(real->gameObject(), transform(), true);
        copy->transform()->setPosition(real->transform()->position());
        cloneBtn = copy->GetComponent<engine::Button>();
    }
    cloneBtnRt = cloneBtn->gameObject()->GetComponent<engine::RectTransform>();
    // The copy has a new parent, so its size is set from the real button's rectangle instead of
    // relying on inherited anchors.
    if (auto* realRt = real->gameObject()->GetComponent<engine::RectTransform>(); realRt && cloneBtnRt) {
        cloneBtnRt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, realRt->rect().height);
        cloneBtnRt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, realRt->rect().width);
    }
    cloneBtn->onClick.AddListener(this, &TutorialBlockWindow::OnCopyClicked);
    if (tip && cloneBtnRt) tip->transform()->setPosition(WorldCentre(*cloneBtnRt));
    return true;
}

void TutorialBlockWindow::OnCopyClicked() {
    if (!OnClickBtnEvent.empty()) OnClickBtnEvent.Invoke();
    gameObject()->SetActive(false);
}

void TutorialBlockWindow::Update() {
    if (!cloneBtn) return;
    // With a group, the whole copy follows it and the button moves along inside; otherwise the
    // button copy follows the real button directly.
    if (engine::RectTransform* copy = cloneObj.get()) {
        if (engine::RectTransform* group = objToClone.get()) {
            copy->transform()->setPosition(group->transform()->position());
            const engine::Vector2 size = group->rect().size();
            const engine::Vector2 own = copy->rect().size();
            if (own.x != size.x || own.y != size.y) copy->setSizeDelta(size);
        }
    } else if (engine::Button* real = buttonToPress.get()) {
        cloneBtn->transform()->setPosition(real->transform()->position());
    }
    PlaceTip(tip.get(), cloneBtnRt.get(), animAxis);
}

void TutorialBlockWindow::OnDestroy() { OnClickBtnEvent.Clear(); }

void TutorialBlockWindow::Bind(engine::ClassInfo<TutorialBlockWindow>& c) {
    c.Field("buttonToPress", &TutorialBlockWindow::buttonToPress);
    c.Field("objToClone", &TutorialBlockWindow::objToClone);
    c.Field("tip", &TutorialBlockWindow::tip);
    c.Field("animAxis", &TutorialBlockWindow::animAxis);
}
