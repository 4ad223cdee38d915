/*
 * Fills one row with a business, its jobs and a Hire button. setBuilding() goes through reset()
 * and builds the row anew, so a row that is used again carries nothing over. The title is placed
 * first, because the caption hangs from it and the slots hang from the caption. A press on Hire
 * passes the business to the callback from setTarget().
 */
#include "panels/characters/HireMeCell.h"

#include "buildings/BusinessModel.h"
#include "core/GameUtils.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "ui/ControlsManager.h"

namespace aror {

void HireMeCell::reset()
{
    contentLayer->removeAllChildren();
    tray = contentLayer->add(Sprite::create("ui-hire-tab.png"), RowSize.centre());
    title = contentLayer->add(subtitleText(""), {89, 67}, Anchor::Left);
    menu = contentLayer->add(CustomMenu::create(getMenuPriority()), Point{});
}

void HireMeCell::setBuilding(const Ref<BusinessModel>& model, int index)
{
    reset();
    business = model;
    title->setText(business->getBuildingName());
    title->shrinkToWidth(260);
    addPicture();

    const int taken = static_cast<int>(business->getWorkers().size());
    addJobSlots(taken);
    // A full business gets an icon in place of the button, and no control is registered for it.
    if (taken >= Staffing::JobsPerBusiness) {
        contentLayer->add(Sprite::create("ui-hire-nojob-icon.png"), {RowSize.width - 12.5, 10}, Anchor::BottomRight);
        return;
    }
    const auto button = textButton("Hire", weakCall(this, &HireMeCell::hire));
    menu->add(button, {RowSize.width - 10, 10}, Anchor::BottomRight);
    // The rows share one id, so the index tells their buttons apart.
    ControlsManager::defaultManager().registerControl(button, "cid-workercell-evict", index);
}

void HireMeCell::addPicture()
{
    const auto window = Sprite::create("ui-hire-tab-imagewin.png");
    contentLayer->add(window, {0.5, RowSize.height / 2}, Anchor::Left, 1);
    // Centred on the window's box, so the window has to be in place already.
    thumbnail = contentLayer->add(buildingPicture(business), window->getBoundingBox().centre(), 2);
    GameUtils::resizeNodeToFitFrame({60, 60}, thumbnail);
}

void HireMeCell::addJobSlots(int taken)
{
    // Held at 0 in case more workers are listed than there are jobs.
    const auto text = fmt::format("Jobs Available: {}", std::max(0, Staffing::JobsPerBusiness - taken));
    const auto caption = bodyText(text, 15, Color::White);
    contentLayer->add(caption, title->getPosition() - Point{0, 26}, Anchor::Left);

    Point left = caption->getPosition() - Point{0, caption->height() + 5};
    for (int job = 0; job < Staffing::JobsPerBusiness; ++job) {
        // Each slot is stacked at one point: the empty picture, then the filled one with its tick
        // if the job is taken, then the shine on top. If 2 jobs are taken, slots 0 and 1 are
        // filled.
        const auto slot = contentLayer->add(Sprite::create("ui-hire-slot-empty.png"), left, Anchor::Left);
        if (job < taken) {
            const auto filled = contentLayer->add(Sprite::create("ui-hire-slot-filled.png"), left, Anchor::Left);
            filled->add(Sprite::create("ui-hire-slot-filled-checked.png"), filled->middle());
        }
        contentLayer->add(Sprite::create("ui-hire-slot-shine.png"), left, Anchor::Left);
        left.x += slot->width() + 3;
    }
}

// Does nothing while no callback is set.
void HireMeCell::hire()
{
    // Copies, because hiring fills this row anew.
    if (const auto callback = onHire)
        callback(Ref<BusinessModel>(business));
}

} // namespace aror
