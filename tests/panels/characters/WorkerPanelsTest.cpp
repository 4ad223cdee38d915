/*
 * Covers the panels for hiring, firing, housing and rewarding workers, together with the Staffing
 * calls behind them. A test opens a panel, changes the staff through Staffing or a tap, and
 * expects the open panel to follow. Prompts and alerts get special care: the worker, job or room
 * they speak of may change before they are answered, and touches must not pass through them. The
 * town starts with Ida, Otis and Bruno in the condos and 5 gems, on which the expected numbers
 * rest.
 */
#include "panels/characters/TownsfolkTest.h"

#include "buildings/ResidenceModel.h"
#include "characters/WorkerView.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "panels/characters/CharacterInfoPopup.h"
#include "panels/characters/DreamJobRewardPopup.h"
#include "panels/characters/HireCell.h"
#include "panels/characters/HireMePopup.h"
#include "panels/characters/WorkerRentAlert.h"
#include "panels/characters/WorkerRentCell.h"
#include "panels/characters/WorkersMasterList.h"
#include "ui/Prompts.h"

namespace aror {

namespace {

using Names = std::vector<std::string>;

// Takes the names from the list's own data, in its order, so rows outside the visible part are
// compared too.
Names namesIn(const WorkersMasterList& list)
{
    Names names;
    for (const auto& worker : list.getAllWorkers())
        names.push_back(worker->getCharacterName());
    return names;
}

using WorkerPanels = TownsfolkTest;

TEST_F(WorkerPanels, ListKeepsItsOrderAndItsFilterThroughARefresh)
{
    launchTown();
    const auto list = open(WorkersMasterList::create());
    EXPECT_EQ(namesIn(*list), (Names{"Bruno", "Otis", "Ida"}));
    Staffing::fire("ida");
    // Ida is now jobless like Bruno but keeps her place. Sorting again on each change would move
    // rows under the player's finger.
    EXPECT_EQ(namesIn(*list), (Names{"Bruno", "Otis", "Ida"}));
    EXPECT_LE(0, findTarget("\"Bruno\"")->node->findAncestor<TableView>()->getY());

    const auto candidates = open(WorkersMasterList::create(Bakery));
    Staffing::fire("otis");
    // A list for a business holds those who can be hired there. Otis becomes one while it is open
    // and is added at the end; Ida drops out below as soon as she has the job.
    EXPECT_EQ(namesIn(*candidates), (Names{"Bruno", "Ida", "Otis"}));
    Staffing::hire("ida", Bakery);
    EXPECT_EQ(namesIn(*candidates), (Names{"Bruno", "Otis"}));
}

TEST_F(WorkerPanels, ListHidesOnlyWhenNoRowIsLeft)
{
    launchTown();
    open(WorkersMasterList::create(Bakery));
    EXPECT_FALSE(shows("Hire a new resident"));
    // Bruno is the only candidate. Once he is gone, the row for renting a room takes his place, so
    // the list is not empty and stays open.
    Staffing::evict("bruno");
    game.wait(0.5);
    EXPECT_TRUE(shows("Hire a new resident"));
}

TEST_F(WorkerPanels, BelowTheLocksThereIsNoFiringAndNoRentRow)
{
    // The town is at level 10, so a lock at 11 is just out of reach. Both have to be changed
    // before the launch.
    changeDocument("gameconfig", "locks.rentingLevel", 11);
    changeDocument("gameconfig", "locks.firingLevel", 11);
    launchTown();
    open(WorkersMasterList::create());
    EXPECT_FALSE(shows("Fire"));
    tapText("Hire");
    EXPECT_FALSE(worker("bruno")->isEmployed()) << "the list is for no business";
    tapCross();

    open(WorkersMasterList::create(Bakery));
    // Renting is locked, so no row replaces the last candidate and the list closes by itself.
    Staffing::evict("bruno");
    game.wait(0.5);
    EXPECT_EQ(openPopups(), 0);
}

TEST_F(WorkerPanels, RentRowLeadsToAFreeRoomInAnotherRegion)
{
    launchTown();
    // Giving Bruno a job leaves nobody to hire, which makes the list offer a room instead.
    Staffing::hire("bruno", Bakery);
    open(WorkersMasterList::create("honey"));
    tapText("Rent");
    // The list closes first and the view moves to the other region; the panel of the residence
    // follows within the second waited for below.
    EXPECT_EQ(openPopups(), 0);
    EXPECT_EQ(WorldLayer::sharedWorldLayer().getCurrentRegion()->getType(), RegionType::Forest);
    game.wait(1);
    EXPECT_TRUE(shows("Treetop Lodge"));
    tapCross();
    EXPECT_EQ(openPopups(), 0) << "touches are no longer blocked";
}

TEST_F(WorkerPanels, RefreshedRowsCannotBePressedThroughAnAlert)
{
    launchTown();
    open(WorkersMasterList::create());
    // Rows are numbered from 0 in the order Bruno, Otis, Ida, so 02 is Ida's. The point is taken
    // before the alert covers it.
    const Point fireButton = findTarget("control:cid-workercell-evict-02")->centre;
    showAlert("Hold on");
    // The refresh reloads the rows while the alert is open. Buttons set up anew must be as deaf to
    // touches as those they replace.
    hud().refreshOverlays();
    game.wait(0.4);
    game.tap(fireButton);
    EXPECT_TRUE(worker("ida")->isEmployed());
}

TEST_F(WorkerPanels, AJoblessWorkerAsksToBeHired)
{
    launchTown();
    worker("bruno")->getWorkerView()->selected();
    tapText("Hire");
    EXPECT_TRUE(shows("Hire Me!") && shows("Jobs Available: 3"));
    tap("control:cid-workercell-evict-00");
    EXPECT_EQ(worker("bruno")->getBusinessKey(), Bakery);
    EXPECT_EQ(openPopups(), 0);
}

TEST_F(WorkerPanels, AVacancyWithNobodyToHireAndNoRoomSaysSo)
{
    changeSave("regions.forest.buildings.treehouse", {});
    launchTown();
    // The cell is used without a list or an overlay; the notice has to come from hire() itself.
    HireCell::create("honey", "", 0)->hire();
    game.wait(0.4);
    EXPECT_TRUE(shows("No residents to hire"));
}

TEST_F(WorkerPanels, HireMeOffersOnlyBuiltBusinessesWithAFreeJob)
{
    launchTown();
    Staffing::rentRoomForGem(Condos);
    // The worker who has just moved in is the last in the list, so this has to follow the renting
    // directly.
    const auto newcomer = CharacterMasterController::sharedController().getAllWorkers().back();
    newcomer->setDreamJob(Barber);
    const auto popup = open(HireMePopup::create("bruno"));
    EXPECT_TRUE(shows("Jobs Available: 1"));

    // No refresh is asked for: the hiring alone must bring the open popup from one free job to
    // none and take away its button.
    Staffing::hire(newcomer->getModelKey(), Bakery);
    EXPECT_EQ(popup->getAllBuildings().size(), 2u) << "the barber's is still being built";
    EXPECT_TRUE(shows("Jobs Available: 0"));
    EXPECT_FALSE(isOnScreen("control:cid-workercell-evict-00"));
    EXPECT_FALSE(HireMePopup::create("nobody"));
}

TEST_F(WorkerPanels, PromptsDoNothingOnceTheirWorkerOrJobHasGone)
{
    launchTown();
    Staffing::confirmFire("otis", Bakery);
    // Otis leaves the bakery and starts at the florist's while the prompt is open. "Yes" was meant
    // for his old job and must not cost him the new one.
    Staffing::fire("otis");
    Staffing::hire("otis", Florist);
    tapText("Yes");
    EXPECT_EQ(worker("otis")->getBusinessKey(), Florist);

    Staffing::confirmEvict("bruno");
    Staffing::evict("bruno");
    tapText("Yes");
    // The room that Bruno left is not to be emptied a second time: the late "Yes" must evict
    // neither Ida nor Otis.
    EXPECT_EQ(as<ResidenceModel>(findBuilding(Condos))->getWorkers(), (Names{"ida", "otis"}));
}

TEST_F(WorkerPanels, AGemIsSpentOnlyOnAFreeRoom)
{
    using enum Staffing::RentResult;
    changeSave("wallet.gems", 3);
    launchTown();
    // The rows build on each other, so their order matters. Two rentals fill the condos from three
    // residents to five and take the gems from 3 to 1. The full house and the bakery then cost
    // nothing, and the treehouse takes the last gem before a further try fails for lack of one.
    for (const auto& [residence, result, gemsLeft] : {std::tuple{Condos, Rented, 2},
                                                      {Condos, Rented, 1},
                                                      {Condos, NoRoom, 1},
                                                      {Bakery, NoRoom, 1},
                                                      {"treehouse", Rented, 0},
                                                      {"treehouse", NoGems, 0}}) {
        EXPECT_EQ(Staffing::rentRoomForGem(residence), result);
        EXPECT_EQ(gems(), gemsLeft);
    }
    game.wait(0.4);
    EXPECT_TRUE(shows("Not enough gems"));
}

// The rooms of the condos, as a list of rent cells.
class RoomList : public UIOverlay {
public:
    void init()
    {
        UIOverlay::init(OverlaySize::List);
        // The list has four rows for the three residents at the start, so the last row is a free
        // room.
        table = addList<WorkerRentCell>(
            {{20, 0}, {439, 296}}, {439, 74}, [] { return 4; },
            [](WorkerRentCell& cell, int row) {
                // The residents are read anew for each row, so a reload picks up every move. Rows
                // past the last resident get an empty key, for which no worker is found, and the
                // cell then shows an empty slot.
                const auto& residents = as<ResidenceModel>(findBuilding(RecordId::FirstResidence))->getWorkers();
                const std::string key = row < std::ssize(residents) ? residents[row] : "";
                cell.setResidenceKey(RecordId::FirstResidence);
                cell.setCharacterModel(CharacterMasterController::sharedController().getWorkerForKey(key), row);
            });
    }

