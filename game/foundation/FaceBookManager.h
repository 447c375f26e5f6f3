#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Starts the social service's app events after consent and reports ad revenue to it. Survives
/// scene loads.
class FaceBookManager : public engine::Component {
public:
    /// Set when created, and again by WaitCmp.
    static inline engine::Ref<FaceBookManager> instanse;

    void Awake() override;
    /// Activates the app when the service is initialised, else initialises it first; while its
    /// screens hide the game the time scale is 0.
    void WaitCmp();
    /// One app event with a value to sum and its parameters, in order.
    void LogEvent(const std::string& name, float value,
                  const std::vector<std::pair<std::string, std::string>>& parameters);
    /// "ad_revenue_max" for one paid impression; nothing for a revenue below 0.
    void sendPaidEvent(const std::string& adUnitIdentifier, const std::string& networkName,
                       const std::string& countryCode, double revenue);

    static void Bind(engine::ClassInfo<FaceBookManager>& c);
};
