#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "game/foundation/DevMenuModel.h"

/// The developer notification tester: sends one notification with a typed title, text and delay
/// (seconds) on "return_channel", or clears the schedule. Failures show on its error panel.
class DevNotification : public engine::Component {
public:
    /// How a delay text was read.
    struct ParseResult {
        bool Success = false;
        int Value = 0;
        std::string OriginalText;
        std::string CleanedText;
        std::string ErrorMessage;
    };

    std::string Title, TextMess, Minutes;                   ///< The three text fields.
    std::vector<std::string> styles = {"None", "BigText"};  ///< "DropdownStyle".
    std::vector<std::string> smallIcons = {"small_1"};      ///< "DropdownSmall".
    std::vector<std::string> bigIcons = {"big_1"};          ///< "DropdownBig".
    int styleIndex = 1, smallIndex = 0, bigIndex = 0;
    bool goodShown = false;   ///< The success panel.
    bool errorShown = false;  ///< The error panel.
    std::string errorText;    ///< `Error` / "queueTest".

    void AddNotyfy();
    /// Keeps the digits (and a leading "-") of `input` and reads them as a 32-bit integer.
    static ParseResult TryParseWithDetails(const std::string& input);
    void ShowError(const std::string& text);
    void ClearQueue();

    DevMenuModel::Panel Panel();

    static void Bind(engine::ClassInfo<DevNotification>& c);
};
