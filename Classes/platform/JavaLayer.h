#pragma once

#include "Prelude.h"

namespace aror {

// A null String, a String, an int or a boolean.
using JavaArgument = std::variant<std::nullptr_t, std::string, int, bool>;
using JavaArguments = std::vector<JavaArgument>;
// Nothing (also for a null String), a boolean or a String.
using JavaResult = std::variant<std::monostate, bool, std::string>;

struct JavaCall {
    enum class Returns { Void, Boolean, String };

    std::string method;
    JavaArguments arguments;
    Returns returns = Returns::Void;

    // In the notation of JNI, such as "(Ljava/lang/String;Z)V".
    std::string signature() const;
};

// The static methods of the app's activity class: all that the game asks of the platform it runs on. On Android they
// are reached over JNI; the desktop has a stand-in. Calls the other way come in through Natives.h.
class JavaLayer {
public:
    virtual ~JavaLayer() = default;

    // Nothing when there is no such method.
    virtual std::optional<JavaResult> invoke(const JavaCall& call) = 0;
};

namespace java {

// Until a layer is installed every method is missing.
void install(Ref<JavaLayer> layer);

enum class IfMissing { Log, KeepQuiet };

// Answers whether the method exists.
bool call(std::string method, JavaArguments arguments = {}, IfMissing ifMissing = IfMissing::Log);
// False when the method is missing.
bool ask(std::string method, IfMissing ifMissing = IfMissing::Log);
// Nothing when the method is missing or answers null.
std::optional<std::string> fetch(std::string method, JavaArguments arguments = {});

} // namespace java
} // namespace aror
