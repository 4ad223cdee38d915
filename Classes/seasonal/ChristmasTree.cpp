/*
 * Connects the tree in the scene with its popups, its decorations and its elixir icon. A tap opens
 * the tree's popup, while the reveal runs a dialogue first and then the popup that explains the
 * event. Decorations are laid over the tree's sprite as pictures. The elixir that waits is shown
 * as a single reward icon, and collecting it restarts the model's timer.
 */
#include "seasonal/ChristmasTree.h"

#include "missions/Reward.h"
#include "seasonal/ChristmasPopup.h"
#include "seasonal/ChristmasTreeModel.h"
#include "seasonal/ChristmasTreePopup.h"
#include "ui/CharacterDialogOverlay.h"
#include "ui/HUD.h"
#include "ui/RewardIcon.h"

namespace aror {

namespace {

// Empty for a decoration that does not glow.
std::string_view glowOf(std::string_view title)
{
    // The match is by exact title, so a decoration that is renamed loses its glow without any
    // error.
    if (title == "Glass Baubles")
        return "ui-christmas-tree-decoration-bauble-glow.png";
    if (title == "Crystal Snowflakes")
        return "ui-christmas-tree-decoration-snow-flakes-glow.png";
    if (title == "Angel Star")
        return "ui-christmas-tree-star-glow.png";
    return {};
}

} // namespace

bool ChristmasTree::selected()
{
    HUD::commonHUD().overlayNeedsDisplay(ChristmasTreePopup::create(as<ChristmasTreeModel>(getModel())));
    return true;
}

void ChristmasTree::showRevealDialog()
{
    const Value lines = getBuildingModel()->getRevealDialog();
    // Without lines there is neither a dialogue nor the popup that would follow it.
    if (!lines)
        return;
    const auto dialog = CharacterDialogOverlay::create(lines);
    dialog->setPlaySound(false);
    // The popup is tied to the end of the dialogue, so the two do not cover each other.
    dialog->setOnEnd(weakCall(this, &ChristmasTree::showChristmasPopup));
    HUD::commonHUD().showDialog(dialog);
}

void ChristmasTree::showChristmasPopup()
{
    HUD::commonHUD().overlayNeedsDisplay(ChristmasPopup::create());
}

void ChristmasTree::addDecoration(const ChristmasTreeDecoration& decoration, bool animate)
{
    const auto layOver = [this](std::string_view picture) {
        // Each picture starts at the sprite's bottom left corner, so it must itself contain the
        // offset that puts the decoration in its place on the tree.
        return sprite->add(Sprite::create(picture), Point{}, Anchor::BottomLeft);
    };
    // The glow fades out and in over two seconds without end. It starts before the check of
    // `animate`, so decorations that are added quietly glow too.
    if (const std::string_view glow = glowOf(decoration.getTitle()); !glow.empty())
        layOver(glow)->runAction(act::forever(act::sequence({act::fadeTo(1, 0), act::fadeTo(1, 255)})));
    const auto layer = layOver(decoration.getLayerImage());
    if (!animate)
        return;
    // Six blinks of one second each; every one ends at 255, so the decoration is left fully
    // opaque.
    layer->runAction(act::repeat(act::sequence({act::fadeTo(0.5, 50), act::fadeTo(0.5, 255)}), 6));
    audio().playEffect("tree-decoration.caf");
    showParticleEffect();
}

void ChristmasTree::showElixirIcon(int amount)
{
    // An icon that already waits gets the new amount in place of its old one: 5 followed by 8
    // shows 8, not 13. This also keeps a second elixir icon from being queued.
    if (const auto waiting = findRewardIcon(kRewardIconType::Elixir))
        waiting->getReward()->setPotions(amount);
    else
        queueChristmasReward(kRewardIconType::Elixir, amount, weakCall(this, &ChristmasTree::elixirsCollected));
}

bool ChristmasTree::hasElixirIcon() const
{
    return findRewardIcon(kRewardIconType::Elixir) != nullptr;
}

void ChristmasTree::removeElixirIcon()
{
    removeReward(findRewardIcon(kRewardIconType::Elixir));
}

void ChristmasTree::elixirsCollected()
{
    // Runs as the icon's callback, so the timer starts over on collection and not when the icon
    // appears.
    as<ChristmasTreeModel>(getModel())->resetTimer();
}

} // namespace aror
