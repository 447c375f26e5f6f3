#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/DataAsset.h"

namespace engine {

/// One parameter a mixer exposes to code, in decibels.
struct AudioMixerParameter {
    std::string name;  ///< e.g. "volumeMaster".
    float value = 0;   ///< Decibels; -80 and below is silence.

    static void Bind(ClassInfo<AudioMixerParameter>& c);
};

/// A mixer as a data asset ("audio/MasterMixer"): sources name it as their output, and code sets
/// its exposed parameters by name. "volumeMaster" scales every source routed through it.
class AudioMixer : public DataAsset {
public:
    std::vector<AudioMixerParameter> exposedParameters;  ///< Names and current values.

    /// Sets an exposed parameter (decibels, clamped to -80..20); false (logged) when it is not exposed.
    bool SetFloat(std::string_view name, float decibels);
    /// Reads an exposed parameter; false when it is not exposed.
    bool GetFloat(std::string_view name, float& decibels) const;
    /// Linear gain of "volumeMaster" (1 when not exposed; 0 at -80 dB or below).
    float masterGain() const;
    /// Decibels to a linear gain: 10^(dB / 20), 0 at -80 dB or below.
    static float DecibelsToGain(float decibels);

    static void Bind(ClassInfo<AudioMixer>& c);
};

}  // namespace engine
