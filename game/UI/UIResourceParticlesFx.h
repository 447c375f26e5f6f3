#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/CurrencyType.h"

class UiImageBasedParticleSystem;

/// The currency-fly effect: icons fly from a source to a counter, the source label counts down
/// as they leave and the destination label up as they arrive, and the destination pops to 1.3
/// and shrinks back at 1 per second. One per canvas that needs it (`MainUI.particlesFx`).
/// Distances are in the canvas's units (H = its height); times are game time.
///
///     UIResourceParticlesFx::SpawnData data;
///     data.particlesCount = 10; data.type = CurrencyType::Cash;
///     data.from = claimButton; data.to = moneyIcon; data.toLabel = moneyText;
///     data.toLabelStartValue = money; data.resourceCount = 140; data.scaleOnDest = moneyIcon;
///     data.onDestination = [this](int n) { arrived_ = n; };
///     co_await fx->SpawnParticles(UIResourceParticlesFx::EffectType::Swap, data);
class UIResourceParticlesFx : public engine::Component {
public:
    /// How the icons travel.
    enum class EffectType : std::int32_t {
        Blast = 0,     ///< All at once with random velocities, then homing ever harder.
        Swap = 1,      ///< One every 0.12 s (the first at once), curving in.
        SwapFade = 2,  ///< One every 0.05 s, fading out on the way.
    };

    /// One launch, passed by copy.
    struct SpawnData {
        int particlesCount = 0;                     ///< Icons.
        CurrencyType type = CurrencyType::Unknown;  ///< Icon kind.
        engine::Ref<engine::Transform> from;        ///< Where the icons start.
        engine::Ref<engine::Transform> to;          ///< Where they fly.
        std::function<void(int)> onDestination;     ///< Each arrival, with the arrivals so far.
        std::function<void(int)> onEmitted;         ///< Each single emission (Swap, SwapFade), with the count so far.
        std::function<void()> onEnd;                ///< When the last icon has arrived.
        engine::Ref<engine::Text> fromLabel;        ///< Counts down as icons leave (optional).
        int fromLabelStartValue = 0;
        engine::Ref<engine::Text> toLabel;  ///< Counts up as icons arrive (optional).
        int toLabelStartValue = 0;
        int resourceCount = 0;                       ///< The amount the whole launch stands for.
        engine::Ref<engine::Transform> scaleOnDest;  ///< Pops at every arrival (optional).
        std::vector<float> effectSpecificParams;     ///< SwapFade: the two fade distances (optional).
    };

    static constexpr const char* SystemTemplatePath = "prebaf/UI/ImageBasedParticleSystem";
    static constexpr const char* IconTemplatePrefix = "prebaf/UI/ImageParticle_";
    static constexpr float PopScale = 1.3f;
    static constexpr float ShrinkPerSecond = 1;
    static constexpr float SwapInterval = 0.12f;
    static constexpr float SwapFadeInterval = 0.05f;

    engine::Ref<engine::GameObject> psPrefab;                      ///< The system template, loaded on first use.
    std::vector<engine::Ref<UiImageBasedParticleSystem>> systems;  ///< Pool, children of this object.
    float speedMult = 1;                                           ///< Speed factor of Swap and SwapFade.
    float destRadius = 0.1f;                                       ///< Arrival radius in canvas heights.
    float destRadiusPixels = 0;                                    ///< destRadius × H, set at every launch.
    engine::AnimationCurve speedCurve;                             ///< Not read.
    engine::Ref<engine::RectTransform> canvas;                     ///< Whose rectangle gives the units.
    engine::Vector2 canvasPixelSize;                               ///< Its width and height, set at every launch.

    /// The running value shown by a counter label.
    struct LabelValue {
        engine::Ref<engine::Text> label;
        float value = 0;
    };
    std::vector<LabelValue> labelsContent;  ///< Registered labels (kept for the scene).
    std::map<CurrencyType, engine::Ref<engine::GameObject>>
        particlePrefabs;                                                   ///< Loaded icon templates (absent ones too).
    std::vector<engine::Ref<engine::Transform>> destinationLabelsToScale;  ///< Shrinking back after a pop.

    /// Launches `data` with the motion `type`. The returned wait completes when every icon has
    /// arrived (or timed out), at the moment onEnd runs. A launch of 0 icons ends at once.
    engine::WaitUntil SpawnParticles(EffectType type, SpawnData data);
    /// Registers the launch's labels and reads the canvas size.
    void InitializeOther(const SpawnData& data);
    /// An idle system of the pool, or a new one.
    UiImageBasedParticleSystem* GetParticleSystem();
    /// The icon template of a kind, loaded once (a missing one is remembered as absent).
    engine::GameObject* GetParticlePrefab(CurrencyType currencyType);
    /// Runs `action` after `seconds` of game time.
    void InvokeAfterTime(std::function<void()> action, float seconds);
    /// Checks `condition` now and at the end of every frame; runs `callback` once when it holds.
    void WaitForCondition(std::function<bool()> condition, std::function<void()> callback);

    /// The running value of a registered label, or null.
    const float* LabelContent(const engine::Text* label) const;

    void Update() override;

    static void Bind(engine::ClassInfo<UIResourceParticlesFx>& c);

private:
    struct Launch;
    engine::Routine Blast(std::shared_ptr<Launch> launch);
    engine::Routine SwapEmitter(std::shared_ptr<Launch> launch, float interval, bool fade);
    engine::Routine SwapMover(std::shared_ptr<Launch> launch, float speed, bool fade);
    engine::Routine AfterTime(std::function<void()> action, float seconds);
    engine::Routine UntilCondition(std::function<bool()> condition, std::function<void()> callback);
    void OnParticleEmitted(Launch& launch, int emitted);
    void OnParticleDestinated(Launch& launch);
    float& Label(const engine::Ref<engine::Text>& label, int startValue);
    static void ShowLabel(engine::Text& label, float value);
};
