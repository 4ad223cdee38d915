#pragma once

#include "seasonal/TreePanel.h"

namespace aror {

class ChristmasTreeDecoration;

// The Christmas tree's own popup: the way to its rewards, its decorations for sale, and the elixir it is brewing.
class ChristmasTreePopup : public TreePanel {
public:
    static Ref<ChristmasTreePopup> create(const Ref<ChristmasTreeModel>& tree)
    {
        return make<ChristmasTreePopup>(tree);
    }
    void init(const Ref<ChristmasTreeModel>& tree);

    void update(float dt) override;

    void buyDecoration(const Ref<ChristmasTreeDecoration>& decoration);
    void collectElixir();
    void showInstantCollect();
    void instantCollectElixir();

private:
    void addSections();
    void addElixirPanel();
    void addProgressBar(Node& panel);
    void addButtons(Node& panel);
    void showElixirCount(std::string_view text);
    int getSecondsLeft() const;
    void payOut(int elixir);

    Ref<Node> progressLayer;
    Ref<Label> timerLabel;
    Ref<Sprite> progressFill;
    Ref<Sprite> progressChamber;
    Ref<HUDButton> nowButton;
    Ref<HUDButton> collectButton;
    Ref<Label> elixirLabel;
    Ref<Sprite> elixirIcon;
};

} // namespace aror
