/*
 * Fills a row for one room of a residence and handles its button. A resident's row leads to evict,
 * which gets the worker from the base class. An empty room leads through a gem prompt to rent,
 * which works from the residence key alone.
 */
#include "panels/characters/WorkerRentCell.h"

#include "characters/WorkerModel.h"
#include "core/Analytics.h"
#include "core/User.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "platform/QVAnalytics.h"
#include "ui/ControlsManager.h"
#include "ui/Prompts.h"

namespace aror {

Ref<WorkerRentCell> WorkerRentCell::create(const std::string& residenceKey, int menuPriority)
{
    auto cell = make<WorkerRentCell>(menuPriority);
    cell->setResidenceKey(residenceKey);
    return cell;
}

void WorkerRentCell::setCharacterModel(const Ref<WorkerModel>& worker, int index)
{
    // The base class goes first: the lines below adjust its tray, menu and title, and evict relies
    // on the model passed here.
    CharacterDetailCell::setCharacterModel(worker);
    tray->setPosition({219, 34});
    tray->stretchTo({438, 68});
    menu->setPosition({});

    const auto button = worker ? textButton("EVICT", weakCall(this, &WorkerRentCell::evict), "ui-popup-red-but.png")
                               : textButton("RENT", weakCall(this, &WorkerRentCell::rentPrompt));
    menu->add(button, {388, 34});
    ControlsManager::defaultManager().registerControl(button, worker ? "cid-workercell-evict" : "cid-workercell-rent",
                                                      index);
    if (!worker)
        return;
    // The name makes room for two lines under it.
    title->setY(38);
    addSkillLine(*contentLayer, *worker, {78, 31});
    addJobLine(*contentLayer, *worker, {78, 14});
    addDreamJobTray(*contentLayer, *worker, {310, 63});
}

void WorkerRentCell::rentPrompt()
{
    // The key is copied and rent is static, so the answer to the prompt doesn't depend on this row
    // still being there.
    showGemPrompt("Finish Instantly", "Rent a worker for 1 gem?", Staffing::RoomPriceInGems,
                  [key = residenceKey] { rent(key); });
}

void WorkerRentCell::rent(const std::string& residenceKey)
{
    // Read before renting, so that both messages carry the level at which the player asked, even
    // if renting were to raise it.
    const int level = User::defaultUser().getLevel();
    const auto result = Staffing::rentRoomForGem(residenceKey);
    if (result == Staffing::RentResult::Rented) {
        logEvent(fmt::format("User Instant Rent a Resident in Level {}", level));
        Analytics::getInstance().trackEvent(fmt::format("renting a slot in {}", residenceKey));
    } else if (result == Staffing::RentResult::NoGems) {
        logEvent(fmt::format("User Failed to Rent a Resident in Level {}", level));
    }
}

void WorkerRentCell::evict()
{
    // An empty room has no worker, and then there is nobody to evict.
    if (const auto worker = getCharacterModel())
        Staffing::evict(worker->getModelKey());
}

} // namespace aror
