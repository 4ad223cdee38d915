/*
 * Builds an alert with the reward of one completed objective, a character beside it and a Collect
 * button. The heading is placed first, because the strip of rewards hangs 18 points below its
 * lower edge. Pressing Collect passes the objective to ObjectivesManager and then hides the popup.
 */
#include "panels/characters/ObjectiveRewardPopup.h"

#include "characters/CharacterFactory.h"
#include "map/AnimationNode.h"
#include "missions/Objective.h"
#include "missions/ObjectivesManager.h"
#include "panels/PanelParts.h"
#include "panels/characters/RewardStrip.h"
#include "ui/ControlsManager.h"

namespace aror {

Ref<ObjectiveRewardPopup> ObjectiveRewardPopup::create(const Ref<Objective>& objective)
{
    return make<ObjectiveRewardPopup>(objective);
}

bool ObjectiveRewardPopup::init(const Ref<Objective>& completed)
{
    // Checked before anything is built, since the title, the rewards and the dancer all read the
    // objective.
    if (!completed)
        return false;
    UIOverlay::init(OverlaySize::Alert);
    objective = completed;
    setTitleMessage(objective->getTitle());
    const auto heading =
        container->add(bodyText("Reward", 25, Color::White), screenCentre() + Point{0, 40}, Anchor::Top);
    addRewards(heading->bottom() - Point{0, 18});
    addDancer();

    const auto collect = textButton("Collect", weakCall(this, &ObjectiveRewardPopup::collectReward));
    menu->add(collect, screenCentre() - Point{0, 50});
    ControlsManager::defaultManager().registerControl(crossButton, "cid-rewardpopup-close");
    ControlsManager::defaultManager().registerControl(collect, "cid-rewardpopup-cool");
    return true;
}

void ObjectiveRewardPopup::addRewards(Point top)
{
    const auto strip = container->add(RewardStrip::create(), top, Anchor::Top);
    const auto addReward = [&](int amount, const Ref<Node>& icon) {
        // A reward of zero takes no room in the strip, neither for its icon nor for its number.
        if (amount == 0)
            return;
        strip->append(icon);
        strip->append(bodyTitleText(std::to_string(amount)), -4);
    };
    addReward(objective->getRewardInXP(), RewardStrip::xpShield());
    addReward(objective->getRewardInCoins(), Sprite::create(Picture::Coin));
    addReward(objective->getRewardInGems(), Sprite::create(Picture::Gem));
}

// The dancer stands outside the container, and so is there at once.
void ObjectiveRewardPopup::addDancer()
{
    const std::string& key = objective->getData()["rewardCharacter"].text();
    const auto dancer = CharacterFactory::defaultFactory().getAnimNodeForCharacter(key, FigureScale);
    // There may be no figure for the key, and then the popup goes without a dancer.
    if (!add(dancer, {130, -10}))
        return;
    // The negative x scale mirrors the figure, while both directions enlarge it 2.4 times.
    dancer->setScale(-2.4f, 2.4f);
    CharacterFactory::setMoodForAnimNode("laughing", dancer);
    dancer->playAnimation("breathing");
    dancer->playAnimation("dancing-2", false);
}

void ObjectiveRewardPopup::collectReward()
{
    ObjectivesManager::sharedManager().collectObjective(objective);
    hide();
}

} // namespace aror
