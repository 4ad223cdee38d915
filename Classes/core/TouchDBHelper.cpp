/*
 * Passes requests to the Java layer and parses the JSON that comes back. Configuration documents
 * stay in a cache until a replication completes; that moves to the game thread, empties the cache
 * and posts an event, which also sets the replicated flag. The saved game bypasses the cache and
 * is fetched at each call.
 */
#include "core/TouchDBHelper.h"

#include "core/Events.h"
#include "core/JsonHelper.h"
#include "platform/BackendServer.h"
#include "platform/JavaLayer.h"

namespace aror {
namespace {

Value parseDocument(std::string_view name, const std::optional<std::string>& json)
{
    // Missing or empty text gives null quietly; only text that fails to parse earns a warning.
    if (!json || json->empty())
        return {};
    std::string error;
    const std::optional<Value> document = JsonHelper::parse(*json, &error);
    if (!document) {
        logWarning("The document \"{}\" can't be read: {}", name, error);
        return {};
    }
    if (isLogged(LogLevel::Debug))
        logDebug("{}:{}", name, JsonHelper::printTree(*json));
    return *document;
}

} // namespace

TouchDBHelper& TouchDBHelper::sharedHelper()
{
    return singleton<TouchDBHelper>();
}

void TouchDBHelper::onReplicateComplete()
{
    logDebug("-------- SYNCED STATE");
    // The cache has no lock, so it is cleared on the game thread and not on the caller's.
    runOnGameThread([] { sharedHelper().notifySync(); });
}

void TouchDBHelper::onReplicateFailed(std::optional<std::string> reason)
{
    logDebug("-------- FAILED TO SYNC STATE");
    postValue(Event::TouchDBSyncFailed, std::move(reason).value_or("-unknown-sync-failure-"));
}

void TouchDBHelper::initialize()
{
    java::call("initializeTouchDB");
    observe(Event::TouchDBDidFinishSyncing, &TouchDBHelper::finishedSyncing);
}

void TouchDBHelper::replicate()
{
    java::call("Sreplicate");
}

void TouchDBHelper::notifySync()
{
    // Cleared before the event goes out, so that observers who read a document in response get the
    // new one.
    documents.clear();
    post(Event::TouchDBDidFinishSyncing);
}

Value TouchDBHelper::getDictionaryForKey(std::string_view id)
{
    if (const Value* known = documents.find(id))
        return *known;
    Value document = parseDocument(id, java::fetch("getDocumentFromID", {std::string(id)}));
    // A null result is kept as well, so a missing document isn't asked for again until the next
    // replication.
    documents.set(std::string(id), document);
    return document;
}

Value TouchDBHelper::getState()
{
    return parseDocument("saved game", java::fetch("getState", {nullptr}));
}

void TouchDBHelper::saveState(const Value& state)
{
    const std::string json = JsonHelper::write(state);
    // The backend is offered the save only if the Java call succeeds, and gets the same text.
    if (java::call("saveState", {json}))
        BackendServer::sharedBackend().sendState(json);
}

void TouchDBHelper::printState()
{
    java::call("printState");
}

void TouchDBHelper::track(const std::string& event)
{
    java::call("trackEvent", {event});
}

void TouchDBHelper::clearEvents()
{
    java::call("clearEvents");
}

} // namespace aror
