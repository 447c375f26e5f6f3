/*
 * Ties the canvas classes to the engine's hooks: Install runs once, registers what content and
 * clips may name, and adds callbacks for two frame phases, world reset, scripted clicks and the
 * state hash. Most of the work comes back into the static methods here, which keep no list of
 * canvases but search the loaded scenes on each call, so a canvas just added or disabled is
 * noticed without bookkeeping. Screen rects must be current before a point is computed or pointers
 * are routed, so both paths call RefreshCanvases first.
 */
#include "engine/ui/UiRuntime.h"
#include "engine/core/FindLoaded.h"

#include "engine/core/AnimatedProperties.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Scene.h"
#include "engine/core/StateHash.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
// Root canvases of the loaded scenes, active ones only.
template <class F>
void ForRootCanvases(F&& fn) {
    for (Canvas* c : FindLoadedOfType<Canvas>()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) fn(*c);
    }
}

}  // namespace

void UiRuntime::RefreshCanvases() {
    ForRootCanvases([](Canvas& c) {
        // The screen rect comes first, so that ApplyLayout works from the current screen. A canvas
        // whose transform is no RectTransform gets its rect refreshed but no layout.
        c.RefreshScreenRect();
        if (auto* rt = dynamic_cast<RectTransform*>(c.transform())) rt->ApplyLayout();
    });
}

void UiRuntime::RebuildLayouts() {
    ForRootCanvases(
        [](Canvas& c) { LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<RectTransform*>(c.transform())); });
}

std::optional<Vector2> UiRuntime::ScreenPointOf(const GameObject& go) {
    // Each test gives an empty result instead of a point: an inactive element, a plain Transform,
    // no canvas, or a canvas that is not screen-space.
    if (!go.activeInHierarchy()) return std::nullopt;
    const auto* rt = dynamic_cast<const RectTransform*>(go.transform());
    if (rt == nullptr) return std::nullopt;
    const Canvas* c = rt->canvas();
    if (c == nullptr || !c->isScreenSpace()) return std::nullopt;
    // The element's rect may date from an earlier screen size, so canvases are laid out again
    // before the centre is read. Layout groups are not rerun here; what they place dates from the
    // last RebuildLayouts.
    RefreshCanvases();
    return RectTransformUtility::ScreenCenter(*rt);
}

std::optional<Vector2> UiRuntime::ScreenPointOf(std::string_view path) {
    GameObject* go = GameObject::FindByPath(path);
    if (go == nullptr) return std::nullopt;
    return ScreenPointOf(*go);
}

namespace {

// What clips may animate on canvas elements; through the setters so layout and clamping hold.
void RegisterAnimatedMembers() {
    using A = AnimatedProperties;
    A::Member<Graphic, Color>(
        "Graphic", "color", [](const Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; });
    A::Member<Image, float>(
        "Image", "fillAmount", [](const Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.setFillAmount(v); });
    A::Member<CanvasGroup, float>(
        "CanvasGroup", "alpha", [](const CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float v) { g.alpha = v; });
    A::Member<RectTransform, Vector2>(
        "RectTransform", "anchoredPosition", [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.setAnchoredPosition(v); });
    A::Member<RectTransform, Vector2>(
        "RectTransform", "sizeDelta", [](const RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.setSizeDelta(v); });
}

}  // namespace

void UiRuntime::Install() {
    // Guards against a second call, which would add the phase, reset and hash hooks again.
    static bool installed = false;
    if (installed) return;
    installed = true;
    RegisterAnimatedMembers();
    // Content names these classes without code referencing them: register them all.
    EnsureRegistered<RectTransform>("RectTransform");
    EnsureRegistered<Canvas>("Canvas");
    EnsureRegistered<CanvasScaler>("CanvasScaler");
    EnsureRegistered<CanvasGroup>("CanvasGroup");
    EnsureRegistered<GraphicRaycaster>("GraphicRaycaster");
    EnsureRegistered<Image>("Image");
    EnsureRegistered<RawImage>("RawImage");
    EnsureRegistered<Text>("Text");
    EnsureRegistered<RichText>("RichText");
    EnsureRegistered<Font>("Font");
    EnsureRegistered<Shadow>("Shadow");
    EnsureRegistered<Outline>("Outline");
    EnsureRegistered<Mask>("Mask");
    EnsureRegistered<Button>("Button");
    EnsureRegistered<Toggle>("Toggle");
    EnsureRegistered<Slider>("Slider");
    EnsureRegistered<Dropdown>("Dropdown");
    EnsureRegistered<ScrollRect>("ScrollRect");
    EnsureRegistered<InputField>("InputField");
    EnsureRegistered<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    EnsureRegistered<VerticalLayoutGroup>("VerticalLayoutGroup");
    EnsureRegistered<GridLayoutGroup>("GridLayoutGroup");
    EnsureRegistered<LayoutElement>("LayoutElement");
    EnsureRegistered<ContentSizeFitter>("ContentSizeFitter");
    EnsureRegistered<EventTrigger>("EventTrigger");
    EnsureRegistered<EventSystem>("EventSystem");
    EnsureRegistered<Joystick>("Joystick");

    World::AddPhaseHook(Phase::PreUpdate, [] {
        // Canvases are laid over the screen before Process, so pointers are tested against this
        // frame's rects.
        RefreshCanvases();
        if (EventSystem* es = EventSystem::current()) es->Process();
    });
    // Layout waits until LateUpdate, so changes that scripts made to the UI during Update are laid
    // out in the same frame.
    World::AddPhaseHook(Phase::LateUpdate, [] { RebuildLayouts(); });
    World::AddResetHook([] { EventSystem::ResetAll(); });
    ScriptedInput::SetPathResolver([](std::string_view path) {
        // A miss is logged with its path and then passed on as an empty result.
        std::optional<Vector2> at = ScreenPointOf(path);
        if (!at)
            Log::Error("scripted click: no active element of a screen-space canvas at '" + std::string(path) + "'");
        return at;
    });
    AddStateHashHook("ui", [](Fnv1a64& h) {
        EventSystem* es = EventSystem::current();
        // The presence flag goes in first, so a run without an event system hashes differently
        // from one with nothing selected, which adds 1 and then 0.
        h.U32(es ? 1u : 0u);
        if (es == nullptr) return;
        GameObject* sel = es->currentSelectedGameObject();
        h.U64(sel ? static_cast<std::uint64_t>(sel->GetInstanceID()) : 0);
        // Ids -1 to 9 are checked; id + 1 keeps the hashed value non-negative, so -1 goes in as 0.
        // A press adds 1 and a drag 2: pointer 2 pressed and dragging gives 3, then 3. Ids without
        // pointer data add nothing.
        for (int id = -1; id < 10; ++id) {
            if (const PointerEventData* p = es->pointer(id)) {
                h.U32(static_cast<std::uint32_t>(id + 1));
                h.U32((p->pointerPress ? 1u : 0u) | (p->dragging ? 2u : 0u));
            }
        }
    });
}

}  // namespace engine
