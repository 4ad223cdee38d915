/*
 * Tests a building's way from the catalogue through construction to its reveal, and what
 * speed-ups, time away and damaged saves do to it. Most tests launch a save with the bakery put
 * into a chosen state, move time on by waiting or by calling the controllers, and then check
 * state, gems, experience and the game's record. Gems start at 20 in these saves, which the
 * expected amounts build on.
 */
#include "buildings/BuildingConstructionIcon.h"
#include "buildings/BuildingFactory.h"
#include "buildings/CityTest.h"
#include "characters/CharacterController.h"
#include "core/Events.h"
#include "core/User.h"
#include "ui/HintsLayer.h"
#include "ui/SpotLight.h"

namespace aror {
namespace {

using Texts = std::vector<std::string>;

class Construction : public CityTest {
protected:
    static constexpr const char* Pizzeria = "ac5321f299b50e0ff6463cf88c11c38e";

    static BuildingFactory& factory() { return BuildingFactory::defaultFactory(); }

    static BuildingModel& build(const std::string& id, std::string_view regionKey = RecordId::City)
    {
        // The new building goes to the given region's controller, but the model is looked up
        // through the master controller, so this works for any region.
        factory().createBuilding(region(regionKey).getBuildingController(), factory().getBuildingInfo(id), id);
        return model(id);
    }

    // Keeps the order of the entries, so comparing the result checks the sorting as well as the
    // contents.
    static Texts namesOf(const std::vector<Value>& entries)
    {
        Texts names;
        for (const Value& entry : entries)
            names.push_back(entry["name"].text());
        return names;
    }

