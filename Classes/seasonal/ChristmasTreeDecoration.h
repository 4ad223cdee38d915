#pragma once

#include "Prelude.h"

namespace aror {

class ChristmasTreeModel;

// An ornament for the tree, bought with candy canes. Each makes the tree produce more elixir, and hold more.
class ChristmasTreeDecoration {
public:
    ChristmasTreeDecoration(const Value& record, const Ref<ChristmasTreeModel>& tree) : entry(record), parentTree(tree)
    {
    }
    void load(const Value& saved) { bought = saved["bought"].toBool(); }

    Ref<ChristmasTreeModel> getParentTree() const { return parentTree.lock(); }
    const std::string& getKey() const { return entry["uuid"].text(); }
    const std::string& getTitle() const { return entry["title"].text(); }
    const std::string& getDescription() const { return entry["description"].text(); }
    // As large as the tree, to be laid over it.
    const std::string& getLayerImage() const { return entry["image"].text(); }
    const std::string& getThumbnailImage() const { return entry["thumbnail"].text(); }
    int getPrice() const { return entry["price"].toInt(); }
    // A minute.
    int getElixirIncrement() const { return entry["elixir_increment"].toInt(); }
    int getCapIncrement() const { return entry["elixir_cap"].toInt(); }

    bool getBought() const { return bought; }
    void setBought() { bought = true; }

private:
    Value entry;
    Weak<ChristmasTreeModel> parentTree;
    bool bought = false;
};

} // namespace aror
