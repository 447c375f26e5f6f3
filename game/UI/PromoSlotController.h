#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

/// The cross-promotion slot in the challenge window: above campaign level 10 it shows one of the
/// maker's two other titles (even levels "Kettleby", odd "Tollmere"); at level 10 or below, or
/// while switched off, it removes itself.
class PromoSlotController : public engine::Component {
public:
    static inline engine::Ref<PromoSlotController> Instance;  ///< The registered slot.
    static constexpr int FirstLevel = 11;                     ///< Lowest level that shows it.

    engine::Ref<engine::GameObject> _kettleby;  ///< Artwork of the first title.
    engine::Ref<engine::GameObject> _tollmere;  ///< Artwork of the second.
    engine::Ref<engine::Button> _btn;           ///< The slot's button.
    bool _isKettleby = true;                    ///< Which title it shows.
    bool _canShow = true;                       ///< False once it removed itself.
    bool _off = true;                           ///< Editor switch: while on, the slot removes itself.
    std::string _companyName = "dustreach";     ///< Campaign passed to attribution.
    std::string _androidLink;                   ///< Application id: "Kettleby" or "Tollmere".
    std::string _iosLink;                       ///< App Store id of the same title (never read here).
    std::string _iosKettleby;                   ///< App Store id of "Kettleby" (build setting).
    std::string _iosTollmere;                   ///< App Store id of "Tollmere" (build setting).
    std::vector<std::pair<std::string, std::string>> _parametersAppflyer;  ///< Extra attribution parameters.

    void Awake() override;
    /// Records one impression of the shown title (nothing once removed).
    void SendRecordCrossPromoteImpression();
    /// "crosspromo_click", then the attributed store opening.
    void OnClick();

    static void Bind(engine::ClassInfo<PromoSlotController>& c);
};
