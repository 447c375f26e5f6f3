/*
 * Drives the footer's tabs: which one is selected, how wide each is and how the bar moves between
 * layouts. A click passes through OnButtonClick, which unselects the old tab and calls
 * SetSelectedBtn; that records a start and a target layout per button, and Update blends between
 * them through ApplyLayout while the timer runs. A tab's id is its index in the button list, and
 * both layout lists use the same index.
 */
#include "game/UI/CanvasMainFooter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Easing.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/CanvasMainFooterButton.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(CanvasMainFooter)

void CanvasMainFooter::Init(int initialSelectedBtnId, const std::vector<int>& lockedButtonsIds,
                            const std::vector<int>& attentionButtonsIds) {
    for (const auto& ref : buttons) {
        CanvasMainFooterButton* b = ref.get();
        // An empty entry is skipped but keeps its place, so the ids of the tabs after it do not
        // shift.
        if (b == nullptr) continue;
        b->Init(lockedImagePrefab.get(), glareUIMat.get(), attentionIconPrefab.get());
        if (engine::Button* button = b->MainButton()) {
            // The listener holds a reference and tests it on each click, so a button destroyed
            // meanwhile is ignored.
            engine::Ref<CanvasMainFooterButton> target = ref;
            button->onClick.AddListener([this, target] {
                if (target) OnButtonClick(target.get());
            });
        }
    }
    startAnimValues.assign(buttons.size(), {});
    targetAnimValues.assign(buttons.size(), {});
    // Selection comes before locking because a locked button refuses SetSelected.
    SetSelectedBtn(initialSelectedBtnId, false);
    for (int id : lockedButtonsIds) SetButtonLocked(id, true);
    // The position in the attention list, not the tab id, is passed on, so marks get consecutive
    // glare offsets.
    for (int i = 0; i < static_cast<int>(attentionButtonsIds.size()); ++i) {
        if (CanvasMainFooterButton* b = GetBtnById(attentionButtonsIds[i])) b->SetAttentionState(true, i);
    }
}

// Leaves the look of the previously selected tab alone; OnButtonClick calls UnselectBtn first. An
// id outside the list gives every tab the narrow width.
void CanvasMainFooter::SetSelectedBtn(int id, bool withAnim) {
    currentSelectedBtnId = id;
    if (CanvasMainFooterButton* b = GetBtnById(id)) {
        b->SetSelected(withAnim);
        if (auto* back = b->GetComponent<engine::Image>()) back->sprite = selectedBack;
    }
    const size_t n = buttons.size();
    startAnimValues.resize(n);
    targetAnimValues.resize(n);
    const engine::RectTransform* first = buttons.empty() || !buttons[0] ? nullptr : buttons[0]->rectTransform();
    // The button's stored rectangle is empty until its Init has run, so the component is looked up
    // directly.
    if (first == nullptr && !buttons.empty() && buttons[0]) first = buttons[0]->GetComponent<engine::RectTransform>();
    const float height = first != nullptr ? first->sizeDelta().y : 0;
    // Running sum of widths: with three tabs at 200/280 and tab 1 selected, the x positions are 0,
    // 200 and 480.
    float x = 0;
    for (size_t i = 0; i < n; ++i) {
        const float width = static_cast<int>(i) == id ? buttonWidthMinMax.y : buttonWidthMinMax.x;
        engine::RectTransform* rt = buttons[i] ? buttons[i]->GetComponent<engine::RectTransform>() : nullptr;
        const float y = rt != nullptr ? rt->anchoredPosition().y : 0;
        targetAnimValues[i] = {{width, height}, {x, y}};
        // Starts from the present layout, so a selection made during an animation continues from
        // where the bar stands.
        startAnimValues[i] =
            rt != nullptr ? ButtonAnimValues{rt->sizeDelta(), rt->anchoredPosition()} : targetAnimValues[i];
        x += width;
    }
    if (withAnim) {
        shiftAnimTimer = 1;
    } else {
        shiftAnimTimer = 0;
        ApplyLayout(1);
    }
}

void CanvasMainFooter::Update() {
    if (shiftAnimTimer <= 0) return;
    // With 0.01 left, a 0.016 s frame takes off 0.024, leaving -0.014 and a t of 1.014; the next
    // Update then returns early.
    shiftAnimTimer -= 1.5f * engine::Time::deltaTime();
    // The last step lands at the t of the frame that crossed zero, which may lie a little past 1.
    ApplyLayout(1 - shiftAnimTimer);
}

