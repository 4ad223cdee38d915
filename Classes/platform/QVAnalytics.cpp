/*
 * Turns each analytics request into a call of a Java method, with structured values written out as
 * JSON text. All callers share one instance, whose only state is whether the service has been
 * started. sharedInstance() does not start it, so sharedInstanceWithPropertyFile() has to be
 * called before events are logged.
 */
#include "platform/QVAnalytics.h"

#include "core/JsonHelper.h"
#include "platform/JavaLayer.h"

namespace aror::QV {

QVAnalytics& QVAnalytics::sharedInstanceWithPropertyFile(const std::string& name)
{
    QVAnalytics& analytics = sharedInstance();
    if (!analytics.started) {
        // The flag is set whatever becomes of the call below, so the start is tried once and the
        // names given in later calls are ignored.
        analytics.started = true;
        const std::string file = name + ".plist";
        const Value properties = assets().find(file) ? assets().readPropertyList(file) : Value();
        // A property list that is not found does not prevent the start; the service is then
        // started without its contents.
        java::call("initAnalytics", {properties ? JsonHelper::write(properties) + '\n' : ""});
    }
    return analytics;
}

QVAnalytics& QVAnalytics::sharedInstance()
{
    return singleton<QVAnalytics>();
}

void QVAnalytics::logEvent(const std::string& name, const Value& parameters, bool timed)
{
    logDebug("QVAnalytics_Android::LogEvent eventName = {}", name);
    // Missing parameters still go over as a String, so the signature stays the same with or
    // without them.
    java::call("logEvent", {name, parameters ? JsonHelper::writeStyled(parameters) : "", timed});
}

void QVAnalytics::endEvent(const std::string& name)
{
    logDebug("QVAnalytics_Android::EndEvent eventName = {}", name);
    // The second argument carries nothing but belongs to the signature by which the Java method is
    // found.
    java::call("endEvent", {name, std::string()});
}

void QVAnalytics::logScreen(const std::string& screen)
{
    logDebug("QVAnalytics_Android::LogScreen Screen = {}", screen);
    java::call("logScreen", {screen});
}

void QVAnalytics::identify()
{
    // ask() is used although the answer is dropped: it makes the signature "()Z", while call()
    // would look for "()V", and JNI finds a method by its name and signature together.
    java::ask("identify");
}

void QVAnalytics::identifyWithID(const std::string& id)
{
    logDebug("QVAnalytics_Android::IdentifyWithID userID = {}", id);
    java::call("identifyWithID", {id});
}

void QVAnalytics::setAlias(const std::string& alias)
{
    logDebug("QVAnalytics_Android::SetAlias Alias = {}", alias);
    java::call("setAlias", {alias});
}

void QVAnalytics::setName(const std::string& name)
{
    logDebug("QVAnalytics_Android::SetName Name = {}", name);
    java::call("setName", {name});
}

void QVAnalytics::setEmail(const std::string& address)
{
    logDebug("QVAnalytics_Android::SetEmail Email = {}", address);
    java::call("setEmail", {address});
}

void QVAnalytics::setAttribute(const std::string& value, const std::string& attribute)
{
    logDebug("QVAnalytics_Android::SetUserAttribute Attrib = {}", value);
    // The Java method takes the value first as well; both are strings, so a swap would compile.
    java::call("setUserAttribute", {value, attribute});
}

} // namespace aror::QV
