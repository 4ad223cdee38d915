/*
 * Checks how jobs are offered, started and refused in the two popups that list them, and which
 * sections and rows those popups show. The jobs are written into the "listactions" document before
 * the launch and then fetched by key from ListActionManager, so every test sets its jobs up first.
 * A table of cases runs each target through both popups, whose checks and wording differ. Outcomes
 * are read from the owner's current action, the number of open popups and the text on the screen.
 */
#include "panels/characters/TownsfolkTest.h"

#include "characters/ListActionManager.h"
#include "panels/characters/ListActionsPopup.h"
#include "panels/characters/OwnerPopup.h"

namespace aror {

namespace {

class JobPanels : public TownsfolkTest {
protected:
    // Replaces the document's jobs by Mabel's "job" and one of each kind for Fern.
    void launchWithJob(const Value& job)
    {
        setJobs({{"job", job},
                 {"visit", jobOf(Fern, "go_to_building", Bakery)},
                 {"talk", jobOf(Fern, "talk_to_character", RecordId::Protagonist)},
                 {"alone", jobOf(Fern, "individual")}});
        // Just Mabel's job is unlocked in the save; Fern's three are there to be given to her
        // directly.
        changeSave("characterActions.unlocked", Value::array({"job"}));
        launchTown();
    }

    void setJobs(std::initializer_list<std::pair<std::string, Value>> jobs)
    {
        // The whole "data" entry is replaced, so no job of the original document gets in the way.
        // It takes effect only if called before launchTown.
        changeDocument("listactions", "data", Value::dictionary(jobs));
    }

    static Value jobOf(const char* performer, const char* type, const char* target = "")
    {
        // The target is written as both character and building, so one helper serves every type of
        // job and the type decides which entry matters. The duration of 3725 seconds is 3600 + 120
        // + 5, which the popups show as "1h 2m 5s".
        return Value::dictionary({{"trigger_character", performer},
                                  {"action_type", type},
                                  {"target_character", target},
                                  {"target_building", target},
                                  {"duration", 3725},
                                  {"description", type}});
    }

