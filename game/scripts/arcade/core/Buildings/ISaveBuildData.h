#pragma once

/// A building that writes its own record into the arcade save.
class ISaveBuildData {
public:
    virtual ~ISaveBuildData() = default;
    /// Writes the record through ArcadeGameController::SaveBuildData(object name, kind).
    virtual void SaveBuildData() = 0;
};
