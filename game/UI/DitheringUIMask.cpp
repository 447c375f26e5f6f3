/*
 * Runs the wipe as a small state machine: PlayOpen and PlayClose set the timer, the sprite and one
 * of two flags, and Update advances the direction whose flag is set. Opening counts the timer up
 * from zero and closing counts it down from `fadeDuration`, with the same formula turning it into
 * a frame index. Each start clears the other flag, so a new wipe replaces a running one.
 */
#include "game/UI/DitheringUIMask.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "game/foundation/DevelopConsole.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(DitheringUIMask)

void DitheringUIMask::Take() {
    if (!image) image = gameObject()->GetComponent<engine::Image>();
    if (!mask) mask = gameObject()->GetComponent<engine::Mask>();
}

void DitheringUIMask::Show(bool on) {
    if (engine::Image* i = image.get()) i->setEnabled(on);
    if (engine::Mask* m = mask.get()) m->setEnabled(on);
}

void DitheringUIMask::SetOffset(int frame) {
    engine::Image* i = image.get();
    if (i == nullptr) return;
    // With the default width of 4, frame 5 gives an offset of 20.
    if (auto* material = dynamic_cast<engine::Material*>(i->materialForRendering()))
        material->SetFloat("_AtlasOffset", static_cast<float>(frame) * texWidth);
}

void DitheringUIMask::Start() {
    Take();
    Show(false);
}

void DitheringUIMask::PlayOpen() {
    gameObject()->SetActive(true);
    Take();
    timer = 0;
    isOpenAnim = true;
    isCloseAnim = false;
    if (engine::Image* i = image.get()) i->sprite = atlasSprite;
    Show(true);
}

void DitheringUIMask::PlayClose(std::function<void()> onClose) {
    // The result is stored back into the field, so later openings use it too.
    if (StaticSetting::DevMenuEnable) fadeDuration = DevelopConsole::DitheringTime(fadeDuration);
    gameObject()->SetActive(true);
    Take();
    isCloseAnim = true;
    isOpenAnim = false;
    timer = fadeDuration;
    if (engine::Image* i = image.get()) i->sprite = atlasSprite;
    Show(true);
    _onClose = std::move(onClose);
}

void DitheringUIMask::Update() {
    if (fadeDuration <= 0) fadeDuration = 0.0001f;  // a zero duration ends in one frame
    if (isOpenAnim) {
        timer += engine::Time::deltaTime();
        // With 0.3 s and 16 frames, 0.1 s gives floor(5.33) = 5; index 16 ends the wipe.
        const int k = static_cast<int>(std::floor(timer / fadeDuration * static_cast<float>(texturesCount)));
        if (k < texturesCount) {
            SetOffset(k);
        } else {
            if (engine::Image* i = image.get()) i->sprite.reset();
            isOpenAnim = false;
            Show(false);
        }
    } else if (isCloseAnim) {
        timer -= engine::Time::deltaTime();
        // The floor matters here: a timer just below zero gives -1 and ends the wipe, while a
        // plain cast would give 0.
        const int k = static_cast<int>(std::floor(timer / fadeDuration * static_cast<float>(texturesCount)));
        if (k >= 0) {
            SetOffset(std::min(k, texturesCount - 1));
        } else {
            isCloseAnim = false;
            Show(false);
            // Emptying the member and deactivating the object before the call lets the callback
            // start a new wipe without it being undone here.
            std::function<void()> done = std::move(_onClose);
            _onClose = nullptr;
            gameObject()->SetActive(false);
            if (done) done();
        }
    }
}

void DitheringUIMask::Bind(engine::ClassInfo<DitheringUIMask>& c) {
    c.Field("atlasSprite", &DitheringUIMask::atlasSprite);
    c.Field("texWidth", &DitheringUIMask::texWidth);
    c.Field("texturesCount", &DitheringUIMask::texturesCount);
    c.Field("image", &DitheringUIMask::image);
    c.Field("mask", &DitheringUIMask::mask);
    c.Field("fadeDuration", &DitheringUIMask::fadeDuration);
    c.Method("PlayOpen", &DitheringUIMask::PlayOpen);
}
