/*
 * Turns a card over in two quarter turns. flipAction lays out both faces and turns the front
 * edge-on, then flipAction2 brings the back round from the other side.
 */
#include "store/FlipTile.h"

#include "ui/HUDButton.h"

namespace aror {

namespace {

// Each face's tag is its drawing order too.
constexpr int FrontFace = 1000;
constexpr int BackFace = 2000;
constexpr double QuarterTurnTime = 0.2;

} // namespace

void FlipTile::setDescription()
{
    constexpr std::string_view Icon = "ui-hud-newmission-iconB.png";
    reset();
    menu->add(HUDButton::create(weakCall(this, &FlipTile::flipAction), Icon, Icon), getContentSize().at({0.7, 0.7}));
}

Ref<Sprite> FlipTile::addFace(int tag)
{
    // A tap during a turn replaces the face instead of stacking another on it.
    contentLayer->removeChildByTag(tag);
    auto face = contentLayer->add(Sprite::create(StoreArt::Card), middle() + Point{5, 11}, {0.5, 0.6}, tag);
    face->setTag(tag);
    return face;
}

void FlipTile::flipAction()
{
    // The back waits hidden under its tag, by which flipAction2 finds it.
    addFace(BackFace)->setVisible(false);
    addFace(FrontFace)->runAction(
        act::sequence({act::flip(QuarterTurnTime, 0, 90), act::hide(), act::call(this, &FlipTile::flipAction2)}));
}

void FlipTile::flipAction2()
{
    // The card may have been cleared since the first half, and then there is no back to turn.
    if (const auto face = contentLayer->getChildByTag(BackFace))
        face->runAction(act::sequence({act::show(), act::flip(QuarterTurnTime, 270, 360)}));
}

} // namespace aror
