/*
 * Fills an alert-sized popup with a worker's speech bubble, dream job, workplace, figure and
 * productivity. init places everything around the centre of the screen, and addJob draws both job
 * columns, each hanging down from the point it is given. A missing building picture doesn't stop
 * the popup.
 */
#include "panels/characters/WorkerInfoPopup.h"

#include "buildings/BuildingFactory.h"
#include "characters/WorkerModel.h"
#include "core/GameUtils.h"
#include "map/AnimationNode.h"
#include "panels/PanelParts.h"
#include "ui/ControlsManager.h"

namespace aror {

Ref<WorkerInfoPopup> WorkerInfoPopup::create(const Ref<WorkerModel>& worker)
{
    return make<WorkerInfoPopup>(worker);
}

bool WorkerInfoPopup::init(const Ref<WorkerModel>& worker)
{
    // The base class turns a null worker down, so this must come before the first use of `worker`.
    if (!CharacterPopup::init(worker, OverlaySize::Alert))
        return false;
    const Point centre = screenCentre();
    const auto bubble = container->add(Sprite::create("ui-worker-pop-speech-bubble.png"), centre + Point{30, 15});
    const Size box{0.87 * bubble->width(), 0.7 * bubble->height()};
    container->add(bodyText(worker->getBlurb(), 16, Color::White, box, Align::Centre, VerticalAlign::Centre),
                   centre + Point{32, 20});

    const auto workplace = findBuilding(worker->getBusinessKey());
    addJob("Dream Job", BuildingFactory::defaultFactory().getNodeForBuilding(worker->getDreamJob()),
           centre + Point{-10, -20});
    addJob("Works at", workplace ? buildingPicture(workplace) : nullptr, centre + Point{84, -20});

    container->add(workerFigure(worker, -2), centre + Point{-40, -115});
    container->add(bodyTitleText(std::to_string(worker->getProductivity())), centre + Point{-125, -100})
        ->setScale(2.3f);
    ControlsManager::defaultManager().registerControl(crossButton, "cid-rentpopup-close");
    return true;
}

void WorkerInfoPopup::addJob(std::string_view caption, const Ref<Node>& picture, Point top)
{
    const auto label = container->add(bodyTitleText(caption), top, Anchor::Top);
    if (!picture)
        return;
    // The tray's top edge goes 2 above the caption's lower edge, so the two overlap slightly.
    const auto tray =
        container->add(Sprite::create("ui-levelup-unlock-tray.png"), label->bottom() + Point{0, 2}, Anchor::Top);
    GameUtils::resizeNodeToFitFrame({65, 56}, tray);
    // The picture is a child of the tray, so its limit is in the tray's own units, before the
    // tray's scale: a content size of 100 by 80 leaves it 90 by 72.
    GameUtils::resizeNodeToFitFrame(tray->getContentSize() * 0.9f, tray->add(picture, tray->middle()));
}

} // namespace aror
