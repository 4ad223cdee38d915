#pragma once

#include "Prelude.h"

namespace aror {

// The bridge to the Java layer's document database, which holds the configuration documents and the saved game.
class TouchDBHelper : public Object {
public:
    static TouchDBHelper& sharedHelper();

    // The Java layer's answers. The first may come from any thread.
    static void onReplicateComplete();
    static void onReplicateFailed(std::optional<std::string> reason);

    // Opens the database and starts the first replication.
    void initialize();
    void replicate();
    bool getHasReplicated() const { return hasReplicated; }
    void setHasReplicated(bool replicated) { hasReplicated = replicated; }

    // The document with that id; null when there is none that parses. It is read once for each replication.
    Value getDictionaryForKey(std::string_view id);
    // The saved game; null when there is none that parses.
    Value getState();
    // Stores the saved game, and offers it to the backend.
    void saveState(const Value& state);
    void printState();

    // The local store of analytics events.
    void track(const std::string& event);
    void clearEvents();

private:
    void notifySync();
    void finishedSyncing() { hasReplicated = true; }

    Dictionary<Value> documents;
    bool hasReplicated = false;
};

} // namespace aror
