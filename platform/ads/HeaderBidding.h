#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Dispatcher.h"
#include "platform/PlatformSettings.h"

namespace platform {

/// Switches of the header-bidding start.
struct HeaderBiddingOptions {
    bool geolocation = false;  ///< Share the device's location.
    bool testMode = false;     ///< Test bids only.
    bool logging = false;      ///< The service's own log lines.
};

/// The kind of ad a bid is asked for.
enum class BidRequestType { Interstitial, Video };

/// A bid's answer: a response to attach to the mediation unit, or an error.
struct BidResult {
    bool ok = false;
    std::string response;  ///< The bid, as the mediation unit's local extra parameter takes it.
    std::string error;     ///< Why there is no bid.
};

/// The header-bidding service: a pre-bid per ad slot before the mediation unit loads.
class HeaderBidding {
public:
    /// Local extra-parameter keys under which the mediation unit takes a response or an error.
    static constexpr const char* kResponseKey = "header_bidding_response";
    static constexpr const char* kErrorKey = "header_bidding_error";

    virtual ~HeaderBidding() = default;
    /// Starts the service with the application key (never logged).
    virtual void Initialize(const std::string& appKey, HeaderBiddingOptions options) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// One bid request for `slot` (a UUID) on behalf of the mediation network `network`; `done`
    /// runs on the main thread at a later frame.
    virtual void RequestBid(const std::string& slot, BidRequestType type, const std::string& network,
                            std::function<void(const BidResult&)> done) = 0;

    static HeaderBidding& Service();
    static void SetService(std::shared_ptr<HeaderBidding> service);
};

/// The header-bidding service of this build: bids (or errors, as the settings say, or without
/// network) after the bidding latency. A request before Initialize or for a slot that is not a
/// UUID is answered with an error.
class SimulatedHeaderBidding : public HeaderBidding {
public:
    explicit SimulatedHeaderBidding(AdSettings settings = {}, std::string expectedKey = KeySettings().biddingAppKey);
    void Initialize(const std::string& appKey, HeaderBiddingOptions options) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    void RequestBid(const std::string& slot, BidRequestType type, const std::string& network,
                    std::function<void(const BidResult&)> done) override;
    [[nodiscard]] const HeaderBiddingOptions& options() const { return options_; }
    [[nodiscard]] int requestCount() const { return requests_; }

    /// True for a UUID in its 36-character text form.
    static bool IsUuid(const std::string& text);

private:
    AdSettings settings_;
    std::string expectedKey_;
    HeaderBiddingOptions options_;
    bool initialized_ = false;
    int requests_ = 0;
    Lifetime life_;
};

}  // namespace platform