    // Called when the HUD refreshes its overlays; without the reload the rows would keep their
    // former residents.
    void refresh() override { table->reloadData(); }

private:
    Ref<TableView> table;
};

TEST_F(WorkerPanels, RentCellRentsAndEvictsAndItsListFollows)
{
    launchTown();
    open(make<RoomList>());
    tap("control:cid-workercell-rent-03");
    // The list is reloaded while the question about the room is still open, and confirming it must
    // work all the same.
    hud().refreshOverlays();
    tap("picture:ui-hud-gems-icon.png");
    // One of the 5 gems is spent, and the fourth row now has a resident.
    EXPECT_EQ(gems(), 4);
    EXPECT_FALSE(shows("Empty Slot"));
    EXPECT_EQ(game.countInRecord("User Instant Rent a Resident in Level 10"), 1);

    tap("control:cid-workercell-evict-00");
    // Ida lives in the first room. Evicting her removes her from the town altogether, so looking
    // her up yields null, and her leaving frees a slot in the list again.
    EXPECT_FALSE(worker("ida"));
    EXPECT_TRUE(shows("Empty Slot"));
}

TEST_F(WorkerPanels, DreamJobPaysOneGemHoweverItCloses)
{
    launchTown();
    const std::vector<Callback> waysOut{
        [this] { tapCross(); },
        [] { hud().closeAllOverlays(); },
        [this] {
            // The game goes to the background with the popup still open. The gem has to be paid by
            // then, or it would be missing from the save, and closing the popup afterwards must
            // not pay it again.
            game.away(5);
            EXPECT_EQ(game.saved()["wallet"]["gems"].toInt(), gems()) << "paid before the save";
            tapCross();
        },
    };
    for (const auto& leave : waysOut) {
        const int before = gems();
        open(DreamJobRewardPopup::create("ida", Bakery));
        EXPECT_TRUE(shows("Ida gets her dream job at Crumb & Get It!") && shows("+1"));
        // Opening alone pays nothing; the gem comes with whichever way out is taken.
        EXPECT_EQ(gems(), before);
        leave();
        EXPECT_EQ(openPopups(), 0);
        EXPECT_EQ(gems(), before + 1);
    }
}

TEST_F(WorkerPanels, RentAlertWelcomesOrThanksAndThenCalmsDown)
{
    launchTown();
    for (const auto& [building, text, animation] :
         {std::tuple{Condos, "Bruno has moved into", "gum"}, {Bakery, "Bruno tipped you some coins", "celebrate"}}) {
        const auto alert = open(WorkerRentAlert::create(worker("bruno"), findBuilding(building)));
        EXPECT_TRUE(shows(text));
        AnimationNode* figure = nullptr;
        // Visits the whole tree but keeps the first animated node, since figure is no longer
        // replaced once it is set.
        alert->forEachInTree([&](Node& node) { figure = figure ? figure : dynamic_cast<AnimationNode*>(&node); });
        ASSERT_EQ(figure->getCurrentAnim(), animation);

        // The greeting plays once and the thanks three times. Comparing the pointers is enough,
        // because the table's entry is copied from Condos itself.
        const double runs = building == Condos ? 1 : 3;
        // Opening has already used 0.4 seconds, so this wait ends 0.2 before the last run does.
        // With three runs of 2 seconds it is 5.4, reaching 5.8 of 6; the next 0.4 leads to 6.2,
        // when the figure must be breathing.
        game.wait(runs * figure->getSkeleton()->getAnimationDuration() - 0.6);
        EXPECT_EQ(figure->getCurrentAnim(), animation);
        game.wait(0.4);
        EXPECT_EQ(figure->getCurrentAnim(), "breathing");
        tapCross();
    }
}

TEST_F(WorkerPanels, AClosedInfoPopupIsNoLongerItsViewsCurrentOne)
{
    launchTown();
    const auto mabel = owner(Mabel)->getCharacterView();
    const std::vector<Callback> waysOut{[this] { tap("control:cid-infopopup-cool"); }, [this] { tapCross(); },
                                        [] { hud().closeAllOverlays(); }};
    for (const auto& leave : waysOut) {
        mabel->showInfo();
        game.wait(0.4);
        // The popup is held so that it outlives its closing; the view has to drop it by itself and
        // cannot rely on its destruction.
        const auto held = mabel->getCurrentOverlay();
        EXPECT_TRUE(held && shows(owner(Mabel)->getBlurb()));
        leave();
        EXPECT_FALSE(mabel->getCurrentOverlay());
    }

    // A worker's view opens its popup when it is selected, by another way than showInfo, and has
    // to forget it just the same.
    const auto otis = worker("otis")->getWorkerView();
    otis->selected();
    const auto held = otis->getCurrentOverlay();
    EXPECT_TRUE(held);
    hud().closeAllOverlays();
    EXPECT_FALSE(otis->getCurrentOverlay());
}

} // namespace

} // namespace aror
