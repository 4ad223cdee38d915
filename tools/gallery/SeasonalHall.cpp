/*
 * Shows the Christmas popups, most of them built on one tree model that the shared controller
 * holds. Decorating the tree and activating rewards change that model, so the bare tree and the
 * plain rewards come before the entries that alter them. The last two entries open the stores and
 * let a script tap through to the right page.
 */
#include "Gallery.h"
#include "buildings/BuildingMasterController.h"
#include "core/RecordIds.h"
#include "seasonal/ChristmasPopup.h"
#include "seasonal/ChristmasTreeModel.h"
#include "seasonal/ChristmasTreePopup.h"
#include "seasonal/ChristmasTreeRewardsPopup.h"
#include "store/NewStorePopup.h"
#include "store/Store.h"

namespace aror {
namespace {

using Popup = Ref<UIOverlay>;

Ref<ChristmasTreeModel> tree()
{
    return as<ChristmasTreeModel>(BuildingMasterController::sharedController().getModelForKey(RecordId::ChristmasTree));
}

Popup treePopup()
{
    return ChristmasTreePopup::create(tree());
}

Popup decoratedTree()
{
    // The decoration is marked as bought before the tree is told of it, and time is passed last,
    // so that the interval counts for the decorated tree.
    const auto tinsel = tree()->getDecorations().front();
    tinsel->setBought();
    tree()->boughtDecoration(tinsel, false);
    tree()->updateForInterval(70);
    return treePopup();
}

Popup activeRewards()
{
    for (const char* key : {"lights", "discount"})
        tree()->rewardForKey(key)->activate();
    return ChristmasTreeRewardsPopup::create(tree());
}

// "elixir-ready" opens the same popup as "bare-tree"; what differs is the tinsel left by
// decoratedTree and the five minutes its script spends away.
const Hall hall("seasonal", "christmas.json",
                {
                    {"intro", ChristmasPopup::create},
                    {"bare-tree", treePopup},
                    {"brewing", decoratedTree},
                    {"elixir-ready", treePopup, "away 5m\nscroll-to \"Angel Star\"\nwait 1s"},
                    {"rewards", [] { return ChristmasTreeRewardsPopup::create(tree()); },
                     "scroll-to \"A Visit from Santa\"\nwait 1s"},
                    {"active-rewards", activeRewards},
                    {"elf-pack", NewStorePopup::create, "tap picture:ui-store-catagory-button-treasure-icon-bw.png"},
                    {"older-elf-pack", Store::create, "tap \"Treasure\""},
                });

} // namespace
} // namespace aror
