#pragma once

#include "Prelude.h"

namespace aror {

// Keeps a trail of short event texts in the document database, on a sample of devices. The "analytics" document picks
// the sample, and the backend can switch recording on or off.
class Analytics {
public:
    static Analytics& getInstance();

    // Starts recording if this device is in the sample, and otherwise drops what it had recorded.
    void maybestart();
    // Whether `devices` has a key "*:" followed by an ending of the id.
    static bool findsuffix(const std::string& deviceId, const Value& devices);

    void trackEvent(std::string_view text);
    void clearEvents();

    bool getStartRecording() const { return recording; }
    void setStartRecording(bool on) { recording = on; }

private:
    bool recording = false;
};

} // namespace aror
