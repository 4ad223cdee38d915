/*
 * Builds the popup that introduces a character: a figure to the left, the blurb on its holder to
 * the right, and two buttons registered by id so that other code can find them. The base class
 * supplies the title and the character, and the two helpers fill in the rest.
 */
#include "panels/characters/CharacterInfoPopup.h"

#include "characters/CharacterMasterController.h"
#include "characters/CharacterModel.h"
#include "core/GameUtils.h"
#include "ui/ControlsManager.h"

namespace aror {

Ref<CharacterInfoPopup> CharacterInfoPopup::create(const std::string& characterKey)
{
    return make<CharacterInfoPopup>(characterKey);
}

bool CharacterInfoPopup::init(const std::string& characterKey)
{
    // Has to come first, because it turns away an unknown character and sets `character`, which
    // both helpers read.
    if (!CharacterPopup::init(CharacterMasterController::sharedController().getModelForKey(characterKey)))
        return false;
    addPortrait();
    addDescription();

    const auto coolButton = MenuItemSprite::create("ui-popup-buttoncool.png", "ui-popup-buttoncool-p.png",
                                                   weakCall(this, &UIOverlay::hide));
    menu->add(coolButton, screenCentre() + Point{130, -100});
    ControlsManager::defaultManager().registerControl(coolButton, "cid-infopopup-cool");
    ControlsManager::defaultManager().registerControl(crossButton, "cid-infopopup-close");
    return true;
}

void CharacterInfoPopup::addPortrait()
{
    const auto figure = addFigure(character->getModelKey(), "breathing", screenCentre() + Point{-110, -30}, 1);
    // A character without a figure still gets the popup, with its text alone.
    if (!figure)
        return;
    // A skeleton has no size of its own to fit.
    if (figure->width() == 0)
        figure->setContentSize({60, 80});
    figure->setAnchor(Anchor::Centre);
    GameUtils::resizeNodeToFitFrame({121, 162}, figure);
    // Mirrors the figure after the fitting, so that the size just found is kept and its sign alone
    // turns.
    figure->setScaleX(-figure->getScaleX());
}

void CharacterInfoPopup::addDescription()
{
    const auto holder =
        container->add(Sprite::create("ui-popup-descriptionholder.png"), screenCentre() + Point{75, -30});
    const auto blurb = bodyText(character->getBlurb(), 15, Color::Black, {180, 110}, Align::Left);
    container->add(blurb, holder->top() + Point{5, -12}, Anchor::Top);
}

} // namespace aror
