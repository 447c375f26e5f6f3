#include "platform/Platform.h"

#include "platform/Dispatcher.h"
#include "platform/Services.h"

namespace platform {

void Install() {
    static bool done = false;
    if (done) return;
    done = true;
    Dispatcher::Install();
    // Each slot registers its reset when first touched: touch them all now, in one order, so no
    // reset hook depends on which service a program happened to call first.
    AdMediation::SetService(nullptr);
    HeaderBidding::SetService(nullptr);
    Analytics::SetService(nullptr);
    RemoteConfig::SetService(nullptr);
    Attribution::SetService(nullptr);
    Social::SetService(nullptr);
    ConsentForm::SetService(nullptr);
    Notifications::SetService(nullptr);
    Device::SetService(nullptr);
}

}  // namespace platform
