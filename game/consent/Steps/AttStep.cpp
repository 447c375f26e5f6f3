/*
 * Logs that the tracking dialog is ignored on this platform and then ends without waiting for a
 * frame.
 */
#include "game/consent/Steps/AttStep.h"

#include "game/consent/ConsentPlatform.h"
#include "game/consent/UserConsentManager.h"

ENGINE_REGISTER_CLASS(AttStep)

engine::Routine AttStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) {
    UserConsentManager::Log("ATT dialog is ignored on " + ConsentPlatform::PlatformName());
    co_return;
}
