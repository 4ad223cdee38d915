// The native methods through which the Java layer's services answer the game.

#include "JniText.h"
#include "platform/Natives.h"

using namespace aror;

extern "C" {

// Java finds these functions by their exported names, made of the package, the class and the
// method. A name changed on one side only fails with an UnsatisfiedLinkError when Java calls it.
JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_onTouchDBReplicateComplete(JNIEnv*, jclass)
{
    natives::onTouchDBReplicateComplete();
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_onTouchDBReplicateFailed(JNIEnv* jni, jclass,
                                                                                             jstring reason)
{
    // The optional is passed on as it is, so a null reason stays distinct from an empty one.
    natives::onTouchDBReplicateFailed(fromJava(*jni, reason));
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_productpurchasesuccess(JNIEnv* jni, jclass,
                                                                                           jstring productId)
{
    // The test is for a null string, not for an empty one: null drops the report, while an empty
    // product ID is still passed on.
    if (const auto text = fromJava(*jni, productId))
        natives::productpurchasesuccess(*text);
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_productpurchasefail(JNIEnv* jni, jclass,
                                                                                        jstring productId)
{
    // As with a success, a failure without a product ID is dropped, since there is no purchase to
    // tie it to.
    if (const auto text = fromJava(*jni, productId))
        natives::productpurchasefail(*text);
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_purchaseverified(JNIEnv*, jclass, jint coins,
                                                                                     jint gems, jint elixirs)
{
    // All three amounts are plain integers, so the compiler would not notice if two changed
    // places. The order has to match the Java declaration.
    natives::purchaseverified(coins, gems, elixirs);
}

// The same report again, declared by another Java class. The class is part of the exported name,
// so each class needs a function of its own.
JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_iap_Security_purchaseverified(JNIEnv*, jclass, jint coins,
                                                                                    jint gems, jint elixirs)
{
    natives::purchaseverified(coins, gems, elixirs);
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_onRecieveLocalNotification(JNIEnv* jni, jclass,
                                                                                               jstring objectKey,
                                                                                               jstring kind)
{
    // Null strings become empty ones here, so the notification is reported even when Java has
    // neither text. The spelling of the method is part of the name that Java looks up.
    natives::onRecieveLocalNotification(fromJava(*jni, objectKey).value_or(""), fromJava(*jni, kind).value_or(""));
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_setNativeGCMID(JNIEnv* jni, jclass, jstring pushId)
{
    // A null ID makes no call at all, so it cannot replace one that was set before.
    if (const auto text = fromJava(*jni, pushId))
        natives::setNativeGCMID(*text);
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeFbDidLogin(JNIEnv*, jclass)
{
    natives::nativeFbDidLogin();
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeFbDidFailLogin(JNIEnv*, jclass)
{
    natives::nativeFbDidFailLogin();
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeFbDidLogout(JNIEnv*, jclass)
{
    natives::nativeFbDidLogout();
}

// This platform makes no use of these reports, whatever arguments come with them.
JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeFbDidGetFriendsList(JNIEnv*, jclass) {}
// The body is empty, but the function must exist, or the Java call would throw. Java looks first
// for the name without argument types, so it is found whatever parameters the method declares.
JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeFbDidGetPlayingFriends(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeFbDidGetUserInfo(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeFbDidGetPublishPermissions(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeFbFetchedProfilePhoto(JNIEnv*, jclass) {}

} // extern "C"
