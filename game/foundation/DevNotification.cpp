#include "game/foundation/DevNotification.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/DateTime.h"
#include "platform/Services.h"
#include "platform/notifications/Notifications.h"

ENGINE_REGISTER_CLASS(DevNotification)

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const std::string& Pick(const std::vector<std::string>& list, int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : none;
}

}  // namespace

DevNotification::ParseResult DevNotification::TryParseWithDetails(const std::string& input) {
    ParseResult r;
    r.OriginalText = input;
    const auto first = input.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        r.ErrorMessage = "Input string is null or empty";
        return r;
    }
    for (std::size_t i = first; i < input.size(); ++i) {
        const char c = input[i];
        if ((c >= '0' && c <= '9') || (c == '-' && i == first)) r.CleanedText += c;
    }
    if (r.CleanedText.empty()) {
        r.ErrorMessage = "No numeric characters found";
        return r;
    }
    const char* begin = r.CleanedText.data();
    const char* end = begin + r.CleanedText.size();
    const auto [ptr, ec] = std::from_chars(begin, end, r.Value);
    if (ec == std::errc() && ptr == end) {
        r.Success = true;
        return r;
    }
    r.Value = 0;
    if (r.CleanedText.size() > 10)
        r.ErrorMessage = "Number is too long for int32";
    else if (r.CleanedText == "-")
        r.ErrorMessage = "Only minus sign without numbers";
    else
        r.ErrorMessage = "Unknown format error";
    return r;
}

void DevNotification::AddNotyfy() {
    const ParseResult parsed = TryParseWithDetails(Minutes);
    const int delay = parsed.Success ? parsed.Value : -1;
    if (delay <= 0 || Title.empty() || TextMess.empty()) {
        ShowError("Не все заполнил !!! Время=" + std::to_string(delay) + " _title=" + Title + " _text=" + TextMess);
        return;
    }
    platform::Notification n;
    const std::string style = Lower(Pick(styles, styleIndex));
    if (style == "bigtext")
        n.style = platform::NotificationStyle::BigText;
    else if (style == "none")
        n.style = platform::NotificationStyle::None;
    else {
        ShowError("unknown notification style \"" + Pick(styles, styleIndex) + "\"");
        return;
    }
    n.title = Title;
    n.text = TextMess;
    n.smallIcon = Pick(smallIcons, smallIndex);
    n.largeIcon = Pick(bigIcons, bigIndex);
    n.fireTime = engine::DateTime::Now().AddSeconds(delay);
    const auto sent = platform::Services::notifications().SendNotification(n, "return_channel");
    if (!sent) {
        ShowError(sent.message());
        return;
    }
    engine::Log::Info("MobileNotificationManager Android notification scheduled for " +
                      n.fireTime.ToString("yyyy-MM-dd HH:mm:ss"));
    goodShown = true;
}

void DevNotification::ShowError(const std::string& text) {
    errorText = text;
    errorShown = true;
    engine::Log::Error(text);
}

void DevNotification::ClearQueue() {
    platform::Services::notifications().CancelAllScheduledNotifications();
    engine::Log::Info("MobileNotificationManager All scheduled Android notifications cancelled");
}

DevMenuModel::Panel DevNotification::Panel() {
    using M = DevMenuModel;
    engine::Ref<DevNotification> self(this);
    auto field = [self](std::string DevNotification::*member) {
        return std::pair{
            std::function<std::string()>([self, member] { return self ? self.get()->*member : std::string(); }),
            std::function<void(const std::string&)>([self, member](const std::string& v) {
                if (self) self.get()->*member = v;
            })};
    };
    auto index = [self](int DevNotification::*member) {
        return std::pair{std::function<int()>([self, member] { return self ? self.get()->*member : 0; }),
                         std::function<void(int)>([self, member](int v) {
                             if (self) self.get()->*member = v;
                         })};
    };
    M::Panel p{"Notification tester", {}};
    for (auto [name, member] :
         {std::pair{"Title", &DevNotification::Title}, std::pair{"TextMess", &DevNotification::TextMess},
          std::pair{"Minutes", &DevNotification::Minutes}}) {
        auto [get, set] = field(member);
        p.controls.push_back(M::Input(name, get, set));
    }
    for (auto [name, list, member] : {std::tuple{"DropdownStyle", styles, &DevNotification::styleIndex},
                                      std::tuple{"DropdownSmall", smallIcons, &DevNotification::smallIndex},
                                      std::tuple{"DropdownBig", bigIcons, &DevNotification::bigIndex}}) {
        auto [get, set] = index(member);
        p.controls.push_back(M::Dropdown(name, list, get, set));
    }
    p.controls.push_back(M::Button("AddNotyfy", [self] {
        if (self) self->AddNotyfy();
    }));
    p.controls.push_back(M::Button("ClearQueue", [self] {
        if (self) self->ClearQueue();
    }));
    p.controls.push_back(
        M::Label("queueTest", [self] { return self && self->errorShown ? self->errorText : std::string(); }));
    return p;
}

void DevNotification::Bind(engine::ClassInfo<DevNotification>& c) {
    c.Method("AddNotyfy", &DevNotification::AddNotyfy);
    c.Method("ClearQueue", &DevNotification::ClearQueue);
}
