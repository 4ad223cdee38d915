/*
 * Builds one room of a residence panel and handles its buttons. init looks the resident up and
 * takes one of two layouts: a portrait with skill, pay and an evict button, or an empty dial with
 * a rent button. Renting and evicting go through Staffing, and the node does not redraw itself
 * afterwards.
 */
#include "panels/buildings/ResidentNode.h"

#include "buildings/ResidenceModel.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerModel.h"
#include "core/Analytics.h"
#include "core/User.h"
#include "map/AnimationNode.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "platform/QVAnalytics.h"
#include "ui/CustomMenu.h"
#include "ui/HUDButton.h"
#include "ui/Prompts.h"

namespace aror {
namespace {

constexpr float PayY = 50;

} // namespace

Ref<ResidentNode> ResidentNode::create(const std::string& characterKey, const std::string& residenceKey,
                                       int menuPriority)
{
    return make<ResidentNode>(characterKey, residenceKey, menuPriority);
}

void ResidentNode::init(const std::string& resident, const std::string& residence, int menuPriority)
{
    characterKey = resident;
    residenceKey = residence;
    const auto background = add(Sprite::create("ui-residents-tab.png"), {0, 5}, Anchor::BottomLeft);
    background->setScaleY(0.95f);
    setContentSize(background->getContentSize());
    menu = add(CustomMenu::create(menuPriority), Point{}, 1);

    // The lookup decides the layout, not the key alone: a key that finds no worker also gives an
    // empty room.
    if (const auto worker = CharacterMasterController::sharedController().getWorkerForKey(characterKey))
        showResident(worker);
    else
        showEmptyRoom();
}

void ResidentNode::showEmptyRoom()
{
    add(Sprite::create("ui-residents-noworker-dial.png"), middle() + Point{0, 15});
    addButton("Rent", "ui-hire-button.png", weakCall(this, &ResidentNode::showInstantRent),
              User::defaultUser().getRentingLevel());
}

void ResidentNode::showResident(const Ref<WorkerModel>& worker)
{
    // The background is drawn at 0.95 of its height while the content size stays that of the whole
    // picture, so the top is found with the same factor. A height of 200 gives y = 189.
    const Point top{width() / 2, 0.95f * height() - 1};
    add(bodyTitleText(worker->getCharacterName(), 0.7f * width(), Align::Centre), top - Point{0, 4}, Anchor::Top);
    addPortraitDial(*this, top - Point{0, 45}, workerFigure(worker, 2), {8, -30});

    const auto evict =
        addButton("Evict", "ui-residents-evict-button.png", weakCall(this, &ResidentNode::evictButtonCallback),
                  User::defaultUser().getEvictingLevel());
    // The label is placed from the button even while that is hidden, so the layout is the same
    // below the evicting level.
    add(bodyTitleText(fmt::format("Skill: {}", worker->getProductivity())),
        evict->getPosition() + Point{0, evict->height() / 2 + 35}, Anchor::Bottom);

    // The rent comes from the home that the worker names. If that is not found as a residence, the
    // rent counts as 0 and the notice appears instead of an amount.
    const auto home = as<ResidenceModel>(findBuilding(worker->getResidenceKey()));
    addPay(home ? home->rentForWorker(characterKey) : 0);
}

void ResidentNode::addPay(int rent)
{
    if (rent <= 0) {
        // Red needs a light ground.
        const auto plate = add(Sprite::create("ui-residents-notice.png"), {width() / 2, PayY - 1}, Anchor::Bottom);
        plate->add(bodyText("Unemployed", 14, TextColor::Warning), plate->middle());
        return;
    }
    // The three pieces are centred together, so that a rent of any length stays clear of the coin.
    const auto line = Node::create();
    const auto caption = line->add(bodyTitleText("Pays: "), Point{}, Anchor::BottomLeft);
    const auto coin = line->add(Sprite::create(SmallCoin), caption->right(), Anchor::Left);
    const auto amount = line->add(bodyTitleText(std::to_string(rent)), coin->right(), Anchor::Left);
    // The width has to cover all three pieces before the line is placed, because centring and
    // shrinking both go by it. Pieces 40, 12 and 20 wide make a line of 72.
    line->setContentSize({amount->right().x, caption->height()});
    add(line, {width() / 2, PayY}, Anchor::Bottom)->shrinkToWidth(width() - 10);
}

Ref<Node> ResidentNode::addButton(std::string_view text, std::string_view picture, Callback action, int unlockLevel)
{
    auto button = menu->add(captionedButton(text, std::move(action), picture), {width() / 2, 15}, Anchor::Bottom);
    // Below the level the button is hidden rather than left out, so that callers still get a node
    // to place others by.
    button->setVisible(User::defaultUser().getLevel() >= unlockLevel);
    return button;
}

void ResidentNode::showInstantRent()
{
    showGemPrompt("Rent Instantly", fmt::format("Rent instantly for {}?", gemsText(Staffing::RoomPriceInGems)),
                  Staffing::RoomPriceInGems, [key = residenceKey] { instantRent(key); });
}

void ResidentNode::instantRent(const std::string& residenceKey)
{
    const auto result = Staffing::rentRoomForGem(residenceKey);
    // Success and a lack of gems are tracked under different events; any other result passes
    // without one.
    if (result == Staffing::RentResult::Rented) {
        Analytics::getInstance().trackEvent("Renting a slot instantly for " + gemsText(Staffing::RoomPriceInGems));
        logEvent("User Instant Rent Worker",
                 Value::dictionary({{"building", findBuilding(residenceKey)->getBuildingName()}}));
    } else if (result == Staffing::RentResult::NoGems) {
        Analytics::getInstance().trackEvent("tried to rent instantly but not enough gems");
    }
}

void ResidentNode::rentButtonCallback()
{
    // Unlike instantRent, this tracks success only.
    if (Staffing::rentRoomForGem(residenceKey) == Staffing::RentResult::Rented)
        Analytics::getInstance().trackEvent("renting a slot in " + residenceKey);
}

void ResidentNode::evictButtonCallback()
{
    Staffing::confirmEvict(characterKey);
}

} // namespace aror
