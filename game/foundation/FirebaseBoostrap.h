#pragma once
#include <optional>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Starts the product-analytics service after consent: checks the service's dependencies and,
/// when they are available, keeps the default app, sets a 5-minute session time-out and switches
/// collection on. The check may answer on a worker thread; its continuation is posted to the main
/// thread, so it never races the game. Stays with the start-up scene; the service runs on without it.
class FirebaseBoostrap : public engine::Component {
public:
    /// The latest created instance.
    static inline engine::Ref<FirebaseBoostrap> Instance;

    std::optional<std::string> _app;  ///< The analytics platform's default app, once available.

    /// True once the default app is kept.
    bool IsInitialized() const { return _app.has_value(); }

    void Awake() override;
    /// Asks the service to check and fix its dependencies; continues on the main thread.
    void Initialize();

    static void Bind(engine::ClassInfo<FirebaseBoostrap>& c);
};
