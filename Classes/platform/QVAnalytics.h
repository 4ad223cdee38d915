#pragma once

#include "Prelude.h"

namespace aror::QV {

// The one way to the platform's analytics service: named events and the player's attributes.
class QVAnalytics {
public:
    // The first call starts the service with the contents of that property list.
    static QVAnalytics& sharedInstanceWithPropertyFile(const std::string& name);
    static QVAnalytics& sharedInstance();

    // A timed event lasts until endEvent().
    void logEvent(const std::string& name, const Value& parameters = {}, bool timed = false);
    void endEvent(const std::string& name);
    void logScreen(const std::string& screen);

    void identify();
    void identifyWithID(const std::string& id);
    void setAlias(const std::string& alias);
    void setName(const std::string& name);
    void setEmail(const std::string& address);
    // Note the order: the value comes first.
    void setAttribute(const std::string& value, const std::string& attribute);
    // The platform's service learns the push token by itself.
    void registerPushToken(const std::string& /*token*/) {}

private:
    bool started = false;
};

} // namespace aror::QV

namespace aror {

// Short for the call that nearly every screen makes.
inline void logEvent(const std::string& name, const Value& parameters = {})
{
    QV::QVAnalytics::sharedInstance().logEvent(name, parameters);
}

} // namespace aror
