package com.quorvel.vavedazazaror;

/** An offscreen drawing surface, current on the calling thread. */
final class Surface {
    static {
        System.loadLibrary("surface");
    }

    /** Destroys the last surface, with everything that was uploaded to it. */
    static native boolean create(int width, int height);
    static native int[] pixels(int width, int height);
}
