#pragma once

#include "platform/JavaLayer.h"

#include <jni.h>

namespace aror {

// The real Java layer: the static methods of the activity class, looked up by name and signature at every call. No
// call leaves an exception pending or a local reference behind. A method that throws counts as missing.
class JniLayer : public JavaLayer {
public:
    // `activity` is a global reference, kept for the life of the process.
    JniLayer(JavaVM& machine, jclass activity) : machine(machine), activity(activity) {}

    std::optional<JavaResult> invoke(const JavaCall& call) override;

private:
    std::optional<JavaResult> callMethod(JNIEnv& jni, jmethodID method, const JavaCall& call) const;

    JavaVM& machine;
    jclass activity;
};

} // namespace aror
