#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/campaign/Shake/ShakeChannels.h"
#include "game/campaign/Shake/ShakeType.h"

/// The scene's shake service: shakes one object (normally the camera rig) with named templates
/// that designers tune, on six independent channels, and gives the game's one haptic pulse.
/// All its times are game time, so slow motion slows the shake.
class CamShake : public engine::Component {
public:
    /// One editor template: what a kind of shake does per axis.
    struct ShakeTemplates {
        std::string name;                         ///< The ShakeType name it serves; blanks count as "_".
        engine::Vector3 power{0, 0, 0};           ///< Largest displacement per axis, metres.
        engine::Vector3 speed{0, 0, 0};           ///< Steps per second per axis.
        engine::Vector3 time{0, 0, 0};            ///< Seconds over which each axis's swing decays.
        engine::Vector3 powerRot{0.5f, 0.5f, 0};  ///< Largest turn per axis, degrees.
        engine::Vector3 speedRot{20, 20, 0};      ///< Turning steps per second per axis.
        engine::Vector3 timeRot{0.5f, 0.5f, 0};   ///< Decay time per turning axis, seconds.
        bool useDistance = false;                 ///< Scale the shake down with the distance to the event.
        float maxDistance = 50;                   ///< Distance (metres) at which the shake reaches zero.

        static void Bind(engine::ClassInfo<ShakeTemplates>& c);
    };

    /// The scene's service: the last created instance (never cleared).
    static inline engine::Ref<CamShake> Instance;

    engine::Ref<engine::GameObject> shakeObject;  ///< The object shaken; its own object when left empty.
    engine::Vector3 startPos;                    ///< shakeObject's local position at creation: the move channels' rest.
    ShakeChannels channels;                      ///< Move X, Y, Z and turn X, Y, Z.
    std::vector<ShakeTemplates> shakeTemplates;  ///< Editor list, searched by kind name.
    ShakeType shakeTypeTest = ShakeType::empty;  ///< Kind used by the developer action TestShake.
    engine::Vector3 power{0, 0, 0};              ///< The last shake started (and TestShake's own values).
    engine::Vector3 speed{0, 0, 0};
    engine::Vector3 time{0, 0, 0};
    engine::Vector3 powerRot{0.5f, 0.5f, 0};
    engine::Vector3 speedRot{20, 20, 0};
    engine::Vector3 timeRot{0.5f, 0.5f, 0};
    bool isRandomOn = false;  ///< First targets from −power..power when set, from 0..power when clear.

    /// Registers as Instance and notes the shake object's rest position.
    void Awake() override;
    /// The channels' frame; nothing once a sniper level's camera has ended the level.
    void Update() override;

    /// Starts a shake from the template of `shakeType`; `vibrate` also gives the haptic pulse;
    /// `position` is the event's world position, or zero for none (then no distance fall-off).
    void Shake(ShakeType shakeType, bool vibrate = false, engine::Vector3 position = engine::Vector3::zero());
    /// One soft haptic pulse when the player's vibration switch is on; a failure is logged.
    void Vibrate();
    /// Puts shakeObject at local position zero (after a revival).
    void ResetShakeObjectPosition();
    /// Developer action: a shake with shakeTypeTest's template, or with the own values when it is empty.
    void TestShake();
    /// The editor list.
    std::vector<ShakeTemplates>& ShakeTemplatesList() { return shakeTemplates; }
    /// The first template serving `type`, or null (none for `empty`).
    const ShakeTemplates* FindTemplate(ShakeType type) const;

    static void Bind(engine::ClassInfo<CamShake>& c);

private:
    engine::Transform* ShakeTransform() const;
};
