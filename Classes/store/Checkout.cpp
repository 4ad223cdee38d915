/*
 * Runs a building purchase in two steps and keeps the coin and gem labels current. begin checks
 * the balance and counts the price off the label as a show, with the controls disabled, then runs
 * the caller's callback. buyBuilding is where coins are really spent and the building goes up.
 * Because the count leaves the wallet alone, a purchase broken off by onExit costs nothing.
 */
#include "store/Checkout.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingFactory.h"
#include "buildings/BuildingMasterController.h"
#include "core/Events.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "platform/QVAnalytics.h"
#include "ui/Prompts.h"

namespace aror {

namespace {

constexpr double CountingTime = 0.75;
constexpr double PauseAfterCounting = 0.25;

// Refuses a building whose type is not listed here, and one that already exists in the city.
// buyBuilding asks this before it touches the wallet.
bool canBePlaced(const std::string& key)
{
    static constexpr std::string_view Kinds[] = {"Food",    "Business",  "Entertainment",
                                                 "Service", "Residence", "Christmas"};
    if (std::ranges::count(Kinds, BuildingFactory::defaultFactory().getBuildingInfo(key)["type"].text()) == 0) {
        logWarning("buildings: \"{}\" is for sale, but can't be built", key);
        return false;
    }
    return !BuildingMasterController::sharedController().getAllExistingBuildings().contains(key);
}

void putOnStreet(const std::string& key, const std::string& regionKey)
{
    auto& world = WorldLayer::sharedWorldLayer();
    if (world.getCurrentRegion()->getKey() != regionKey)
        world.switchRegion(regionKey);

    // The region is fetched only now, because the switch above may have changed the current one.
    Region* region = world.getCurrentRegion();
    auto& factory = BuildingFactory::defaultFactory();
    factory.createBuilding(region->getBuildingController(), factory.getBuildingInfo(key), key);
    if (const auto view = region->getBuildingController()->getViews().get(key))
        region->switchToGameObject(view);
    audio().playEffect("Build.caf");
}

void showNumber(const Weak<Label>& label, int number)
{
    // The labels are held weakly, so one that went away with its page is skipped.
    if (const auto shown = label.lock())
        shown->setText(std::to_string(number));
}

} // namespace

void Checkout::init()
{
    observe(Event::WalletChanged, &Checkout::walletRefreshNotification);
}

std::vector<Value> Checkout::shopsForSale()
{
    return BuildingFactory::defaultFactory().getValidBuildingsForCategories(
        {"Food", "Business", "Entertainment", "Service"});
}

std::vector<Value> Checkout::housesForSale()
{
    return BuildingFactory::defaultFactory().getValidBuildingsForCategories({"Residence"});
}

void Checkout::setLabels(const Ref<Label>& coins, const Ref<Label>& gems)
{
    coinLabel = coins;
    gemLabel = gems;
    walletRefreshNotification();
}

void Checkout::walletRefreshNotification()
{
    showNumber(coinLabel, Wallet::sharedWallet().getCoins());
    showNumber(gemLabel, Wallet::sharedWallet().getGems());
}

void Checkout::updateTweenAction(double coins)
{
    showNumber(coinLabel, clampToInt(coins));
}

void Checkout::begin(const Value& building, Callback pay)
{
    // A second tap during the count is ignored. Outside a running scene the count could not play
    // to its end and lift the block.
    if (blocking || !isRunning())
        return;
    const double coins = Wallet::sharedWallet().getCoins();
    const int price = building["price"].toInt();
    if (coins < price)
        return showOutOfCoinsAlert();

    audio().playEffect("ShopCoinsGemsSpent.caf");
    // With 500 coins and a price of 120, the label runs from 500 to 380 in 0.75 seconds, and `pay`
    // follows after a further 0.25. The block is lifted before `pay`, so the controls are already
    // back whatever the callback does.
    runAction(act::sequence(
        {act::tween(CountingTime, coins, coins - price, weakCall(this, &Checkout::updateTweenAction)),
         act::delay(PauseAfterCounting), act::call(this, &Checkout::liftBlock), act::call(std::move(pay))}));
    blocking = true;
    WorldLayer::sharedWorldLayer().disableControls();
}

void Checkout::liftBlock()
{
    // Clearing the flag as it is read gives one enableControls for each disableControls. onExit
    // can therefore call this when no purchase is under way.
    if (std::exchange(blocking, false))
        WorldLayer::sharedWorldLayer().enableControls();
}

void Checkout::onExit()
{
    // This drops the pending `pay` along with the count. The label may have stopped halfway, so
    // the real balance is written back below.
    stopAllActions();
    liftBlock();
    walletRefreshNotification();
}

bool Checkout::buyBuilding(const Value& building)
{
    // The entry's "name" is the building's key, while the name that players know comes from the
    // building's own info.
    const std::string key = building["name"].text();
    // Taken before the charge, so the logged event shows the coins and experience the player had
    // before buying.
    const auto before =
        Value::dictionary({{"name", BuildingFactory::defaultFactory().getBuildingInfo(key)["name"].text()},
                           {"wallet", Wallet::sharedWallet().getCoins()},
                           {"userXp", User::defaultUser().getExperience()}});
    // The order matters: canSpendCoins also takes the coins, so it must not be reached for a
    // building that can't be placed.
    const bool paid = canBePlaced(key) && Wallet::sharedWallet().canSpendCoins(building["price"].toInt());
    // Needed after a refusal too, since the label still shows the balance with the price counted
    // off.
    walletRefreshNotification();
    if (!paid)
        return false;
    putOnStreet(key, building["region_name"].text());
    logEvent("Building Placed", before);
    return true;
}

} // namespace aror
