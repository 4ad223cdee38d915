/*
 * Shows a building site's progress as a shade that shrinks off the tools picture, with the time
 * left over it. The owner feeds it through setProgress() and setTime(), and a tap on the speed-up
 * button runs instantBuild(), then the fade, then build().
 */
#include "buildings/BuildingConstructionIcon.h"

#include "buildings/BuildingModel.h"
#include "buildings/BuildingView.h"
#include "core/GameUtils.h"
#include "platform/QVAnalytics.h"
#include "ui/ConfirmationButton.h"
#include "ui/HUD.h"
#include "ui/Style.h"

namespace aror {

void BuildingConstructionIcon::init()
{
    constexpr std::string_view Tools = "ui-hud-build-icon.png";
    BuildingAlertIcon::init();
    setDisc("ui-hud-stock-tray.png");
    getNormalImage()->setRotation(90);
    turnDisc();
    setIcon(Sprite::create(Tools), false);
    // Has to follow setIcon(), from whose picture the shade takes its place and size.
    progressOverlay = addShade(Tools);
    timeLabel = addText("00:00:00", Fonts::Button, height() / 2);
    timeLabel->setScale(0.85f);
    getSpeedUpButton()->setSecondTarget(weakCall(this, &BuildingConstructionIcon::instantBuild));
}

void BuildingConstructionIcon::setProgress(float percent)
{
    // The shade covers what is still to do: at 25 percent built it stands at 75.
    progressOverlay->setPercentage(100 - percent);
}

void BuildingConstructionIcon::setTime(double secondsLeft)
{
    const int seconds = std::max(0, clampToInt(secondsLeft));
    showPrice(seconds);
    timeLabel->setText(GameUtils::FormattedTime(seconds));
}

void BuildingConstructionIcon::instantBuild()
{
    const auto view = building.lock();
    if (!view)
        return;
    if (!view->canInstantFinish()) {
        HUD::commonHUD().showShop();
        return;
    }
    turnDisc(0.25);
    beginSpeedUp([this] { build(); });
}

void BuildingConstructionIcon::build()
{
    const auto view = building.lock();
    // Two seconds have passed since the tap, so the building may be gone or its construction over;
    // then nothing is logged or built.
    if (!view || view->getBuildingModel()->getState() != BuildingState::UnderConstruction)
        return;
    logEvent("User Tried Speeding Up Construction through World Icon");
    audio().playEffect("gem.caf");
    view->instantBuild();
}

void BuildingConstructionIcon::restoreLook()
{
    BuildingAlertIcon::restoreLook();
    // The base class stops actions on the icon itself, but the fast turning runs on the disc.
    // Starting the slow turn replaces it.
    turnDisc();
}

} // namespace aror
