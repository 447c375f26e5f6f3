/*
 * Fills a strip of four slots at Start from the current level number. The level is reduced to its
 * place in the biome; that place selects one of four fixed strips, and its position within a group
 * of four gives the current slot. Colours and icons are both indexes into `_allSprite`, so one
 * lookup serves them. The order matters: the base strip is laid first, then finished slots are
 * painted green over it.
 */
#include "game/UI/NewWantedWindowsUI.h"

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(NewWantedWindowsUI)

namespace {
using Ikon = NewWantedWindowsUI::TypeIkon;
// Lies outside every sprite list, so SpriteOf returns null and SetIcon disables the image.
constexpr int kNone = -1;

struct Slot {
    Ikon colour;
    int icon;  // a TypeIkon number, or kNone
};

// The strip of each group of four inside a biome (p is the level's place in its biome).
std::array<Slot, 4> StripFor(int p) {
    const int update = static_cast<int>(Ikon::update), gift = static_cast<int>(Ikon::gift);
    if (p <= 4)
        return {{{Ikon::white, update}, {Ikon::white, kNone}, {Ikon::white, gift}, {Ikon::red, int(Ikon::pistol)}}};
    if (p <= 8)
        return {{{Ikon::white, update}, {Ikon::white, gift}, {Ikon::white, kNone}, {Ikon::red, int(Ikon::machingun)}}};
    if (p <= 12)
        return {{{Ikon::white, update}, {Ikon::white, gift}, {Ikon::white, kNone}, {Ikon::red, int(Ikon::cannon)}}};
    // Places 13 and up. With 15 levels per biome the last one, place 15, falls on the third slot,
    // the skull.
    return {{{Ikon::white, update}, {Ikon::white, kNone}, {Ikon::red, int(Ikon::skull)}, {Ikon::yellow, gift}}};
}
}  // namespace

// An index outside the list gives null, so a list shorter than TypeIkon is not read past its end.
engine::Sprite* NewWantedWindowsUI::SpriteOf(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _allSprite.size()) return nullptr;
    return _allSprite[static_cast<std::size_t>(index)].get();
}

void NewWantedWindowsUI::SetColor(int slot, TypeIkon colour) {
    engine::GameObject* box = _conteyner.get();
    if (box == nullptr) return;
    if (engine::Transform* t = box->transform()->Find("Slot_" + std::to_string(slot)))
        if (auto* image = t->gameObject()->GetComponent<engine::Image>())
            image->sprite = SpriteOf(static_cast<int>(colour));
}

void NewWantedWindowsUI::SetIcon(int slot, int icon) {
    engine::GameObject* box = _conteyner.get();
    if (box == nullptr) return;
    if (engine::Transform* t = box->transform()->Find("Ic_" + std::to_string(slot)))
        if (auto* image = t->gameObject()->GetComponent<engine::Image>()) {
            engine::Sprite* sprite = SpriteOf(icon);
            image->sprite = sprite;
            image->setEnabled(sprite != nullptr);
        }
}

void NewWantedWindowsUI::Start() {
    GameController* gc = GameController::gameController.get();
    const int level = gc != nullptr ? gc->CurrLevel() : 1;
    // A zero or negative size would keep the subtraction loop below from ending, hence the
    // fallback to 15.
    const int perBiom = _lvlInBiom > 0 ? _lvlInBiom : 15;
    // Places run from 1 to `perBiom`, not from 0: with 15 per biome, level 15 stays 15, level 16
    // becomes 1 and level 37 becomes 7.
    int p = level;
    while (p > perBiom) p -= perBiom;

    const std::array<Slot, 4> strip = StripFor(p);
    for (int n = 1; n <= 4; ++n) {
        SetColor(n, strip[static_cast<std::size_t>(n - 1)].colour);
        SetIcon(n, strip[static_cast<std::size_t>(n - 1)].icon);
    }
    // The first contracts have no upgrade window to announce.
    if (level <= 4) {
        // The test uses the level itself, not its place: level 16 also has place 1 but keeps its
        // update icon.
        SetColor(1, TypeIkon::white);
        SetIcon(1, kNone);
    }
    // The slot, 1 to 4: place 7 gives 6 % 4 + 1 = 3. Adding 4 before the second remainder keeps
    // the result in that range even for a place of 0 or less.
    const int k = ((p - 1) % 4 + 4) % 4 + 1;
    for (int n = 1; n < k; ++n) SetColor(n, TypeIkon::green);

    // Rectangles move by their anchored position: their local position follows it once laid out.
    if (engine::GameObject* pointer = _pointer.get()) {
        // An offset from slot 1, where the pointer must stand beforehand: slot 3 moves it 2 * 94 =
        // 188 units. Running this twice would move it twice.
        const float step = static_cast<float>(k - 1) * SlotStep;
        if (auto* rect = pointer->GetComponent<engine::RectTransform>()) {
            rect->setAnchoredPosition(rect->anchoredPosition() + engine::Vector2{step, 0});
        } else {
            engine::Vector3 at = pointer->transform()->localPosition();
            at.x += step;
            pointer->transform()->setLocalPosition(at);
        }
    }
    if (engine::GameObject* marker = _currLevelAnumation.get(); marker != nullptr && _conteyner)
        if (engine::Transform* slot = _conteyner->transform()->Find("Slot_" + std::to_string(k))) {
            // Anchored positions are copied only when both objects have rectangles; otherwise the
            // local position is used for the marker.
            auto* to = marker->GetComponent<engine::RectTransform>();
            auto* from = dynamic_cast<engine::RectTransform*>(slot);
            if (to != nullptr && from != nullptr)
                to->setAnchoredPosition3D(from->anchoredPosition3D());
            else
                marker->transform()->setLocalPosition(slot->localPosition());
        }
}

void NewWantedWindowsUI::Bind(engine::ClassInfo<NewWantedWindowsUI>& c) {
    c.Field("_allSprite", &NewWantedWindowsUI::_allSprite);
    c.Field("_currLevelAnumation", &NewWantedWindowsUI::_currLevelAnumation);
    c.Field("_pointer", &NewWantedWindowsUI::_pointer);
    c.Field("_conteyner", &NewWantedWindowsUI::_conteyner);
    c.Field("_lvlInBiom", &NewWantedWindowsUI::_lvlInBiom);
}
