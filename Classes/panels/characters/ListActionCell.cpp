/*
 * Fills one row of a list of timed jobs and starts its job when the button is pressed. setupView
 * clears the row and lays out picture, text, rewards, duration and button; locking comes last,
 * because it takes a picture of everything laid out so far. A press asks for refusals afresh,
 * since people and buildings may have become busy after the row was drawn. The callback set by the
 * row's owner runs only if Jobs::startUnless answers that the job began.
 */
#include "panels/characters/ListActionCell.h"

#include "buildings/BuildingFactory.h"
#include "buildings/BuildingModel.h"
#include "buildings/BuildingView.h"
#include "characters/CharacterFactory.h"
#include "characters/CharacterModel.h"
#include "core/Shaders.h"
#include "core/User.h"
#include "map/AnimationNode.h"
#include "panels/PanelParts.h"
#include "panels/characters/Jobs.h"
#include "panels/characters/ProfileListPopup.h"
#include "ui/ControlsManager.h"

namespace aror {

namespace {

Ref<Node> portraitOf(const std::string& characterKey)
{
    auto figure = CharacterFactory::defaultFactory().getAnimNodeForCharacter(characterKey, FigureScale);
    if (!figure)
        return nullptr;
    figure->setAnchor(Anchor::Centre);
    // Only a figure with a skeleton gets the fixed 52 by 67 box and is mirrored by the negative x
    // scale; another kind keeps its own size and direction.
    if (const auto& skeleton = figure->getSkeleton()) {
        figure->setContentSize({52, 67});
        skeleton->setPosition({24, 1});
        skeleton->setScaleX(-1);
    }
    return figure;
}

Ref<Node> pictureOf(const ListAction& action)
{
    // The picture shows whom or what the job is aimed at, except that an Individual job shows its
    // own performer. Another type gives null, so the row has no thumbnail.
    switch (action.getType()) {
    case ListActionType::GoToBuilding:
        return BuildingFactory::defaultFactory().getNodeForBuilding(action.getTargetKey());
    case ListActionType::TalkToCharacter:
        return portraitOf(action.getTargetKey());
    case ListActionType::Individual:
        return portraitOf(action.getCharacterKey());
    default:
        return nullptr;
    }
}

std::string partnerRefusal(const ListAction& action)
{
    const auto partner = Jobs::partnerOf(action);
    if (!partner)
        return Jobs::NoSuchCharacter;
    // An empty string means no objection, here as in the other refusal functions.
    return partner->getAction() ? Jobs::TargetIsBusy : "";
}

std::string buildingRefusal(const ListAction& action)
{
    // This has to come first: an empty answer means the building is there and ready, and the line
    // after it uses the destination without a null check.
    if (auto refusal = Jobs::destinationRefusal(action); !refusal.empty())
        return refusal;
    const auto view = as<BuildingView>(Jobs::destinationOf(action)->getView());
    return view && !view->getCharactersInside().empty() ? "Building is already occupied!" : "";
}

std::string refusalOf(const ListAction& action)
{
    // The performer is asked about before the target, so if both are busy the player reads about
    // the performer.
    if (const auto performer = Jobs::performerOf(action); performer && performer->getAction())
        return Jobs::busyText(*performer);
    if (action.getType() == ListActionType::TalkToCharacter)
        return partnerRefusal(action);
    return action.getType() == ListActionType::GoToBuilding ? buildingRefusal(action) : "";
}

} // namespace

void ListActionCell::reset()
{
    clipToTray = true;
    contentLayer->removeAllChildren();
    tray = contentLayer->add(Sprite::create("ui-stock-popup-item-tray.png"), {217, 42});
    menu = contentLayer->add(CustomMenu::create(getMenuPriority()), Point{});
}

void ListActionCell::setupView(const Ref<ListAction>& shown, int index)
{
    reset();
    action = shown;
    if (action->getIsStoryBased())
        tray->setColor({255, 225, 225});
    thumbnail = pictureOf(*action);
    addPictureWindow(*contentLayer, {43, 42}, thumbnail);
    contentLayer->add(popupText(action->getDescription()), {88, 70}, Anchor::TopLeft)->setBox({245, 42});
    addRewards();
    addDuration(*contentLayer, action->getDuration(), {380, 19}, {5, -1.5});

    const auto start =
        textButton("Start", weakCall(this, &ListActionCell::startAction), Picture::GreenButton, Fonts::PopupText);
    menu->add(start, {381, 53});
    ControlsManager::defaultManager().registerControl(start, "cid-actionspopup-start", index);
    // A level 5 action is locked for a player at level 4 and open at level 5. ListActionsPopup
    // drops ordinary actions above the player's level, so in its list it is story actions that end
    // up locked.
    if (action->getLevel() > User::defaultUser().getLevel())
        lock(*start);
}

void ListActionCell::addRewards()
{
    // Each part starts from the right edge of the one before it, so a longer number pushes the
    // rest of the line along.
    const auto addAfter = [this](const Ref<Node>& former, Ref<Node> part, Point gap) {
        return contentLayer->add(std::move(part), former->right() + gap, Anchor::Left);
    };
    const auto coins =
        contentLayer->add(popupText(fmt::format("+{}", action->getRewardInCoins())), {88, 17.5}, Anchor::Left);
    const auto coin = addAfter(coins, Sprite::create("ui-stock-popup-icon-coin.png"), {3, 1});
    const auto xp = addAfter(coin, popupText(fmt::format("+{}", action->getRewardInXP())), {10, -1});
    const auto shield = addAfter(xp, Sprite::create("ui-hud-levles-shield.png"), {3, 3});
    // The shield is scaled before its box is read below, so that the caption lands on the centre
    // of the smaller shield.
    shield->setScale(0.6f);
    contentLayer->add(popupText("XP"), shield->getBoundingBox().centre() - Point{0, 2});
}

void ListActionCell::lock(MenuItem& startButton)
{
    // Hidden before the rendering, or the button would show up in the grey picture.
    startButton.setVisible(false);
    const auto snapshot =
        RenderTexture::create({ProfileListPopup::RowSize.width, std::floor(ProfileListPopup::RowSize.height)});
    snapshot->render({contentLayer});
    snapshot->setShader(Shaders::Greyscale1);
    // The grey picture covers the coloured originals, which stay underneath, and the padlock goes
    // one level above it.
    contentLayer->add(snapshot, Point{}, Anchor::BottomLeft, 25);
    contentLayer->add(Sprite::create("ui-stock-popup-lock.png"), startButton.getPosition(), 26);
}

void ListActionCell::startAction()
{
    // A copy, so that there is still something valid to call if starting the job causes this row
    // to be filled anew.
    const auto callback = target;
    if (Jobs::startUnless(refusalOf(*action), action) && callback)
        callback();
}

} // namespace aror
