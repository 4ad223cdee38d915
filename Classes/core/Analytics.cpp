/*
 * Looks the device id up in the "analytics" document, whole first and then by its endings. Events
 * reach the document store only while the recording flag is set.
 */
#include "core/Analytics.h"

#include "core/SettingKeys.h"
#include "core/TouchDBHelper.h"

namespace aror {

Analytics& Analytics::getInstance()
{
    return singleton<Analytics>();
}

void Analytics::maybestart()
{
    const std::string deviceId = settings().getText(Setting::OpenUdid);
    const Value devices = TouchDBHelper::sharedHelper().getDictionaryForKey("analytics")["data"];
    if (devices.has(deviceId) || findsuffix(deviceId, devices))
        recording = true;
    else
        clearEvents();
}

bool Analytics::findsuffix(const std::string& deviceId, const Value& devices)
{
    // For the id "abc" this tries "*:bc" and then "*:c". An id of one character or none matches
    // nothing.
    for (std::size_t start = 1; start < deviceId.size(); ++start)
        if (devices.has("*:" + deviceId.substr(start)))
            return true;
    return false;
}

void Analytics::trackEvent(std::string_view text)
{
    if (!recording)
        return;
    logDebug("analytics: {} {}", wallClock(), text);
    TouchDBHelper::sharedHelper().track(std::string(text));
}

void Analytics::clearEvents()
{
    TouchDBHelper::sharedHelper().clearEvents();
}

} // namespace aror
