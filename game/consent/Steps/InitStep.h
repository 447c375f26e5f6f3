#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ClassInfo.h"
#include "game/consent/Steps/BaseStep.h"

/// First step of every flow, run beside the others: stores the library version, fetches the
/// consent-form country list and the region, and asks the consent-form service for its consent
/// information unless the region plainly needs no form (waiting at most 10 s for the answer).
/// A region that is not known counts as one that needs the form.
class InitStep : public BaseStep {
public:
    static constexpr float MaxTimeWaitingInit = 10.0f;  ///< Real seconds for the consent-information answer.

    bool IsStepReadyToDo(UserConsentContext&) override { return true; }
    engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                           UserConsentContext& context) override;
    std::string FullName() const override { return "Quillon.Steps.InitStep"; }

    static void Bind(engine::ClassInfo<InitStep>&) {}

private:
    struct Run;
    /// The answer of the consent-information request for `run`.
    static void ConsentInfoUpdateCallback(const std::shared_ptr<Run>& run, const std::optional<std::string>& error);
};
