// What Android's view would provide: an OpenGL ES 2 surface, here one that needs no display.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <jni.h>

#include <vector>

namespace {

// Holds the one surface that both functions share. create has to run first, because pixels reads
// from whatever context is current.
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_quorvel_vavedazazaror_Surface_create(JNIEnv*, jclass, jint width, jint height)
{
    if (window) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
    }
    // SDL reads the GL attributes while it creates the window and the context, so they have to be
    // set before either exists.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    return context != nullptr;
}

JNIEXPORT jintArray JNICALL Java_com_quorvel_vavedazazaror_Surface_pixels(JNIEnv* jni, jclass, jint width, jint height)
{
    const jsize count = width * height;
    std::vector<jint> pixels(count);
    // OpenGL returns the rows from the bottom up, so the first width elements are the lowest row.
    // Each pixel fills one jint with four bytes in the order red, green, blue, alpha.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const jintArray array = jni->NewIntArray(count);
    jni->SetIntArrayRegion(array, 0, count, pixels.data());
    return array;
}

} // extern "C"
