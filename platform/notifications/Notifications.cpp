/*
 * Simulates the phone's notification service: channels, the permission answer and the schedule
 * live in memory and are saved to one JSON file after changes. Work starts with Load, which reads
 * the file once. There is no timer here: SendNotification and Scheduled call Deliver, which moves
 * due entries out of the schedule and reports them. Sending needs a registered channel and, from
 * API level 33 on, a granted permission, so callers register and request first.
 */
#include "platform/notifications/Notifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Storage.h"
#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<Notifications, SimulatedNotifications>;
Notifications& Notifications::Service() { return Slot::Get(); }
void Notifications::SetService(std::shared_ptr<Notifications> service) { Slot::Set(std::move(service)); }

namespace {
using Json = nlohmann::ordered_json;
constexpr int kPermissionApiLevel = 33;
}  // namespace

SimulatedNotifications::SimulatedNotifications(NotificationSettings settings, int apiLevel)
    : settings_(std::move(settings)), apiLevel_(apiLevel) {}

void SimulatedNotifications::Load() {
    if (loaded_) return;
    // Set before reading, so a file that failed to load is not read again by the next call.
    loaded_ = true;
    // A schedule of a few notifications; nested five deep at most.
    constexpr engine::io::JsonLimits kFileLimits{1u << 20, 8};
    const engine::io::JsonFileRead file = engine::io::JsonFile::Read(kFileName, kFileLimits);
    if (file.state == engine::io::JsonFileState::Missing) return;
    if (file.state == engine::io::JsonFileState::Unreadable) {
        engine::Log::Warning("could not read the notification schedule (" + file.error +
                             "); it is left as it is for this run, starting empty");
        return;
    }
    const Json& root = file.json;
    try {
        // A damaged file joins the same path as a missing member or a wrong type below: all of
        // them end in the catch block.
        if (file.state != engine::io::JsonFileState::Read) throw std::runtime_error(file.error);
        if (!root.is_object()) throw std::runtime_error("not a JSON object");
        // These two have defaults when absent, whereas the channels and scheduled arrays are
        // required and at() throws without them.
        permission_ = root.value("permission", "");
        nextId_ = root.value("nextId", 1);
        for (const auto& c : root.at("channels"))
            channels_.push_back({c.at("id"), c.at("name"), c.at("description"),
                                 static_cast<Importance>(c.at("importance").get<int>())});
        for (const auto& s : root.at("scheduled")) {
            ScheduledNotification n;
            n.id = s.at("id");
            n.channel = s.at("channel");
            const Json& b = s.at("notification");
            // The time is restored from fireTicks; the readable fireTime that Save writes beside
            // it is not read back.
            n.notification = {b.at("title"),
                              b.at("text"),
                              b.at("smallIcon"),
                              b.at("largeIcon"),
                              static_cast<NotificationStyle>(b.at("style").get<int>()),
                              b.at("autoCancel"),
                              engine::DateTime(b.at("fireTicks").get<std::int64_t>(), engine::DateTimeKind::Local)};
            scheduled_.push_back(std::move(n));
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("notification schedule is damaged (") + e.what() + "); " +
                             engine::io::JsonFile::SetAside(kFileName) + ", starting empty");
        // Entries read before the failure are already in the members, so they are cleared to avoid
        // a half-loaded schedule.
        permission_.clear();
        channels_.clear();
        scheduled_.clear();
        nextId_ = 1;
    }
}

