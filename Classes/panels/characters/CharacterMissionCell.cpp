/*
 * Lays out one goal as a table row: picture, description, reward marks and duration. setupView()
 * starts with reset(), so a row that is used again keeps nothing of its former goal.
 */
#include "panels/characters/CharacterMissionCell.h"

#include "missions/MissionGoal.h"
#include "panels/PanelParts.h"

namespace aror {

void CharacterMissionCell::reset()
{
    clipToTray = true;
    contentLayer->removeAllChildren();
    // The tall tray reaches below the content's origin.
    contentLayer->setY(17);
    tray = contentLayer->add(Sprite::create("ui-stock-popup-item-tray.png"), {217, 42});
    tray->stretchTo({tray->width(), 1.4 * tray->height()});
}

void CharacterMissionCell::setupView(const Ref<MissionGoal>& shown)
{
    reset();
    goal = shown;
    thumbnail = goal->getThumbnail();
    addPictureWindow(*contentLayer, {43, 47}, thumbnail);

    const std::string& description = goal->getDescription();
    // The description serves twice: here on one line, shrunk to fit 330, and below as wrapped body
    // text.
    title = contentLayer->add(Label::bitmap(description, Fonts::Actions), {88, 75}, Anchor::Left);
    title->shrinkToWidth(330);
    contentLayer->add(bodyText(description, 15, TextColor::Body, {230, 57}, Align::Left), {88, 65}, Anchor::TopLeft);
    addRewardMarks();
    addDuration(*contentLayer, goal->getTotalTime(), {43, 4}, {5, -1.5});
}

void CharacterMissionCell::addRewardMarks()
{
    contentLayer->add(Sprite::create("ui-hud-levles-shield.png"), {332, 4.5}, 1)->setScale(0.6f);
    contentLayer->add(popupText("XP"), {325, 1.5}, Anchor::Left, 2);
    contentLayer->add(Sprite::create("ui-stock-popup-icon-coin.png"), {385, 4});
}

void CharacterMissionCell::startMission()
{
    // A local copy, so that the callback still runs if starting the goal refills or removes this
    // row.
    const auto callback = target;
    goal->start();
    if (callback)
        callback();
}

} // namespace aror