void CanvasMainFooter::ApplyLayout(float t) {
    // An elastic curve overshoots, so k may pass 1 and is not clamped: from 200 to 280, k = 1.1
    // gives a width of 288.
    const float k = engine::Easing::Evaluate(engine::Ease::OutElastic, t, 2.5f, 1.1f);
    for (size_t i = 0; i < buttons.size() && i < targetAnimValues.size(); ++i) {
        engine::RectTransform* rt = buttons[i] ? buttons[i]->GetComponent<engine::RectTransform>() : nullptr;
        if (rt == nullptr) continue;
        const ButtonAnimValues& a = startAnimValues[i];
        const ButtonAnimValues& b = targetAnimValues[i];
        rt->setSizeDelta(a.sizeDelta + (b.sizeDelta - a.sizeDelta) * k);
        rt->setAnchoredPosition(a.position + (b.position - a.position) * k);
    }
}

void CanvasMainFooter::OnButtonClick(CanvasMainFooterButton* button) {
    if (const GameController* gc = GameController::gameController.get(); gc != nullptr && gc->FooterHididng) return;
    if (button == nullptr) return;
    // Tested before any selection change, so a click on a locked tab leaves the current one
    // selected.
    if (button->IsLocked()) {
        button->PlayLockedAnim();
        return;
    }
    const int id = GetButtonId(button->gameObject());
    // Covers a button that is not in the list (-1) and a repeated click on the open tab, which
    // would otherwise restart the animation.
    if (id < 0 || id == currentSelectedBtnId) return;
    UnselectBtn(currentSelectedBtnId);
    SetSelectedBtn(id, true);
}

void CanvasMainFooter::UnselectBtn(int id) {
    if (CanvasMainFooterButton* b = GetBtnById(id)) {
        b->SetUnselected();
        if (auto* back = b->GetComponent<engine::Image>()) back->sprite = unselectedBack;
    }
}

void CanvasMainFooter::SetButtonLocked(int id, bool locked) {
    if (CanvasMainFooterButton* b = GetBtnById(id)) b->SetLocked(locked);
}

void CanvasMainFooter::SetButtonAttention(int id, bool marked) {
    // Index 0 only matters if this is the tab's first mark; an offset given earlier is kept.
    if (CanvasMainFooterButton* b = GetBtnById(id)) b->SetAttentionState(marked, 0);
}

CanvasMainFooterButton* CanvasMainFooter::GetBtnById(int id) const {
    if (id < 0 || id >= static_cast<int>(buttons.size())) return nullptr;
    return buttons[id].get();
}

// Compares game objects, so the caller passes the button's object and not the button component.
int CanvasMainFooter::GetButtonId(const engine::Object* object) const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->gameObject() == object) return static_cast<int>(i);
    return -1;
}

void CanvasMainFooter::Hide() { gameObject()->SetActive(false); }

void CanvasMainFooter::Show() { gameObject()->SetActive(true); }

void CanvasMainFooter::ButtonAnimValues::Bind(engine::ClassInfo<ButtonAnimValues>& c) {
    c.Field("sizeDelta", &ButtonAnimValues::sizeDelta);
    c.Field("position", &ButtonAnimValues::position);
}

void CanvasMainFooter::Bind(engine::ClassInfo<CanvasMainFooter>& c) {
    c.Field("buttons", &CanvasMainFooter::buttons);
    c.Field("selectedBack", &CanvasMainFooter::selectedBack);
    c.Field("unselectedBack", &CanvasMainFooter::unselectedBack);
    c.Field("lockedImagePrefab", &CanvasMainFooter::lockedImagePrefab);
    c.Field("attentionIconPrefab", &CanvasMainFooter::attentionIconPrefab);
    c.Field("glareUIMat", &CanvasMainFooter::glareUIMat);
    c.Field("buttonWidthMinMax", &CanvasMainFooter::buttonWidthMinMax);
    c.Field("currentSelectedBtnId", &CanvasMainFooter::currentSelectedBtnId);
    c.Method("Hide", &CanvasMainFooter::Hide);
    c.Method("Show", &CanvasMainFooter::Show);
}