void SimulatedNotifications::Save() const {
    Json root;
    root["permission"] = permission_;
    root["nextId"] = nextId_;
    root["channels"] = Json::array();
    for (const auto& c : channels_)
        root["channels"].push_back({{"id", c.id},
                                    {"name", c.name},
                                    {"description", c.description},
                                    {"importance", static_cast<int>(c.importance)}});
    root["scheduled"] = Json::array();
    for (const auto& s : scheduled_) {
        const Notification& n = s.notification;
        root["scheduled"].push_back({{"id", s.id},
                                     {"channel", s.channel},
                                     {"notification",
                                      {{"title", n.title},
                                       {"text", n.text},
                                       {"smallIcon", n.smallIcon},
                                       {"largeIcon", n.largeIcon},
                                       {"style", static_cast<int>(n.style)},
                                       {"autoCancel", n.autoCancel},
                                       {"fireTicks", n.fireTime.ticks()},
                                       {"fireTime", n.fireTime.ToString("yyyy-MM-dd HH:mm:ss")}}}});
    }
    const auto written =
        engine::io::Storage::WriteText(kFileName, root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n");
    // A failed write is logged and goes no further: memory keeps the change, and SendNotification
    // still returns its id.
    if (!written) engine::Log::Error("could not write the notification schedule: " + written.message());
}

// Notifications whose time has come leave the schedule: the phone has shown them.
void SimulatedNotifications::Deliver() {
    Load();
    const engine::DateTime now = engine::DateTime::Now();
    std::vector<ScheduledNotification> due;
    // An entry due exactly now counts as fired. At 11:00, entries for 10:00 and 11:00 leave and
    // one for 12:00 stays.
    std::erase_if(scheduled_, [&](const ScheduledNotification& s) {
        const bool fired = s.notification.fireTime.ticks() <= now.ticks();
        if (fired) due.push_back(s);
        return fired;
    });
    if (due.empty()) return;
    // Saved before the callbacks run, and those work on copies in due: a callback may use the
    // schedule again without disturbing this loop or getting the same entry twice.
    Save();
    if (delivered_)
        for (const ScheduledNotification& s : due) delivered_(s);
}

void SimulatedNotifications::RegisterChannel(const NotificationChannel& channel) {
    Load();
    // Registering a known id again replaces that channel in place, so ids stay unique.
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
    Save();
}

bool SimulatedNotifications::HasUserAuthorizedPermission(std::string_view permission) const {
    if (permission != kPostNotifications) return false;
    // Below level 33 the permission counts as granted without a prompt, so the stored answer is
    // not consulted.
    if (apiLevel_ < kPermissionApiLevel) return true;
    // Loading fills members on first use, which this const query has to allow for.
    const_cast<SimulatedNotifications*>(this)->Load();
    return permission_ == "granted";
}

void SimulatedNotifications::RequestUserPermission(std::string_view permission, PermissionResult onResult) {
    Load();
    // No prompt for another permission, an older level or an answer already stored. A stored
    // refusal is therefore final here: asking again just reports false.
    if (permission != kPostNotifications || apiLevel_ < kPermissionApiLevel || !permission_.empty()) {
        if (onResult)
            Dispatcher::After(0, life_.Guard([this, onResult, name = std::string(permission)] {
                onResult(HasUserAuthorizedPermission(name));
            }));
        return;
    }
    ++prompts_;
    const std::string answer = settings_.permission;
    // The request is counted as a prompt, but onResult is not called and no answer is stored, so a
    // later request prompts again.
    if (answer == "unanswered") return;  // the prompt stays up; nothing changes
    Dispatcher::After(settings_.answerSeconds, life_.Guard([this, answer, onResult] {
        // Stored before onResult is called, so the callback can send a notification at once.
        permission_ = answer;
        Save();
        if (onResult) onResult(answer == "granted");
    }));
}

engine::Result<int> SimulatedNotifications::SendNotification(const Notification& notification,
                                                             const std::string& channel) {
    Deliver();
    // Checked before the permission, so an unknown channel is the error reported when both are
    // missing.
    if (std::none_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel; }))
        return engine::Fail(engine::ErrorCode::InvalidArgument,
                            "channel \"" + channel + "\" is not registered; register it first");
    if (!HasUserAuthorizedPermission(kPostNotifications))
        return engine::Fail(engine::ErrorCode::InvalidArgument,
                            "the notification permission is not granted; request it first");
    // Taken after the checks, so a refused send uses up no id. The counter is saved with the
    // schedule and survives a cancel: after 1 and 2 are cancelled, the next is 3.
    const int id = nextId_++;
    scheduled_.push_back({id, channel, notification});
    Save();
    return id;
}

void SimulatedNotifications::CancelAllScheduledNotifications() {
    Load();
    // Channels and the permission answer stay; entries already due but not yet delivered are
    // dropped without a callback.
    scheduled_.clear();
    Save();
}

std::vector<ScheduledNotification> SimulatedNotifications::Scheduled() {
    // Delivering first keeps entries whose time has passed out of the returned copy.
    Deliver();
    return scheduled_;
}

}  // namespace platform
