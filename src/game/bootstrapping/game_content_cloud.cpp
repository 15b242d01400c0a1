/*
 * Reads the notification, channel and cloud sheets into one CloudContent and compares two such
 * contents by value. A notification row lands in the full list and, depending on its server flag
 * and delay, also in the server ids or the come-back list. The comparison goes through Tied
 * because it matches notifications field by field.
 */
#include "game/bootstrapping/game_content_cloud.h"

#include <tuple>

namespace px::game {

namespace {

// Returns a tuple of references, not copies, so the result may be used only while `config` is
// alive. A field missing from this tuple is ignored by every notification comparison below.
auto Tied(const notifications::NotificationConfig& config) {
    return std::tie(config.id, config.numericId, config.channel, config.title, config.body);
}

}  // namespace

// Lists are compared in order, so the same notifications in another order make the contents
// unequal, while the two id sets have no order to differ in. A field added to CloudContent must be
// added here too, or a change in it goes unnoticed.
bool CloudContent::operator==(const CloudContent& other) const {
    const auto sameNotifications = [](const auto& a, const auto& b) {
        return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return Tied(x) == Tied(y); });
    };
    const auto& mine = localNotifications;
    const auto& theirs = other.localNotifications;
    return sameNotifications(notifications, other.notifications) &&
           std::ranges::equal(mine.comeBackNotifications, theirs.comeBackNotifications,
                              [](const auto& x, const auto& y) {
                                  // Tied sees just the shared notification fields, so the delay
                                  // needs its own comparison.
                                  return Tied(x) == Tied(y) && x.scheduleTimeInSeconds == y.scheduleTimeInSeconds;
                              }) &&
           std::ranges::equal(mine.channels, theirs.channels,
                              [](const auto& x, const auto& y) {
                                  return std::tie(x.id, x.name, x.description) == std::tie(y.id, y.name, y.description);
                              }) &&
           cloudNotificationIds == other.cloudNotificationIds &&
           rateAppSkipCooldownSeconds == other.rateAppSkipCooldownSeconds && serverItemIds == other.serverItemIds;
}

CloudContent ReadCloudContent(const std::function<const sheets::Table&(std::string_view file)>& read) {
    CloudContent content;
    const sheets::Table& notifications = read(CloudContentFiles::Notifications);
    // The seven columns are parallel lists: index `row` must mean the same sheet row in each. The
    // loop runs to the length of `ids`, so no other column may be shorter.
    const auto ids = notifications.GetColumn<std::string>("Id", false).Values;
    const auto numericIds = notifications.GetColumn<int32_t>("NumericId", false).Values;
    const auto channels = notifications.GetColumn<std::string>("Channel", false).Values;
    const auto titles = notifications.GetColumn<std::string>("Title", false).Values;
    const auto bodies = notifications.GetColumn<std::string>("Body", false).Values;
    const auto delays = notifications.GetColumn<int32_t>("ScheduleTimeInSeconds", false).Values;
    const auto fromServer = notifications.GetColumn<bool>("FromServer", false).Values;
    for (size_t row = 0; row < ids.size(); ++row) {
        notifications::NotificationConfig config{.id = ids[row],
                                                 .numericId = numericIds[row],
                                                 .channel = channels[row],
                                                 .title = titles[row],
                                                 .body = bodies[row]};
        content.notifications.push_back(config);
        // The server flag wins over the delay. A row with FromServer true and delay 3600 adds its
        // id to the server set and no come-back entry; with false and 3600 it becomes a come-back
        // notification; with false and 0 it stays in the full list alone.
        if (fromServer[row]) {
            content.cloudNotificationIds.insert(config.id);
        } else if (delays[row] > 0) {
            notifications::ComeBackNotificationConfig comeBack;
            // Assigns the base part alone; the delay, which the base does not have, is filled in
            // next.
            static_cast<notifications::NotificationConfig&>(comeBack) = config;
            comeBack.scheduleTimeInSeconds = delays[row];
            content.localNotifications.comeBackNotifications.push_back(std::move(comeBack));
        }
    }
    const sheets::Table& channelSheet = read(CloudContentFiles::NotificationChannels);
    const auto channelIds = channelSheet.GetColumn<std::string>("Id", false).Values;
    const auto names = channelSheet.GetColumn<std::string>("Name", false).Values;
    const auto descriptions = channelSheet.GetColumn<std::string>("Description", false).Values;
    for (size_t row = 0; row < channelIds.size(); ++row)
        content.localNotifications.channels.push_back(
            {.id = channelIds[row], .name = names[row], .description = descriptions[row]});
    const sheets::Table& cloud = read(CloudContentFiles::Cloud);
    content.rateAppSkipCooldownSeconds = cloud.GetFirst<int32_t>("RateAppSkipCooldownSeconds");
    // The set drops repeated ids, so a duplicate in the sheet has no effect.
    for (std::string& id : cloud.TryGetColumn<std::string>("ServerItemIds", true).Values)
        content.serverItemIds.insert(std::move(id));
    return content;
}

}  // namespace px::game
