// The native methods through which the activity runs the game: folders, surface, frames, input and lifecycle.

#include "Activity.h"
#include "JniLayer.h"
#include "JniText.h"

using namespace aror;

extern "C" {

// Only here is the app's class loader sure to be at hand.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    // JNI hands environments out per thread, so this one is fetched from the machine and is not
    // kept for later calls.
    JNIEnv* jni = nullptr;
    // Any answer but a version makes the library fail to load, so Java learns of a missing
    // environment or class at once and not at the first call.
    if (machine->GetEnv(reinterpret_cast<void**>(&jni), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    const jclass activity = jni->FindClass("com/quorvel/vavedazazaror/VavedazazAror");
    if (!activity)
        return JNI_ERR;
    // FindClass gives a local reference that dies when this function returns. The layer uses the
    // class at every later call, so it gets a global one.
    java::install(std::make_shared<JniLayer>(*machine, static_cast<jclass>(jni->NewGlobalRef(activity))));
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeSetFolders(JNIEnv* jni, jclass,
                                                                                     jstring assetFolder,
                                                                                     jstring settingsFolder)
{
    // A null string turns into an empty path here, so setFolders runs in either case.
    Activity::current().setFolders(fromJava(*jni, assetFolder).value_or(""),
                                   fromJava(*jni, settingsFolder).value_or(""));
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeSurfaceCreated(JNIEnv*, jclass, jint width,
                                                                                         jint height)
{
    // Neither side goes below one pixel: 0 by 720 arrives as 1 by 720.
    Activity::current().surfaceCreated({std::max(width, 1), std::max(height, 1)});
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeSurfaceChanged(JNIEnv*, jclass, jint width,
                                                                                         jint height)
{
    // Only the frame size changes. The renderer and what it has uploaded stay, which is the
    // difference from nativeSurfaceCreated.
    director().setFrameSize({std::max(width, 1), std::max(height, 1)});
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeStep(JNIEnv*, jclass, jdouble seconds)
{
    // The time is limited further in: 2.0 seconds count as 0.25, and a negative time counts as 0.
    Activity::current().step(seconds);
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeDraw(JNIEnv*, jclass)
{
    // Drawing asks only that the game has started, so a frame can still be drawn in the
    // background, where nativeStep does nothing.
    Activity::current().draw();
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeTouchBegan(JNIEnv*, jclass, jfloat x,
                                                                                     jfloat y)
{
    // Touches come in pixels and are turned into the director's own points before the dispatcher
    // sees them.
    if (Activity::current().isInFront())
        touchDispatcher().began(director().pointAtPixel({x, y}));
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeTouchMoved(JNIEnv*, jclass, jfloat x,
                                                                                     jfloat y)
{
    if (Activity::current().isInFront())
        touchDispatcher().moved(director().pointAtPixel({x, y}));
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeTouchEnded(JNIEnv*, jclass, jfloat x,
                                                                                     jfloat y)
{
    if (Activity::current().isInFront())
        touchDispatcher().ended(director().pointAtPixel({x, y}));
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeTouchCancelled(JNIEnv*, jclass)
{
    // Unlike the other touches, this one is not held back by isInFront, so a cancel that comes
    // after the pause still reaches the dispatcher.
    touchDispatcher().cancelled();
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeBackKey(JNIEnv*, jclass)
{
    // isInFront looks at the started flag first, so a key before the first surface does not reach
    // the application object.
    if (Activity::current().isInFront())
        director().pressBackKey();
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativePause(JNIEnv*, jclass)
{
    Activity::current().pause();
}

JNIEXPORT void JNICALL Java_com_quorvel_vavedazazaror_VavedazazAror_nativeResume(JNIEnv*, jclass)
{
    Activity::current().resume();
}

} // extern "C"
