#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

// Between the game's UTF-8 and Java's strings. These go by way of UTF-16, because what JNI calls UTF-8 spells the
// characters beyond the first 65,536 differently, and aborts on bytes that it does not expect.
namespace aror {

// Nothing for a null string.
std::optional<std::string> fromJava(JNIEnv& jni, jstring text);
// A new local reference.
jstring toJava(JNIEnv& jni, std::string_view text);

} // namespace aror
