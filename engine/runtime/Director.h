#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <vector>

namespace engine {

class DrawList;
class Object;
class Scene;

// Owns the stack of scenes and the screen's geometry, and moves the game on frame by frame.
class Director {
public:
    // The drawing surface, in pixels. It may change at any time: the design size stays, and is fitted into it.
    void setFrameSize(Size pixels) { frameSize = pixels; }
    Size getFrameSize() const { return frameSize; }
    // Keeps `height` points of height; the width follows from the frame's shape, rounded up.
    void setDesignHeight(float height);
    Size getDesignSize() const { return designSize; }
    // How many pixels of an asset make one point.
    void setContentScale(float scale) { contentScale = scale; }
    float getContentScale() const { return contentScale; }
    void setFrameInterval(double seconds) { frameInterval = seconds; }
    double getFrameInterval() const { return frameInterval; }

    // The part of the surface that the scene covers, in pixels from the bottom left.
    Rect getViewport() const;
    // From a pixel, counted from the top left, to the point shown there.
    Point pointAtPixel(Point pixel) const;

    // Scenes change at the start of the next frame. A covered scene leaves, and enters again when uncovered.
    void runWithScene(Ref<Scene> scene) { pushScene(std::move(scene)); }
    void pushScene(Ref<Scene> scene);
    void popScene();
    // Takes it off the stack, wherever it lies.
    void removeScene(const Scene& scene)
    {
        std::erase_if(scenes, [&](const Ref<Scene>& stacked) { return stacked.get() == &scene; });
    }
    void replaceScene(Ref<Scene> scene);
    const Ref<Scene>& getRunningScene() const { return runningScene; }

    // While paused no time passes. The first frame after a resume takes none either.
    void pause();
    void resume();
    bool isPaused() const { return paused; }

    // One frame of `dt` seconds: a pending change of scene, then actions and timers.
    void step(double dt);
    // Walks the running scene into a list for the renderer, which is valid until the next call.
    const DrawList& draw();
    // Tells the running scene's nodes of the back key.
    void pressBackKey();

    // Keeps an object that has just lost its owner alive until the frame ends.
    void keepUntilFrameEnds(Ref<Object> object) { leaving.push_back(std::move(object)); }

private:
    void showTopScene();
    void releaseLeavers();

    Size frameSize{1280, 720};
    Size designSize{573, 322};
    float contentScale = 1;
    double frameInterval = 1.0 / 60;
    std::vector<Ref<Scene>> scenes;
    Ref<Scene> runningScene;
    std::vector<Ref<Object>> leaving;
    Ref<DrawList> drawList;
    bool paused = false;
    bool justResumed = false;
};

Director& director();

// The window, in points.
Size screenSize();
float screenWidth();
float screenHeight();
Point screenCentre();

} // namespace engine
