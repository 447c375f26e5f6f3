#pragma once
#include "engine/io/Record.h"
#include "game/foundation/ChalengeDataDescription.h"

/// When a challenge popup is next shown (saved in `Save.ShowPopanChalengeData`).
class ChalengePopUpDescription {
public:
    int _showPopanInLevel = 0;  ///< Campaign level at which the popup is next shown.
    ChalengeDataDescription::TypeChalange _typeChalenge = ChalengeDataDescription::TypeChalange::None;  ///< Its mode.
    bool ShowedFirst = false;  ///< Shown once already.
    bool OlderPopap = false;   ///< Popup of an earlier kind.

    ChalengePopUpDescription() = default;
    /// Sets both through the properties (so both are logged).
    ChalengePopUpDescription(int level, ChalengeDataDescription::TypeChalange type);

    [[nodiscard]] int ShowPopanInLevel() const { return _showPopanInLevel; }
    /// Sets the level and writes a debug line with it.
    void ShowPopanInLevel(int level);
    [[nodiscard]] ChalengeDataDescription::TypeChalange TypeChalenge() const { return _typeChalenge; }
    /// Sets the mode and writes a debug line with its name.
    void TypeChalenge(ChalengeDataDescription::TypeChalange type);

    bool operator==(const ChalengePopUpDescription&) const = default;

    static void Describe(engine::io::RecordInfo<ChalengePopUpDescription>& r) {
        r.Name("ChalengePopUpDescription");
        r.Member("_showPopanInLevel", &ChalengePopUpDescription::_showPopanInLevel);
        r.Member("_typeChalenge", &ChalengePopUpDescription::_typeChalenge);
        r.Member("ShowedFirst", &ChalengePopUpDescription::ShowedFirst);
        r.Member("OlderPopap", &ChalengePopUpDescription::OlderPopap);
    }
};
