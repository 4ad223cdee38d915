/*
 * Lays out the common part of a character popup: a mirrored figure, a speech bubble with the
 * blurb, and a frame above them. It makes no table, though refresh uses one, so a derived class
 * must set `table` before the first refresh.
 */
#include "panels/characters/ProfileListPopup.h"

#include "characters/CharacterModel.h"
#include "ui/ControlsManager.h"

namespace aror {

bool ProfileListPopup::init(const Ref<CharacterModel>& model)
{
    // The base class must accept the model first, as `character` is used below.
    if (!CharacterPopup::init(model))
        return false;
    widenFrame(RowSize.width + 32);
    const Point centre = screenCentre();
    addFigure(character->getModelKey(), "breathing", centre + Point{-70, 15}, -1.2f);
    container->add(Sprite::create("ui-character-speech-bubble.png"), centre + Point{90, 67})->setScale(1.05f, 0.85f);
    const auto blurb =
        bodyText(character->getBlurb(), 16, {103, 19, 0}, {190, 52}, Align::Centre, VerticalAlign::Centre);
    container->add(blurb, centre + Point{98, 67});
    container->add(Sprite::create("ui-stock-popup-frame.png"), background->getPosition(), 10)
        ->stretchTo({background->width() - 20, background->height() - 16});

    ControlsManager::defaultManager().registerControl(crossButton, "cid-workerspopup-close");
    ControlsManager::defaultManager().registerControl(crossButton, "cid-actionspopup-close");
    return true;
}

} // namespace aror
