#pragma once

#include "map/GameObjectModel.h"
#include "map/GameObjectView.h"

namespace aror {

class GameObjectViewLayer;
class Region;

// Holds the models and views of one kind of object in one region, each pair under one key, and finds the view that a
// tap is meant for.
class GameObjectController : public Object {
public:
    Dictionary<Ref<GameObjectModel>>& getModels() { return models; }
    const Dictionary<Ref<GameObjectModel>>& getModels() const { return models; }
    Dictionary<Ref<GameObjectView>>& getViews() { return views; }
    const Dictionary<Ref<GameObjectView>>& getViews() const { return views; }
    GameObjectViewLayer* getViewLayer() const { return viewLayer; }
    void setViewLayer(GameObjectViewLayer* layer) { viewLayer = layer; }
    Region* getRegion() const { return region; }
    void setRegion(Region* owner) { region = owner; }

    // Ticks every model.
    void update(float dt) override;

    // The first visible view there.
    virtual Ref<GameObjectView> viewForTouch(const Touch& touch) const;
    virtual Ref<GameObjectView> viewForLocation(Point world) const;
    // Selects the last visible view under a tap, and answers whether there was one. If that view wants to be centred,
    // `scrollTarget.x` becomes the scroll position that does so.
    virtual bool willReceiveTouch(const Touch& touch, Point& scrollTarget);

    // Deselects every view.
    void hideAllTrays();
    void worldWillStartScrolling() { hideAllTrays(); }
    void makeControllerActive();
    void makeControllerInactive();

protected:
    Dictionary<Ref<GameObjectModel>> models;
    Dictionary<Ref<GameObjectView>> views;
    GameObjectViewLayer* viewLayer = nullptr;
    Region* region = nullptr;
    Weak<GameObjectView> selectedView;
};

} // namespace aror
