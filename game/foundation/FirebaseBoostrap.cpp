#include "game/foundation/FirebaseBoostrap.h"

#include "engine/core/Log.h"
#include "engine/io/MainThreadQueue.h"
#include "platform/analytics/Analytics.h"

ENGINE_REGISTER_CLASS(FirebaseBoostrap)

namespace {
constexpr double kSessionTimeoutSeconds = 5 * 60;

// Runs on the main thread: the only place the service's start-up state is touched.
void ContinueStart(const engine::Ref<FirebaseBoostrap>& self, platform::DependencyStatus status) {
    const bool available = status == platform::DependencyStatus::Available;
    engine::Log::Info(std::string("Firebase dependency status: ") + (available ? "Available" : "UnavailableOther"));
    if (!available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: UnavailableOther; analytics stays off");
        return;
    }
    auto& analytics = platform::Analytics::Service();
    if (FirebaseBoostrap* boot = self.get()) boot->_app = analytics.App().value_or("[DEFAULT]");
    if (auto r = analytics.SetSessionTimeoutDuration(kSessionTimeoutSeconds); !r)
        engine::Log::Warning("Firebase session time-out: " + r.message());
    if (auto r = analytics.SetAnalyticsCollectionEnabled(true); !r)
        engine::Log::Warning("Firebase collection: " + r.message());
    engine::Log::Info("Firebase analytics started");
}
}  // namespace

void FirebaseBoostrap::Awake() { Instance = this; }

void FirebaseBoostrap::Initialize() {
    engine::Ref<FirebaseBoostrap> self = this;
    // Thread-safe: the answer may come from any thread; the work goes to the main thread's queue.
    platform::Analytics::Service().CheckAndFixDependencies([self](platform::DependencyStatus status) {
        engine::io::MainThreadQueue::Post([self, status] { ContinueStart(self, status); });
    });
}

void FirebaseBoostrap::Bind(engine::ClassInfo<FirebaseBoostrap>& c) {
    c.Method("Initialize", &FirebaseBoostrap::Initialize);
}
