#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "platform/Services.h"
#include "platform/ads/AdMediation.h"

/// Handlers an ad service added to the mediation service, removed together when the subscription
/// is reset, assigned over or destroyed. Removal goes through the mediation service installed at
/// that moment, as the handlers' owner may outlive the one it subscribed to. Move-only; main
/// thread only.
class AdSubscription {
public:
    AdSubscription();
    ~AdSubscription();
    AdSubscription(AdSubscription&& other) noexcept;
    /// Removes this subscription's handlers, then takes over `other`'s.
    AdSubscription& operator=(AdSubscription&& other) noexcept;
    AdSubscription(const AdSubscription&) = delete;
    AdSubscription& operator=(const AdSubscription&) = delete;

    /// Adds `handler` to the callback `event` of `format` and keeps what removes it.
    template <class... Args, class Fn>
    void Add(platform::AdFormat format, engine::Event<Args...> platform::AdCallbacks::*event, Fn handler) {
        const auto token = (platform::Services::ads().Callbacks(format).*event).Add(std::move(handler));
        Add([format, event, token] { (platform::Services::ads().Callbacks(format).*event).Remove(token); });
    }
    /// Keeps `remove`, which takes away a handler added elsewhere.
    void Add(std::function<void()> remove);
    /// Takes over `other`'s handlers (other is left empty).
    AdSubscription& operator+=(AdSubscription&& other);

    /// Something that adds to this subscription later (after an asynchronous start): it hands
    /// its argument over while this subscription lives and has not been reset, and resets the
    /// argument at once otherwise.
    std::function<void(AdSubscription&&)> Later();

    /// Removes every handler now (newest first).
    void Reset();
    /// Handlers held.
    [[nodiscard]] std::size_t size() const { return removers_ ? removers_->size() : 0; }

private:
    using Removers = std::vector<std::function<void()>>;
    std::shared_ptr<Removers> removers_;  // shared only with Later's weak handle
};