    static Ref<ListAction> action(const std::string& key)
    {
        return ListActionManager::sharedManager().actionForKey(key);
    }
};

// One case with a separate expected message for each popup, since the same obstacle can be worded
// differently or matter to one of them alone. Its name becomes part of the test's name, so it has
// to be unique and made of letters and digits.
struct Refusal {
    const char* name;
    const char* type;
    const char* target;
    // What Fern is doing, if anything.
    const char* fernsJob;
    // Empty where the job starts.
    const char* inOwnerPopup;
    const char* inActionList;
};

class JobRefusals : public JobPanels, public testing::WithParamInterface<Refusal> {
protected:
    // Opens the popup, presses "Start" and compares the outcome with the expected refusal, where
    // an empty text means that the job starts.
    void expectOutcome(const Ref<UIOverlay>& popup, std::string_view refusal)
    {
        open(popup);
        EXPECT_TRUE(shows("1h 2m 5s"));
        tapText("Start");
        // Both sides are truth values: the job must be Mabel's exactly when no refusal is
        // expected, so a job that starts despite its message fails too.
        EXPECT_EQ(owner(Mabel)->getAction() == action("job"), refusal.empty());
        // A started job closes the popup. A refused one leaves it open with the alert on top,
        // which makes two.
        EXPECT_EQ(openPopups(), refusal.empty() ? 0 : 2);
        EXPECT_TRUE(refusal.empty() || shows(refusal)) << describeScreen();
        hud().closeAllOverlays();
        // Mabel is freed again so that the second popup meets the same situation as the first.
        owner(Mabel)->setAction(nullptr);
    }
};

TEST_P(JobRefusals, BothListsCheckTheTarget)
{
    const Refusal& each = GetParam();
    launchWithJob(jobOf(Mabel, each.type, each.target));
    // An empty key yields no job, and Fern then stays free.
    if (const auto job = action(each.fernsJob)) {
        owner(Fern)->setAction(job);
        // One who visits must have gone in.
        game.waitUntil([&] { return job->canCompleteInstantly(); }, 60);
    }
    expectOutcome(ListActionsPopup::create(Mabel), each.inActionList);
    expectOutcome(OwnerPopup::create(Mabel), each.inOwnerPopup);
}

constexpr const char* Talk = "talk_to_character";
constexpr const char* Visit = "go_to_building";
constexpr const char* FernsKey = RecordId::SecondTutorialOwner;
constexpr const char* Busy = "Target character is busy!";

// The cases cover a partner or building that is absent, engaged or unfinished. In the last one
// Fern is already inside the bakery: the owner popup lets Mabel start her visit all the same,
// while the action list refuses it.
INSTANTIATE_TEST_SUITE_P(
    Jobs, JobRefusals,
    testing::Values(
        Refusal{"Free", Talk, FernsKey, "", "", ""},
        Refusal{"PartnerElsewhere", Talk, "bea", "", "Character doesn't exist yet!", "Character doesn't exist yet!"},
        Refusal{"PartnerVisiting", Talk, FernsKey, "visit", "Fern is busy visiting Crumb & Get It", Busy},
        Refusal{"PartnerTalking", Talk, FernsKey, "talk", "Fern is busy talking with Aror", Busy},
        Refusal{"PartnerAlone", Talk, FernsKey, "alone", "Fern is busy!", Busy},
        Refusal{"BuildingElsewhere", Visit, "honey", "", "Building doesn't exist yet!", "Building doesn't exist yet!"},
        Refusal{"BuildingSite", Visit, "ac5321f299b50e0ff6463cf88c124b51", "", "Shear Luck is not ready yet!",
                "Shear Luck is not ready yet!"},
        Refusal{"BuildingOccupied", Visit, RecordId::FirstBusiness, "visit", "", "Building is already occupied!"}),
    [](const auto& test) { return test.param.name; });

TEST_F(JobPanels, ActionListKeepsARunningJob)
{
    launchWithJob(jobOf(Mabel, "individual"));
    // The job is given to Fern directly, without a popup. Pressing "Start" in her list must then
    // be refused and leave that same job running.
    owner(Fern)->setAction(action("talk"));
    open(ListActionsPopup::create(Fern));
    tap("control:cid-actionspopup-start-00");
    EXPECT_TRUE(shows("Fern is busy!"));
    EXPECT_EQ(owner(Fern)->getAction(), action("talk"));
}

TEST_F(JobPanels, ActionListLeavesOutWhatHasNotComeUpAndLocksAStoryAboveTheLevel)
{
    const auto job = [](const char* description, int level, bool story) {
        Value entry = jobOf(Mabel, "individual");
        entry.set("description", description);
        entry.set("level", level);
        entry.set("story", Value::flag(story));
        return entry;
    };
    // In a town of level 10, "untold" is left out because its story was not triggered, although
    // its level is low enough. "high" is left out because it is no story and needs level 11.
    // "told" needs level 12 but is a triggered story, so it appears with a lock and without
    // "Start".
    setJobs(
        {{"untold", job("Untold", 1, true)}, {"high", job("Too high", 11, false)}, {"told", job("Told", 12, true)}});
    launchTown();
    action("told")->setTriggered(true);
    open(ListActionsPopup::create(Mabel));
    // The table is reached from the row's text, and its count proves that the other two jobs have
    // no row, not even one scrolled out of sight.
    EXPECT_EQ(findTarget("\"Told\"")->node->findAncestor<TableView>()->getRowCount(), 1);
    EXPECT_TRUE(isOnScreen("picture:ui-stock-popup-lock.png"));
    EXPECT_FALSE(shows("Start"));
}

TEST_F(JobPanels, OwnerPopupShowsOnlyTheSectionsItHas)
{
    launchTown();
    open(OwnerPopup::create(RecordId::Protagonist));
    EXPECT_TRUE(shows("Missions") && shows("No Jobs Available"));
    tapCross();
    open(OwnerPopup::create(Mabel));
    EXPECT_TRUE(shows("Jobs") && !shows("Missions"));
    // Bruno is a worker and no owner, so there is no popup for him.
    EXPECT_FALSE(OwnerPopup::create("bruno"));
}

} // namespace

} // namespace aror
