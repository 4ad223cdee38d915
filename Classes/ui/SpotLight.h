#pragma once

#include "Prelude.h"

namespace aror {

// Darkens the screen around one node and lets only touches on that node through. While a popup or dialogue that does
// not hold the node is up, it stands aside.
class SpotLight : public Layer {
public:
    static SpotLight& sharedLight();
    void init();

    // Darkens the screen around the spot's last place, and filters nothing.
    void showSpot();
    void showSpotOnObject(const Ref<Node>& node, Point offset = {});
    void resetSpot();

    const Ref<Sprite>& getSpot() const { return spot; }
    Ref<Node> getSpotNode() const { return spotNode.lock(); }
    Point getNodeOffset() const { return nodeOffset; }
    bool getShouldMove() const { return shouldMove; }
    // Whether the spot follows its node; true again after every reset.
    void setShouldMove(bool moves) { shouldMove = moves; }

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;

private:
    Ref<Node> getLitNode() const;
    void placeSpot(const Node& node);

    Ref<Sprite> spot;
    Weak<Node> spotNode;
    Point nodeOffset;
    bool shouldMove = true;
};

} // namespace aror
