/*
 * Moves the game on frame by frame and converts between pixels and points. The stack operations
 * change only `scenes`; step() then brings `runningScene` in line with the top of the stack, ticks
 * the scheduler and last lets go of what `leaving` has kept. draw() and pressBackKey() work on
 * `runningScene`, so a pushed scene takes part only after a step has entered it.
 */
#include "engine/runtime/Director.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Layer.h"

#include <utility>

namespace engine {

void Director::setDesignHeight(float height)
{
    // 1280 by 720 pixels at height 322 gives 572.4, so 573. The small deduction keeps a rounding
    // error from adding a point to a whole width.
    designSize = {std::ceil(frameSize.width * height / frameSize.height - 0.001f), height};
}

Rect Director::getViewport() const
{
    // The width was rounded up, so a frame of the original shape is up to a point too narrow: it is filled anyway.
    const float byHeight = frameSize.height / designSize.height;
    const float byWidth = frameSize.width / designSize.width;
    if (std::abs(frameSize.width / byHeight - designSize.width) < 2)
        return {{}, frameSize};
    // The smaller scale keeps the whole design visible, with equal margins: 573 by 322 in 1000 by
    // 1000 pixels covers 1000 by 562, 219 from the bottom.
    const Size fitted = designSize * std::min(byHeight, byWidth);
    const Point margin = frameSize.centre() - fitted.centre();
    return {{std::round(margin.x), std::round(margin.y)}, {std::round(fitted.width), std::round(fitted.height)}};
}

Point Director::pointAtPixel(Point pixel) const
{
    // Pixels count down from the top and the viewport up from the bottom, so y is flipped before
    // the origin is taken off.
    const Rect viewport = getViewport();
    const Point inside = Point{pixel.x, frameSize.height - pixel.y} - viewport.origin;
    return designSize.at({inside.x / viewport.size.width, inside.y / viewport.size.height});
}

void Director::pushScene(Ref<Scene> scene)
{
    scenes.push_back(std::move(scene));
}

void Director::popScene()
{
    if (!scenes.empty())
        scenes.pop_back();
}

void Director::replaceScene(Ref<Scene> scene)
{
    popScene();
    pushScene(std::move(scene));
}

void Director::pause()
{
    paused = true;
}

void Director::resume()
{
    // A resume without a pause costs no frame, and a second one before the next step keeps the
    // flag.
    justResumed = justResumed || paused;
    paused = false;
}

void Director::step(double dt)
{
    // A pause also holds back scene changes and the release of leavers.
    if (paused)
        return;
    showTopScene();
    scheduler().tick(std::exchange(justResumed, false) ? 0 : std::max(dt, 0.0));
    releaseLeavers();
}

const DrawList& Director::draw()
{
    if (!drawList)
        drawList = std::make_shared<DrawList>();
    drawList->reset(designSize);
    if (runningScene)
        runningScene->visit(*drawList, {});
    return *drawList;
}

void Director::pressBackKey()
{
    if (runningScene)
        runningScene->forEachInTree([](Node& node) {
            if (node.isRunning())
                node.onBackKey();
        });
}

void Director::showTopScene()
{
    const Ref<Scene> next = scenes.empty() ? nullptr : scenes.back();
    if (next == runningScene)
        return;
    // The new scene is already the running one when the former leaves; `former` keeps the old one
    // alive meanwhile.
    if (const auto former = std::exchange(runningScene, next)) {
        former->leave();
        // A scene that is merely covered is still on the stack and must be able to enter again, so
        // it isn't cleaned up.
        if (std::ranges::count(scenes, former) == 0)
            former->cleanUp();
    }
    if (next)
        next->enter();
}

void Director::releaseLeavers()
{
    // A destructor may remove further nodes.
    while (!leaving.empty())
        std::exchange(leaving, {}).clear();
}

Director& director()
{
    return singleton<Director>();
}

Size screenSize()
{
    return director().getDesignSize();
}

float screenWidth()
{
    return screenSize().width;
}

float screenHeight()
{
    return screenSize().height;
}

Point screenCentre()
{
    return screenSize().centre();
}

} // namespace engine
