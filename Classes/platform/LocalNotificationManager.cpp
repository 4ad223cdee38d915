/*
 * Keeps a list of notifications for each kind, oldest first, and hands them to the Java layer on
 * request. queueNotification() calls clearNotification() before it appends, so a list stays within
 * the cap that capFor() reads from the game's configuration. Scheduling only reads the lists, so a
 * second call sends the same entries again unless they have been cleared in between.
 */
#include "platform/LocalNotificationManager.h"

#include "core/TouchDBHelper.h"
#include "platform/JavaLayer.h"

namespace aror {
namespace {

int capFor(const std::string& kind)
{
    constexpr int OtherKindsCap = 100;
    const Value caps = TouchDBHelper::sharedHelper().getDictionaryForKey("gameconfig")["localNotifications"];
    if (kind == NotificationKind::BuildingComplete)
        return caps["maxBuildingNotifications"].toInt();
    if (kind == NotificationKind::ItemStocked)
        return caps["maxStockingNotifications"].toInt();
    if (kind == NotificationKind::MissionGoalComplete)
        return caps["maxMissionNotifications"].toInt();
    // For inactivity the cap is the number of configured reminders, so one full set of them fits.
    return kind == NotificationKind::Inactivity ? caps["inactivityNotifications"].size() : OtherKindsCap;
}

} // namespace

LocalNotificationManager& LocalNotificationManager::sharedManager()
{
    return singleton<LocalNotificationManager>();
}

void LocalNotificationManager::queueNotification(const std::string& kind, const std::string& message,
                                                 const std::string& sound, const std::string& objectKey, double delay)
{
    logDebug("Inside LocalNotificationManager::queueNotification");
    // This must come before the append: it leaves at least one place free under the cap, and the
    // new entry takes it.
    clearNotification(kind);
    queued[kind].push_back({kind, message, sound, objectKey, delay});
}

void LocalNotificationManager::clearNotification(const std::string& kind)
{
    auto& notifications = queued[kind];
    // One place less than the cap is kept, and a cap below 1 counts as 1. With a cap of 3 and 3
    // queued, 2 are kept and the oldest is erased; with a cap of 100 and 1 queued, nothing is
    // erased.
    const auto kept = std::min<std::ptrdiff_t>(std::max(capFor(kind), 1) - 1, std::ssize(notifications));
    notifications.erase(notifications.begin(), notifications.end() - kept);
    logDebug("Inside LocalNotificationManager::clearNotification");
}

void LocalNotificationManager::scheduleNotifications()
{
    logDebug("Inside LocalNotificationManager::scheduleNotifications()");
    if (!queued.empty())
        logDebug("notifications list not empty");
    for (const auto& [kind, notifications] : queued)
        for (const LN_Notification& notification : notifications)
            scheduleNotificationWithMessage(notification);
}

void LocalNotificationManager::scheduleNotificationWithMessage(const LN_Notification& notification)
{
    const auto& [kind, message, sound, objectKey, delay] = notification;
    logDebug("Inside static void static_scheduleNotificationWithMessage");
    logDebug("notificationID = {}", kind);
    // The order and types of these arguments form the signature of the Java method: four strings
    // and an int. The delay is converted because JavaArgument holds no double.
    java::call("scheduleNotification", {kind, message, sound, objectKey, clampToInt(delay)});
}

void LocalNotificationManager::unscheduleAllNotifications()
{
    java::call("unscheduleAllNotifications");
}

} // namespace aror
