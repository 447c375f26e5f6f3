/*
 * Answers header-bidding requests locally, from the ad settings and without contacting a bidder.
 * Initialize compares the application key with the expected one and so decides whether later
 * requests can succeed. RequestBid settles the result at once but hands it to the callback through
 * the Dispatcher, so a caller never gets its answer inside the call.
 */
#include "platform/ads/HeaderBidding.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Reachability.h"
#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<HeaderBidding, SimulatedHeaderBidding>;
HeaderBidding& HeaderBidding::Service() { return Slot::Get(); }
void HeaderBidding::SetService(std::shared_ptr<HeaderBidding> service) { Slot::Set(std::move(service)); }

SimulatedHeaderBidding::SimulatedHeaderBidding(AdSettings settings, std::string expectedKey)
    : settings_(std::move(settings)), expectedKey_(std::move(expectedKey)) {}

bool SimulatedHeaderBidding::IsUuid(const std::string& t) {
    // The length test comes first; the loop then wants dashes at 8, 13, 18 and 23, giving groups
    // of 8-4-4-4-12 hex digits in either case.
    if (t.size() != 36) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? t[i] != '-' : !std::isxdigit(static_cast<unsigned char>(t[i]))) return false;
    }
    return true;
}

void SimulatedHeaderBidding::Initialize(const std::string& appKey, HeaderBiddingOptions options) {
    options_ = options;
    if (appKey != expectedKey_) {
        // The key itself never reaches a log line.
        engine::Log::Error("[bidding] the application key is not this app's key; bids will fail");
        // A wrong key also ends an earlier successful start, so later requests get the
        // not-initialised error.
        initialized_ = false;
        return;
    }
    initialized_ = true;
    if (options.logging)
        engine::Log::Info(std::string("[bidding] started") + (options.testMode ? " in test mode" : ""));
}

void SimulatedHeaderBidding::RequestBid(const std::string& slot, BidRequestType type, const std::string& network,
                                        std::function<void(const BidResult&)> done) {
    // Refused requests count too.
    ++requests_;
    BidResult result;
    if (!initialized_)
        result.error = "header bidding is not initialised; call Initialize with the app key first";
    else if (!IsUuid(slot))
        result.error = "slot \"" + slot + "\" is not a UUID";
    else if (engine::io::Reachability::Get() == engine::io::NetworkReachability::NotReachable)
        result.error = "no network connection";
    else if (!settings_.biddingFills)
        result.error = "no bid";
    else {
        result.ok = true;
        nlohmann::ordered_json bid;
        bid["slot"] = slot;
        bid["type"] = type == BidRequestType::Interstitial ? "interstitial" : "video";
        bid["network"] = network;
        bid["price"] = settings_.revenue;
        // The replace handler swaps invalid UTF-8, which `network` could carry, for U+FFFD; the
        // default handler would throw.
        result.response = bid.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    // Only the not-initialised error skips the latency; a malformed slot or missing network still
    // waits.
    const double latency = result.ok || initialized_ ? settings_.biddingLatency : 0;
    Dispatcher::After(latency, life_.Guard([result, done = std::move(done)] {
        if (done) done(result);
    }));
}

}  // namespace platform
