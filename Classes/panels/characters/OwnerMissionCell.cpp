/*
 * Shows an owner's mission as a row and, on View, swaps the owner's popup for the mission's own.
 * The owner's popup, if there is one, is set to show again when the mission's popup closes.
 */
#include "panels/characters/OwnerMissionCell.h"

#include "missions/CharacterMission.h"
#include "panels/PanelParts.h"
#include "panels/characters/SingleMissionPopup.h"
#include "ui/HUD.h"

namespace aror {

void OwnerMissionCell::setupView(const Ref<CharacterMission>& current)
{
    reset();
    mission = current;
    title = contentLayer->add(Label::bitmap(mission->getTitle(), Fonts::Actions), {15, 68}, Anchor::Left);
    title->shrinkToWidth(330);
    contentLayer->add(bodyTitleText(mission->getBlurb()), {15, 58}, Anchor::TopLeft)->setBox({256, 52});

    const auto view = weakCall(this, &OwnerMissionCell::viewMission);
    menu->add(captionedButton("View", view, "ui-sell-button.png", "ui-sell-button-overlay.png"), ButtonPlace);
}

void OwnerMissionCell::viewMission()
{
    const auto popup = SingleMissionPopup::create(mission->getSubjectKey());
    // The target is not called in this case, so the popup that holds this row stays open.
    if (!popup)
        return;
    if (const auto ownerPopup = getOverlay())
        popup->setOnClose(weakCall(ownerPopup.get(), &UIOverlay::show));
    HUD::commonHUD().overlayNeedsDisplay(popup);
    callTarget();
}

} // namespace aror
