/*
 * Shows two candidates whose counts rise while the election runs, and offers to finish it for gems
 * or to collect its reward. Two schedules drive it: checkMissionState() swaps the buttons, and
 * stepVotes() recounts every half second. Each count is worked out afresh from the mission's
 * stages and elapsed time, so nothing adds up here and a late step does no harm. The stage is
 * chosen once, in setupView().
 */
#include "panels/characters/ElectionsPopup.h"

#include "characters/CharacterFactory.h"
#include "core/RecordIds.h"
#include "core/Wallet.h"
#include "map/AnimationNode.h"
#include "missions/ElectionsMission.h"
#include "panels/PanelParts.h"
#include "platform/QVAnalytics.h"
#include "ui/Prompts.h"

namespace aror {

Ref<ElectionsPopup> ElectionsPopup::create(const Ref<ElectionsMission>& goal)
{
    return make<ElectionsPopup>(goal);
}

bool ElectionsPopup::init(const Ref<ElectionsMission>& goal)
{
    if (!goal)
        return false;
    UIOverlay::init(OverlaySize::Alert);
    election = goal;
    setTitleMessage("Pellowick Elections");
    container->add(Sprite::create("ui-vs.png"), screenCentre() + Point{0, 5});
    addButtons();
    setupView();
    return true;
}

void ElectionsPopup::addButtons()
{
    // Both buttons stand in the same place, and checkMissionState() decides which of them shows.
    const Point place = screenCentre() - Point{0, 74};
    collectButton = menu->add(
        captionedButton("Collect", weakCall(this, &ElectionsPopup::collectReward), "ui-sell-button.png"), place);
    finishButton = menu->add(alertButton("Finish", weakCall(this, &ElectionsPopup::confirmationPopUp)), place);
    // Run once by hand, so that the buttons are right before the first scheduled call.
    checkMissionState();
    schedule(&ElectionsPopup::checkMissionState);
}

void ElectionsPopup::setupView()
{
    // Never below 0, as std::clamp needs an upper bound no lower than its lower one. With 4
    // stages, a ticker count of 0 gives stage 0, and a count of 6 gives stage 3.
    const int lastStage = std::max(0, election->getTickerArray().size() - 1);
    stage = std::clamp(election->getCurrentTickerCount() - 1, 0, lastStage);
    setupCharacter(true);
    setupCharacter(false);
    // Needs the labels that setupCharacter() has just made.
    stepVotes();
    schedule(&ElectionsPopup::stepVotes, 0.5);
}

void ElectionsPopup::setupCharacter(bool isLeft)
{
    const auto figure = CharacterFactory::defaultFactory().getAnimNodeForCharacter(
        isLeft ? RecordId::Protagonist : RecordId::Rival, FigureScale, !isLeft);
    if (figure)
        figure->playAnimation("breathing");
    const Point top = screenCentre() + Point{isLeft ? -90 : 90, 50};
    addPortraitDial(*container, top, figure, {isLeft ? 8 : 16, -40})
        ->setColor(isLeft ? Color{170, 0, 0} : Color{0, 0, 170});

    Candidate& candidate = isLeft ? leftCandidate : rightCandidate;
    candidate.label = container->add(bodyText("", 18, Color::White), top - Point{0, 100});
    candidate.label->setTag(isLeft ? 1 : 2);
}

void ElectionsPopup::checkMissionState()
{
    finishButton->setVisible(election->isPending());
    collectButton->setVisible(election->getState() == GoalState::Met);
}

void ElectionsPopup::stepVotes()
{
    logDebug("Dozoz votes at current stage are {} ", leftCandidate.votes);
    logDebug("Mrs Green votes at current stage are {} ", rightCandidate.votes);
    countVotes(leftCandidate);
    countVotes(rightCandidate);
}

// 0 when the stage's delay has just run out, and 1 as long again after that.
double ElectionsPopup::getStageProgress() const
{
    // With a length of 60 and 120 before the stage, an elapsed time of 150 gives (150 - 120) / 60
    // = 0.5. A stage without length counts as complete, which also avoids dividing by zero.
    const double length = election->getTickerArray().at(stage)["time"].toDouble();
    return length > 0 ? (election->getElapsedTime() - election->totalTimeBeforeStage(stage)) / length : 1;
}

void ElectionsPopup::countVotes(Candidate& candidate)
{
    const Value& stages = election->getTickerArray();
    const double start = stages.at(stage)[candidate.votesKey].toInt();
    // The last stage leads up to the result.
    const double next =
        stage + 1 < stages.size() ? stages.at(stage + 1)[candidate.votesKey].toInt() : candidate.finalVotes;
    // From 1000 to 3000, a progress of 0.25 gives 1500. A progress of 1.5 would give 4000 and is
    // held at 3000, and a negative result becomes 0.
    const int counted = std::max(0, clampToInt(std::min(start + (next - start) * getStageProgress(), next)));

    // Once the election is no longer pending the final figure shows, whatever the stage says.
    if (!election->isPending())
        candidate.votes = candidate.finalVotes;
    else if (stages.size() > 0)
        candidate.votes = counted;
    candidate.label->setText(std::to_string(candidate.votes));
}

void ElectionsPopup::confirmationPopUp()
{
    logEvent("User Pressed Finish on Elections Popup");
    offerInstantFinish(election);
}

void ElectionsPopup::offerInstantFinish(const Ref<ElectionsMission>& goal)
{
    // Worked out once, so that the price in the text and the one handed to the prompt agree while
    // time runs on.
    const int cost = Wallet::getGemCostForTime(goal->getRemainingTime());
    showGemPrompt("Finish Instantly", fmt::format("Finish mission instantly for {}?", gemsText(cost)), cost,
                  weakCall(goal.get(), &ElectionsMission::instantComplete));
}

void ElectionsPopup::collectReward()
{
    election->collectAtOnce();
    // Updates the buttons now instead of at the next scheduled check.
    checkMissionState();
}

} // namespace aror
