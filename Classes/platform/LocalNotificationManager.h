#pragma once

#include "Prelude.h"

#include <map>

namespace aror {

namespace NotificationKind {
inline constexpr const char* BuildingComplete = "building complete";
inline constexpr const char* ItemStocked = "item stocked";
inline constexpr const char* MissionGoalComplete = "mission goal complete";
inline constexpr const char* Inactivity = "inactivity";
} // namespace NotificationKind

// The sound of every kind but the inactivity reminders, which bring their own.
inline constexpr const char* NotificationSound = "notif.caf";

struct LN_Notification {
    std::string kind;
    std::string message;
    std::string sound;
    std::string objectKey;
    // Seconds from now.
    double delay = 0;
};

// Collects what the device should show while the game is in the background, keeping the newest few of each kind.
class LocalNotificationManager {
public:
    static LocalNotificationManager& sharedManager();

    void queueNotification(const std::string& kind, const std::string& message, const std::string& sound,
                           const std::string& objectKey, double delay);
    // Makes room for one more of that kind.
    void clearNotification(const std::string& kind);
    void clearAllNotifications() { queued.clear(); }

    // Hands everything queued to the platform, and keeps it queued.
    void scheduleNotifications();
    void unscheduleAllNotifications();
    // The platform can only cancel them all.
    void removeNotificationForType(const std::string& /*kind*/) {}

private:
    static void scheduleNotificationWithMessage(const LN_Notification& notification);

    std::map<std::string, std::vector<LN_Notification>> queued;
};

} // namespace aror
