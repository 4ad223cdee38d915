#pragma once

#include "Prelude.h"

namespace aror {

// The registry of named controls: which node carries an id such as "cid-hudbutton-store" at the moment. The tutorial
// enables and disables buttons through it. Controls that have left the scene are dropped once a second.
class ControlsManager : public Object {
public:
    static ControlsManager& defaultManager();
    void init();

    // The id becomes the node's user text.
    void registerControl(const Ref<Node>& node, std::string_view id);
    // For a list row's button: "cid-itemcell-stock" in row 2 becomes "cid-itemcell-stock-02".
    void registerControl(const Ref<Node>& node, std::string_view baseId, int row);
    void unregisterControl(const Ref<Node>& node);

    const Dictionary<Ref<Node>>& getRegisteredControls() const { return registeredControls; }
    // The control of that id that is on screen, also one that has left the scene and come back since it registered.
    Ref<Node> findControl(std::string_view id) const;

private:
    void purge();

    Dictionary<Ref<Node>> registeredControls;
};

} // namespace aror
