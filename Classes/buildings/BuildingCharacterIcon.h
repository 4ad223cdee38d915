#pragma once

#include "buildings/BuildingAlertIcon.h"

namespace aror {

class ListAction;

// Shows who is busy with a timed action and for how long, and finishes the action for gems.
class BuildingCharacterIcon : public BuildingAlertIcon {
public:
    static Ref<BuildingCharacterIcon> create() { return make<BuildingCharacterIcon>(); }
    // The face of a named character, in a round window.
    static Ref<Node> portraitOf(const std::string& characterKey);
    void init();

    // The picture keeps its scale. Without one the disc stays empty.
    void setIcon(const Ref<Node>& node, bool animate) override;
    const Ref<ListAction>& getAction() const { return action; }
    void setAction(const Ref<ListAction>& next);
    bool getClipThumbnail() const { return clipThumbnail; }
    void setClipThumbnail(bool clips) { clipThumbnail = clips; }

    void instantFinish();
    void update(float) override { updateRemainingTime(); }
    std::optional<Rect> getClipRect() const override;

protected:
    void restoreLook() override;

private:
    void updateRemainingTime();

    Ref<ListAction> action;
    Ref<Label> timeLabel;
    bool clipThumbnail = false;
};

} // namespace aror