    // A quiet city in which the bakery, which is in view, has gone back to that state.
    static Value withBakeryAt(const Value& state, int secondsLeft = 0)
    {
        return withBuildings(fixture("level-5.json"), {{"117721.state", state}, {"117721.statetime", secondsLeft}});
    }
};

TEST_F(Construction, TheCatalogueOffersWhatIsUnbuiltByLevelAndPrice)
{
    changeDocument("buildingsequences", "data.07-treehouse.price", 1300);
    launch(fixture("level-5.json"));

    EXPECT_EQ(namesOf(factory().getValidBuildingsForCategories({"Residence", "Food"})),
              (Texts{"honey", "treehouse", Pizzeria, "beachhuts", "icecream"}));
    EXPECT_EQ(factory().getBuildingsForLevel(11), Texts{"ac5321f299b50e0ff6463cf88c11e1f9"}) << "without the tree";
    EXPECT_EQ(factory().getAllPossibleBusinessesForRegion("forest"), (Texts{"honey", "camp"}));
    EXPECT_EQ(factory().getAllPossibleBusinessesForRegion("moon"), Texts{});

    // Once built in the forest, honey must leave both the region's list and the list by category.
    build("honey", "forest");
    EXPECT_EQ(namesOf(factory().getBuildingsForController(region("forest").getBuildingController())),
              (Texts{"treehouse", "camp"}));
    EXPECT_EQ(namesOf(factory().getValidBuildingsForCategories({"Food"})), (Texts{Pizzeria, "icecream"}));
}

// The build time follows the number of buildings in all regions: honey is the forest's first but
// the third overall, so it takes 300 seconds. Positions count only the region's own buildings, so
// the bakery stands next after the townhouse, though three were built elsewhere in between.
TEST_F(Construction, EachBuildingOfAnyRegionMakesTheNextSlowerAndTheStreetLonger)
{
    launch();
    EXPECT_EQ(build(Condos).getBuildTime(), 5);
    EXPECT_EQ(build("townhouse").getBuildTime(), 10);
    EXPECT_EQ(build("honey", "forest").getBuildTime(), 300);
    EXPECT_EQ(build("camp", "forest").getBuildTime(), 900);
    EXPECT_EQ(build("surf", "beach").getBuildTime(), 2400);
    EXPECT_EQ(build(Bakery).getBuildTime(), 10800);
    EXPECT_EQ(master().getBuildingTime(), 12600);

    EXPECT_EQ(view(Condos).getX(), 32 * 8);
    EXPECT_EQ(view("townhouse").getX(), 32 * 13.5);
    EXPECT_EQ(view(Bakery).getX(), 32 * 20);
    EXPECT_EQ(region().getMaxRegionBounds(), 32 * 35.5);
    EXPECT_EQ(region().getCharacterController()->getMaxCharBounds(), 32 * 35.5);
}

TEST_F(Construction, TimeAwayCountsButOnlyATickEndsTheWait)
{
    launch(withBakeryAt(1, 100));
    // Read after the launch, so that time spent launching doesn't upset the sum.
    const int left = model(Bakery).getBuildTime();
    // Far more than the time left, so the build time goes below zero while the state stays the
    // same. The update of one second below then ends the wait.
    master().updateForInterval(500);
    EXPECT_EQ(model(Bakery).getBuildTime(), left - 500);
    EXPECT_EQ(model(Bakery).getState(), BuildingState::UnderConstruction);
    EXPECT_FALSE(master().getAllConstructedBuildings().contains(Bakery));
    city().update(1);
    EXPECT_EQ(model(Bakery).getState(), BuildingState::ReadyToReveal);
}

TEST_F(Construction, OnlyBuildingSitesAndStockingItemsAreAnnouncedInTheBackground)
{
    launch(withBuildings(withBakeryAt(1, 100), {{"townhouse.state", 2},
                                                {"1177cb.items.daisies.state", 3},
                                                {"1177cb.items.daisies.statetime", 25},
                                                {"124b51.items.trim.state", 4}}));
    // The townhouse in state 2 and the trim in state 4 must stay silent. Counting the general
    // phrase beside the full sentence shows that, since another announcement would make it 2.
    game.enterBackground();
    EXPECT_EQ(game.countInRecord("has finished constructing"), 1);
    EXPECT_EQ(game.countInRecord("Hurray! Crumb & Get It has finished constructing. See how it looks!"), 1);
    EXPECT_EQ(game.countInRecord("has finished stocking"), 1);
    EXPECT_EQ(game.countInRecord("Daisies has finished stocking. Sell it now, and earn some gold coins!"), 1);
}

TEST_F(Construction, ARevealPaysItsExperienceOnceAndARestoreNever)
{
    // Listening starts before the launch, so the five posts made while restoring are heard too.
    // The reveal adds the sixth and 4 experience, from 460 to 464.
    listenFor({Event::BuildBuilding});
    launch(withBakeryAt(2));
    game.wait(10);
    EXPECT_EQ(heard.size(), 5u);
    EXPECT_EQ(User::defaultUser().getExperience(), 460);
    EXPECT_EQ(game.countInRecord("Reveal.caf"), 0);

    ASSERT_TRUE(play("scroll-to object:117721\n tap object:117721\n talk\n wait 10s"));
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_EQ(User::defaultUser().getExperience(), 464);
    EXPECT_EQ(game.countInRecord("sound | Reveal.ogg"), 1);
    EXPECT_TRUE(region().getCharacterController()->getModelForKey(RecordId::FirstTutorialOwner));
}

TEST_F(Construction, AShopWithNothingToSayGivesTheTouchesBack)
{
    // A text in place of the list leaves the shop without dialogue. A tap half a second after the
    // reveal must not select it, but one after 10 seconds must.
    changeDocument("buildings", "data.117721.revealdialogs", "not a list");
    launch(withBakeryAt(2));
    ASSERT_TRUE(
        play("scroll-to object:117721\n tap control:cid-buildingbutton-reveal\n wait 0.5s\n tap object:117721"));
    EXPECT_EQ(game.countInRecord("Business Selected"), 0);
    ASSERT_TRUE(play("wait 10s\n tap object:117721"));
    EXPECT_EQ(game.countInRecord("logEvent | Business Selected"), 1);
}

TEST_F(Construction, RevealingByATapOnTheBuildingEndsTheFirstLevelsHint)
{
    launch(withValueAt(withBakeryAt(3), "user", Value::dictionary({{"level", 1}, {"xp", 0}})));
    // Made ready by a direct call, to skip the construction time.
    build(Pizzeria).readyForRevelation();
    ASSERT_TRUE(play("expect \"Tap the icon to reveal the Building!\""));
    ASSERT_TRUE(SpotLight::sharedLight().getSpotNode());

    Point scrollTarget;
    // Touches the middle of the building and not its icon, which must clear the spotlight and the
    // pointer all the same.
    city().willReceiveTouch(Touch{.location = view(Pizzeria).getWorldBox().centre()}, scrollTarget);
    EXPECT_TRUE(model(Pizzeria).isConstructed());
    EXPECT_FALSE(SpotLight::sharedLight().getSpotNode());
    EXPECT_FALSE(HintsLayer::sharedLayer().getWorldPointer());
}

TEST_F(Construction, ASpeedUpThatComesTooLateCostsNothing)
{
    launch(withBakeryAt(1, 100));
    // Leaves 1 second, so construction ends by itself while the speed-up is still fading the icon,
    // and the 20 gems stay.
    master().updateForInterval(model(Bakery).getBuildTime() - 1);
    view(Bakery).getBuildingIcon()->instantBuild();
    game.wait(3);
    EXPECT_EQ(model(Bakery).getState(), BuildingState::ReadyToReveal);
    EXPECT_EQ(wallet().getGems(), 20);
}

TEST_F(Construction, GemsSpentDuringTheFadeLeaveTheSiteAndItsIconAsTheyWere)
{
    launch(withBakeryAt(1, 7000));
    BuildingConstructionIcon& icon = *view(Bakery).getBuildingIcon();
    icon.instantBuild();
    // Despite its name this call takes the gems: 20 - 19 leaves 1, too few for the 2 that 7000
    // seconds cost.
    wallet().canSpendGems(19);
    ASSERT_TRUE(play("wait-for \"Not enough gems\""));
    EXPECT_EQ(model(Bakery).getState(), BuildingState::UnderConstruction);
    EXPECT_EQ(wallet().getGems(), 1);
    EXPECT_TRUE(icon.isVisible() && icon.isEnabled());
    EXPECT_EQ(icon.getOpacity(), 255);
}

TEST_F(Construction, ThePromptNamesItsPriceAndTakesIt)
{
    launch(withBakeryAt(1, 7000));
    listenFor({Event::InstantbuildBuilding});
    view(Bakery).promptInstantBuild();
    // The press confirms the prompt, and 20 - 2 leaves 18 gems. The single post shows that the
    // building was finished once.
    ASSERT_TRUE(play("wait-for \"Instantly finish building Crumb & Get It for 2 gems?\"\n"
                     "press control:cid-alertbutton-confirm"));
    EXPECT_EQ(model(Bakery).getState(), BuildingState::ReadyToReveal);
    EXPECT_EQ(wallet().getGems(), 18);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Construction, ADamagedSaveLosesOnlyWhatMakesNoSense)
{
    // Each change breaks something different: a state out of range, a building and an item with
    // odd ids, a city residence listed in the forest, and an item gone from the catalogue. The
    // bakery must still finish its 2 seconds, and the daisies must stay usable.
    Value save = withBuildings(withBakeryAt(7, 2), {{"townhouse.id", "castle"}, {"1177cb.items.roses.id", "turnip"}});
    save = withValueAt(save, "regions.forest.buildings", Value::array({Value::dictionary({{"id", Condos}})}));
    changeDocument("items", "data.trim", {});
    launch(save);
    game.wait(3);
    EXPECT_EQ(model(Bakery).getState(), BuildingState::ReadyToReveal);
    EXPECT_EQ(master().getTotalNumberOfBuildings(), 5);
    EXPECT_EQ(master().getTotalResidenceSlots(), 5);
    EXPECT_EQ(item("daisies").getState(), ItemState::CanStock);
}

} // namespace
} // namespace aror
