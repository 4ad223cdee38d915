/*
 * Draws one job row and, when Start is pressed, decides whether the job may begin. setupView
 * stores the job that startJob reads, so it must run before a press. startJob gets a text from
 * refusalOf, where empty means no objection, and hands it to Jobs::startUnless; a true result runs
 * the cell's target.
 */
#include "panels/characters/OwnerJobCell.h"

#include "buildings/BuildingModel.h"
#include "characters/CharacterModel.h"
#include "panels/PanelParts.h"
#include "panels/characters/Jobs.h"
#include "panels/characters/RewardStrip.h"

namespace aror {

namespace {

// The action's type picks the wording. A building or partner that can't be found falls through to
// the general busy text.
std::string describeOccupation(const CharacterModel& character, const ListAction& action)
{
    const std::string& name = character.getCharacterName();
    if (action.getType() == ListActionType::Individual)
        return Jobs::busyText(character);
    if (const auto building = findBuilding(action.getTargetKey());
        building && action.getType() == ListActionType::GoToBuilding)
        return fmt::format("{} is busy visiting {}", name, building->getBuildingName());
    if (const auto partner = Jobs::partnerOf(action); partner && action.getType() == ListActionType::TalkToCharacter)
        return fmt::format("{} is busy talking with {}", name, partner->getCharacterName());
    return Jobs::TargetIsBusy;
}

// Only visits and talks can be refused here, and a talk is fine when the partner has no action of
// their own.
std::string refusalOf(const ListAction& job)
{
    if (job.getType() == ListActionType::GoToBuilding)
        return Jobs::destinationRefusal(job);
    if (job.getType() != ListActionType::TalkToCharacter)
        return {};
    const auto partner = Jobs::partnerOf(job);
    if (!partner)
        return Jobs::NoSuchCharacter;
    return partner->getAction() ? describeOccupation(*partner, *partner->getAction()) : "";
}

} // namespace

void OwnerJobCell::setupView(const Ref<ListAction>& action)
{
    reset();
    job = action;
    const auto description = contentLayer->add(bodyTitleText(job->getDescription()), {15, 78}, Anchor::TopLeft);
    description->setBox({250, 48});

    // The strip goes in empty and grows to the right from x 15 as gains are added.
    const auto rewards = contentLayer->add(RewardStrip::create(), {15, 19}, Anchor::Left);
    rewards->appendGain(job->getRewardInCoins(), Sprite::create(Picture::Coin));
    rewards->appendGain(job->getRewardInXP(), Sprite::create("ui-missions-xp-icon.png"));
    addDuration(*contentLayer, job->getDuration(), {RowSize.width - 48, 67}, {7, 0});

    const auto start = weakCall(this, &OwnerJobCell::startJob);
    menu->add(captionedButton("Start", start, "ui-sell-button-1.png", "ui-stock-button-p-1.png"), ButtonPlace);
}

// The refusal is worked out at the press, not when the row is drawn, because the partner may have
// become busy in between.
void OwnerJobCell::startJob()
{
    if (Jobs::startUnless(refusalOf(*job), job))
        callTarget();
}

} // namespace aror
