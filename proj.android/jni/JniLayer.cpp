/*
 * Carries a call from the game to a static Java method and brings its answer back. invoke finds
 * the thread's environment and the method, then opens a local frame; callMethod converts the
 * arguments, makes the call and copies any text out. Whatever goes wrong ends as an empty
 * optional, with the exception cleared.
 */
#include "JniLayer.h"

#include "JniText.h"

namespace aror {
namespace {

// The union member filled in has to be the one that the method's signature announces, as JNI does
// not check it.
jvalue toJavaValue(JNIEnv& jni, const JavaArgument& argument)
{
    if (const auto* text = std::get_if<std::string>(&argument))
        return {.l = toJava(jni, *text)};
    if (const auto* number = std::get_if<int>(&argument))
        return {.i = *number};
    if (const auto* flag = std::get_if<bool>(&argument))
        return {.z = *flag};
    return {.l = nullptr};
}

} // namespace

std::optional<JavaResult> JniLayer::invoke(const JavaCall& call)
{
    // The game thread is one of Java's, so it never has to be attached.
    JNIEnv* jni = nullptr;
    if (machine.GetEnv(reinterpret_cast<void**>(&jni), JNI_VERSION_1_6) != JNI_OK)
        return std::nullopt;

    // One frame of the game can make hundreds of calls before Java gets to free their strings.
    const jmethodID method = jni->GetStaticMethodID(activity, call.method.c_str(), call.signature().c_str());
    // The extra place is for a returned string: two arguments reserve room for three references.
    if (!method || jni->PushLocalFrame(static_cast<jint>(call.arguments.size()) + 1) != JNI_OK) {
        jni->ExceptionClear();
        return std::nullopt;
    }
    auto result = callMethod(*jni, method, call);
    if (!result) {
        logError("the Java layer's {} threw an exception", call.method);
        // This prints the pending exception, so it has to come before the clearing.
        jni->ExceptionDescribe();
        jni->ExceptionClear();
    }
    // The result is already a C++ copy, so no reference needs to outlive the frame.
    jni->PopLocalFrame(nullptr);
    return result;
}

// Nothing when an exception is pending.
std::optional<JavaResult> JniLayer::callMethod(JNIEnv& jni, jmethodID method, const JavaCall& call) const
{
    std::vector<jvalue> values;
    for (const JavaArgument& argument : call.arguments) {
        values.push_back(toJavaValue(jni, argument));
        // Making a string can fail, and Java must not be called with an exception pending.
        if (jni.ExceptionCheck())
            return std::nullopt;
    }

    JavaResult result;
    jobject text = nullptr;
    if (call.returns == JavaCall::Returns::Void)
        jni.CallStaticVoidMethodA(activity, method, values.data());
    else if (call.returns == JavaCall::Returns::Boolean)
        result = jni.CallStaticBooleanMethodA(activity, method, values.data()) == JNI_TRUE;
    else
        text = jni.CallStaticObjectMethodA(activity, method, values.data());

    // After an exception the returned value means nothing, so this comes before it is read.
    if (jni.ExceptionCheck())
        return std::nullopt;
    if (text)
        return JavaResult(*fromJava(jni, static_cast<jstring>(text)));
    return result;
}

} // namespace aror
