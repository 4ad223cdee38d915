/*
 * Carries out the commands of a script that drives the game as a player would. A line arrives in
 * runCommand as words, is held against the forms in the table from commands(), and reaches its
 * function as a Call only if it fits one. Functions find targets on the screen, send touches
 * through the session and let game time pass until something holds. They return nothing on success
 * and a reason on failure, so an empty result is the good one. Waiting and retrying is bounded
 * throughout, so that a script that went astray ends with a reason and does not hang.
 */
#include "Commands.h"

#include "Monkey.h"
#include "Targets.h"
#include "buildings/BuildingModel.h"
#include "buildings/BuildingView.h"
#include "characters/WorkerView.h"
#include "core/JsonHelper.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "map/Transporter.h"
#include "platform/Natives.h"
#include "ui/HUD.h"
#include "ui/LevelUpLayer.h"
#include "ui/PopupStack.h"
#include "ui/UIOverlay.h"

#include <utility>

namespace aror {
namespace {

using Failure = std::optional<std::string>;

// Turns a condition that should hold into a result: no failure if it does, the reason if it does
// not. The reason is built either way, so it has to make sense to compute in both cases.
Failure unless(bool held, std::string reason)
{
    return held ? std::nullopt : Failure(std::move(reason));
}

// The length is tested because a lone quotation mark both starts and ends with one, and has to
// stay as it is.
std::string unquoted(const std::string& word)
{
    return word.size() >= 2 && word.starts_with('"') && word.ends_with('"') ? word.substr(1, word.size() - 2) : word;
}

// One line's words, known to fit one of its command's forms.
struct Call {
    // Both are only borrowed, so a Call must not outlive the command. Word 0 is the command's
    // name, and arguments count from 1.
    Session& session;
    const Words& words;

    std::string text(std::size_t i) const { return i < words.size() ? unquoted(words[i]) : ""; }
    // Reads two words without checking that they exist; the form has to have two required numbers
    // at this place.
    Point point(std::size_t i) const { return {toFloat(words[i]), toFloat(words[i + 1])}; }
    // An optional time that is left out means 30 seconds.
    double seconds(std::size_t i) const { return i < words.size() ? parseDuration(words[i]).value_or(0) : 30; }
    const std::string& target() const { return words[1]; }
};

// Lets a popup finish growing or a list finish gliding, but does not wait for something that never stops.
void letSettle(const Call& call)
{
    // Empty at first, so that the first look can't pass for a second one that agrees.
    std::optional<Rect> last;
    call.session.frame();
    call.session.waitUntil(
        [&] {
            const auto target = findTarget(call.target());
            // A target that is gone counts as an empty box, and one without a node as its centre,
            // so both can come to rest too.
            const Rect now = !target ? Rect{} : target->node ? target->node->getWorldBox() : Rect{target->centre, {}};
            // Stores the new box and compares the old one with it: it is settled when two looks in
            // a row agree.
            return std::exchange(last, now) == now;
        },
        0.5);
}

Failure waitFor(const Call& call)
{
    if (!call.session.waitUntil([&] { return isOnScreen(call.target()); }, call.seconds(2)))
        return "it did not appear";
    // A tap that follows would otherwise aim at a place the target is still moving away from.
    letSettle(call);
    return std::nullopt;
}

Failure waitForNo(const Call& call)
{
    return unless(call.session.waitUntil([&] { return !isOnScreen(call.target()); }, call.seconds(2)), "it stayed");
}

// Looks just once and does not wait. A target that exists but lies outside the screen is a failure
// too.
Failure tapTarget(const Call& call)
{
    const auto target = findTarget(call.target());
    if (!target || !target->onScreen)
        return "it is not on screen";
    call.session.tap(target->centre);
    return std::nullopt;
}

// Drags the scroll view around the target, be it a list or the street, until the target is near its middle.
Failure scrollTo(const Call& call)
{
    constexpr int MostDrags = 60;
    std::optional<Point> last;
    for (int i = 0; i < MostDrags; ++i) {
        const auto target = findTarget(call.target());
        // A target without a node has no view to drag, and is then judged by where it is.
        const auto* view = target && target->node ? target->node->findAncestor<ScrollView>() : nullptr;
        // A list may be moved by the view around it.
        while (view && !view->isListeningForTouches())
            view = view->findAncestor<ScrollView>();
        if (!view)
            break;
        // Only the part of the view that is on the screen can be touched.
        const Rect box = view->getWorldBox().intersection({{}, screenSize()});
        // The way the target has to travel to reach the middle.
        const Point away = box.centre() - target->centre;
        const Size reach = box.size * 0.5f;
        // At most half the visible box per drag, which keeps the finger inside it. In a list 400
        // high, a target 300 from the middle takes a pull of 200 and then one for what is left.
        const Point pull = view->getDirection() == Direction::Horizontal
                               ? Point{std::clamp(away.x, -reach.width, reach.width), 0}
                               : Point{0, std::clamp(away.y, -reach.height, reach.height)};
        // Ends when the target is close enough, or when the last drag hardly moved it, as at the
        // end of a list.
        if (pull.length() < 40 || (last && (*last - target->centre).length() < 8))
            break;
        last = target->centre;
        // Along the road, where no icon can catch the finger.
        const Point grip = view->findAncestor<Region>() ? box.at({0.5, 0.18}) : box.centre();
        // The drag is centred on the grip, so it reaches equally far to both sides.
        call.session.drag(grip - pull / 2, grip + pull / 2);
        call.session.wait(0.3);
    }
    // Being visible is what counts. Near the end of a list a target may never get to the middle.
    return unless(isOnScreen(call.target()), "it could not be brought into view");
}

bool inDialogue()
{
    return HUD::commonHUD().getCurrentDialog() != nullptr;
}

Failure tapThroughDialogue(Session& session)
{
    constexpr int MostTaps = 200;
    for (int i = 0; i < MostTaps && inDialogue(); ++i) {
        session.wait(0.2);
        // Asked again, because the dialogue may have ended during the wait, and the tap would then
        // hit what lies behind it.
        if (inDialogue())
            session.tap(screenCentre());
    }
    return unless(!inDialogue(), "the dialogue does not end");
}

Failure talk(const Call& call)
{
    return call.session.waitUntil(inDialogue, call.seconds(1)) ? tapThroughDialogue(call.session) : "no dialogue began";
}

// The front popup's close button or, for an alert that has none, its only other one. It may be yet to show.
std::optional<Point> wayOut()
{
    const auto& popups = PopupStack::shared().getPopups();
    // A popup that is already closing needs no tap, and one meant for it could hit something else.
    if (popups.empty() || popups.back()->isClosing())
        return std::nullopt;
    auto buttons = visibleButtons();
    // Leaves the buttons of the front popup, so that those behind it don't count.
    std::erase_if(buttons, [&](const Target& button) { return !button.node->isInside(*popups.back()); });
    for (const Target& button : buttons)
        if (buttons.size() == 1 || button.node == popups.back()->getCrossButton())
            return button.centre;
    return std::nullopt;
}

Failure closeAll(const Call& call)
{
    constexpr int MostLooks = 100;
    const auto isBusy = [] { return !PopupStack::shared().isIdle(); };
    for (int i = 0; i < MostLooks; ++i) {
        // Success needs 0.6 seconds in which nothing shows up, since closing one popup can bring
        // on the next.
        if (!call.session.waitUntil(isBusy, 0.6))
            return std::nullopt;
        // Dialogue comes first: it is ended by tapping, not by a button.
        if (const Failure failure = tapThroughDialogue(call.session))
            return failure;
        call.session.wait(0.5);
        // Without a way out yet, the next look tries again.
        if (const auto button = wayOut())
            call.session.tap(*button);
    }
    return "something can't be closed";
}

bool isLevellingUp()
{
    const auto& popups = PopupStack::shared().getPopups();
    return !popups.empty() && as<LevelUpLayer>(popups.back());
}

// Experience comes in from all sides, so a long script can't know just when a level will.
void seeLevelUpOut(Session& session)
{
    if (!isLevellingUp() || !session.waitUntil([] { return wayOut().has_value(); }))
        return;
    // The button can be found while the popup is still growing, so its place is looked up again
    // after this wait.
    session.wait(0.5);
    session.tap(*wayOut());
    // A dialogue may follow the level, but need not, so running out of time here is no failure.
    session.waitUntil(inDialogue, 1);
    tapThroughDialogue(session);
    session.wait(0.5);
}

// A list only has the rows that are in view, so one further down has to be leafed to.
void leafTo(const Call& call)
{
    constexpr int MostPages = 20;
    const auto& popups = PopupStack::shared().getPopups();
    if (popups.empty())
        return;
    Ref<TableView> list;
    // Keeps the first list that is met in the popup and passes over later ones.
    popups.back()->forEachInTree([&](Node& node) { list = list ? list : as<TableView>(refTo(&node)); });
    for (int i = 0; list && list->getDirection() == Direction::Vertical && i < MostPages; ++i) {
        // Stops when the target has a row, or when there is nothing further down.
        if (findTarget(call.target()) || list->getOffset().y >= list->getMaxOffset().y)
            break;
        // The finger covers 0.6 of the list's height, less than a full page, so that rows are not
        // jumped over.
        call.session.drag(list->getWorldBox().at({0.3, 0.2}), list->getWorldBox().at({0.3, 0.8}));
    }
}

// People stroll about with their icons, behind the trays and in front of each other.
bool isInTheClear(std::string_view name)
{
    const auto target = findTarget(name);
    // With a popup open, or for a target without a node, being on screen is enough; the test for
    // overlaps is meant for the street.
    if (!target || !target->onScreen || !target->node || !PopupStack::shared().isIdle())
        return target && target->onScreen;
    return std::ranges::none_of(visibleButtons(), [&](const Target& button) {
        // A button that the target is part of does not cover it. Any other one over its centre
        // would catch the tap.
        return !target->node->isInside(*button.node) && button.node->getWorldBox().contains(target->centre);
    });
}

// Does what a patient player would: clears level-ups away, leafs through a list, scrolls, and taps
// once the target is free. Since people and popups move in between, each round starts over from
// what is on the screen.
Failure seek(const Call& call)
{
    // A level-up also ends the wait, so that the next round can deal with it at once.
    const auto isThere = [&] { return isLevellingUp() || findTarget(call.target()); };
    // Counts rounds rather than exact time. A round takes off one second even if its scrolling
    // took longer.
    for (double left = call.seconds(2); left > 0; left -= 1) {
        seeLevelUpOut(call.session);
        if (!call.session.waitUntil(isThere, 1)) {
            leafTo(call);
            continue;
        }
        letSettle(call);
        // The result is not needed, as the check below asks more than being in view.
        scrollTo(call);
        letSettle(call);
        // A level can come during the scrolling, and would then lie over the target.
        if (!isLevellingUp() && isInTheClear(call.target()))
            return tapTarget(call);
        call.session.wait(1);
    }
    return findTarget(call.target()) ? "it stayed out of reach" : "it did not appear";
}

// Keeps a finger on the side where the passenger's building lies, until the taxi is in front of it.
Failure steer(const Call& call)
{
    const auto taxi = WorldLayer::sharedWorldLayer().getCurrentRegion()->getTransporter();
    if (!call.session.waitUntil([&] { return taxi->isCarrying(); }))
        return "the taxi has no passenger";
    const auto building = taxi->getWorkerView()->getDestinationBuilding()->getView();
    // Decided once, before the ride, and so is the side on which the finger rests.
    const bool ahead = building->getWorldBox().centre().x > taxi->getWorldPosition().x;
    const Point side = screenSize().at({ahead ? 0.9 : 0.1, 0.5});
    touchDispatcher().began(side);
    // The result is kept, not returned at once, so that the finger is lifted even if the taxi
    // never gets there.
    const bool arrived = call.session.waitUntil([&] { return taxi->getCurrentBuildingView() == building; });
    touchDispatcher().ended(side);
    // Stopping at the building is not enough: the passenger also has to leave the taxi.
    return unless(arrived && call.session.waitUntil([&] { return !taxi->getWorkerView(); }), "it did not get there");
}

Failure expectSaved(const Call& call)
{
    const Value value = valueAtPath(call.session.saved(), call.text(1));
    const std::string expected = call.text(2);
    // Gives any value a text to compare: a list of three is "[3]", and nothing at all is "absent".
    const std::string found = value.isNull()   ? "absent"
                              : value.isText() ? value.text()
                                               : fmt::format("[{}]", value.size());
    // A comparison needs a value with a text, so an absent one is neither above nor below the
    // limit. Without a sign the texts must be equal, so 10 does not match 10.0.
    const bool held = expected.starts_with('>')   ? value.isText() && value.toDouble() > toDouble(expected.substr(1))
                      : expected.starts_with('<') ? value.isText() && value.toDouble() < toDouble(expected.substr(1))
                                                  : found == expected;
    return unless(held, "it is " + found);
}

Failure expectRecorded(const Call& call)
{
    const int count = call.session.countInRecord(call.text(1));
    // Without a number, once is enough. With one the count must be exact, so 0 asks that it was
    // not recorded.
    return unless(call.words.size() > 2 ? count == toInt(call.words[2]) : count > 0,
                  fmt::format("it was recorded {} times", count));
}

Failure callNative(const Call& call)
{
    using namespace natives;
    const std::string first = call.text(2);
    // The entries refer to `first` and `call`, which works because the chosen one runs before this
    // function returns.
    const std::map<std::string, Callback> entries{
        {"onTouchDBReplicateComplete", onTouchDBReplicateComplete},
        {"onTouchDBReplicateFailed", [&] { onTouchDBReplicateFailed(first); }},
        {"nativeFbDidLogin", nativeFbDidLogin},
        {"nativeFbDidFailLogin", nativeFbDidFailLogin},
        {"nativeFbDidLogout", nativeFbDidLogout},
        {"productpurchasesuccess", [&] { productpurchasesuccess(first); }},
        {"productpurchasefail", [&] { productpurchasefail(first); }},
        {"purchaseverified", [&] { purchaseverified(toInt(first), toInt(call.text(3)), toInt(call.text(4))); }},
        {"onRecieveLocalNotification", [&] { onRecieveLocalNotification(first, call.text(3)); }},
        {"setNativeGCMID", [&] { setNativeGCMID(first); }},
    };
    const auto entry = entries.find(call.text(1));
    if (entry == entries.end())
        return "there is no such entry point";
    entry->second();
    return std::nullopt;
}

void changeJavaMethod(const Call& call)
{
    // Taken with its quotation marks, so that a quoted "true" or "missing" stays a text, while the
    // bare word has its special meaning.
    const std::string& answer = call.words[2];
    JavaResult result = call.text(2);
    if (answer == "true" || answer == "false")
        result = answer == "true";
    // Holds the result by value, because the method is called long after this command is over.
    const DesktopJavaLayer::Method method = [result](const JavaArguments&) { return result; };
    call.session.java().setMethod(call.text(1), answer == "missing" ? nullptr : method);
}

Failure startFrom(const Call& call)
{
    const auto json = readFile(std::filesystem::path(AROR_FIXTURES) / call.text(1));
    if (!json)
        return "there is no such fixture";
    return unless(call.session.useSave(*json), "the game is already running");
}

struct Command {
    // The name, then a word for each argument: N a number, TIME a duration, TARGET, or anything else for any word.
    // Those in brackets can be left out.
    std::string_view form;
    // Can rely on the words fitting the form, and so need not check their number or kind again.
    std::function<Failure(const Call&)> run;
    bool needsLaunch = true;
};

// For the commands that can't fail.
std::function<Failure(const Call&)> always(std::function<void(const Call&)> action)
{
    // Wraps an action without a result so that it fits the table, and reports success whenever it
    // returns.
    return [action = std::move(action)](const Call& call) {
        action(call);
        return Failure();
    };
}

// A name may stand here more than once with different forms, and the first that fits is used: "tap
// 10 20" has too many words for "tap TARGET" and goes on to "tap N N". The numbers given to
// `point`, `seconds` and `text` are places in the form, so the two have to be changed together.
std::vector<Command> commands()
{
    using C = const Call&;
    return {
        {"start-from FIXTURE", startFrom, false},
        {"java METHOD ANSWER", always(changeJavaMethod), false},
        {"launch", always([](C call) { call.session.launch(); }), false},
        {"wait TIME", always([](C call) { call.session.wait(call.seconds(1)); })},
        {"wait-for TARGET [TIME]", waitFor},
        {"wait-for-no TARGET [TIME]", waitForNo},
        {"tap TARGET", tapTarget},
        {"tap N N", always([](C call) { call.session.tap(call.point(1)); })},
        {"press TARGET [TIME]", [](C call) { return waitFor(call) ? Failure("it did not appear") : tapTarget(call); }},
        {"hold N N TIME", always([](C call) { call.session.hold(call.point(1), call.seconds(3)); })},
        {"drag N N N N", always([](C call) { call.session.drag(call.point(1), call.point(3)); })},
        {"scroll-to TARGET", scrollTo},
        {"seek TARGET [TIME]", seek},
        {"talk [TIME]", talk},
        {"close-all", closeAll},
        {"steer", steer},
        {"back", always([](C) { director().pressBackKey(); })},
        {"away TIME", always([](C call) { call.session.away(call.seconds(1)); })},
        {"expect TARGET", [](C call) { return unless(isOnScreen(call.target()), "it is not on screen"); }},
        {"expect-no TARGET", [](C call) { return unless(!isOnScreen(call.target()), "it is on screen"); }},
        {"expect-saved PATH VALUE", expectSaved, false},
        {"expect-recorded TEXT [N]", expectRecorded},
        {"texts", always([](C) { fmt::print("{}\n", fmt::join(visibleTexts(), "\n")); })},
        {"screen", always([](C) { fmt::print("{}", describeScreen()); })},
        {"saved", always([](C call) { fmt::print("{}\n", JsonHelper::writeStyled(call.session.saved())); }), false},
        {"shot FILE",
         [](C call) { return unless(call.session.picture().savePng(call.text(1)), "it can't be written"); }},
        {"native NAME [A] [B] [C]", callNative},
        {"monkey N", always([](C call) { playAtRandom(call.session, toInt(call.text(1))); })},
    };
}

bool fits(std::string kind, const std::string& word)
{
    // Brackets only say that a word may be left out. If it is there, "[TIME]" is checked like
    // "TIME".
    std::erase_if(kind, [](char character) { return character == '[' || character == ']'; });
    if (kind == "N")
        return word.find_first_not_of("-.0123456789") == word.npos;
    // Names other than N, TIME and TARGET, such as FILE, accept any word.
    return kind == "TIME" ? parseDuration(word).has_value() : kind != "TARGET" || isTargetName(word);
}

bool fits(const Words& form, const Words& words)
{
    // Starts at 1, because the caller has compared the names. A missing word is fine only where
    // the form has brackets, so "drag 1 2 3" is refused.
    for (std::size_t i = 1; i < form.size(); ++i)
        if (i < words.size() ? !fits(form[i], words[i]) : !form[i].starts_with('['))
            return false;
    // Words beyond the form are refused here, as the loop does not look at them.
    return words.size() <= form.size();
}

} // namespace

// Expects at least one word. Returns nothing if the command succeeded, or else the reason to show.
std::optional<std::string> runCommand(Session& session, const Words& words)
{
    // Remembers the forms that share the name, for the message if none fits. The views stay valid
    // after the table is gone, because they point to literals.
    std::vector<std::string_view> forms;
    for (const Command& command : commands()) {
        const Words form = split(command.form, ' ');
        if (form[0] != words[0])
            continue;
        forms.push_back(command.form);
        if (!fits(form, words))
            continue;
        if (command.needsLaunch && !session.isLaunched())
            return "the game has not been launched";
        // Some nodes only settle their looks as they are drawn.
        director().draw();
        return command.run({session, words});
    }
    return forms.empty() ? "there is no such command" : fmt::format("expected: {}", fmt::join(forms, ", or "));
}

// Takes a number and exactly one unit at its end: "90s" is 90 and "2h" is 7200, while "15" has no
// unit and is refused.
std::optional<double> parseDuration(std::string_view text)
{
    constexpr std::string_view Units = "smhd";
    // In the order of Units, as a unit's place there is its place here.
    constexpr std::array Seconds{1, 60, 3600, 86400};
    const auto unit = text.size() < 2 ? Units.npos : Units.find(text.back());
    // The first character that is not part of a number has to be the last of the text, which rules
    // out "1h30m".
    if (unit == Units.npos || text.find_first_not_of("-.0123456789") != text.size() - 1)
        return std::nullopt;
    return toDouble(text) * Seconds[unit];
}

// Follows a path of steps separated by dots. A step may be just the end of a key or id, so scripts
// can leave out long prefixes.
Value valueAtPath(Value tree, std::string_view path)
{
    for (const std::string& step : split(path, '.')) {
        Value next = tree[step];
        // An exact key goes first; failing that, the first key with this ending is taken.
        for (const auto& [key, member] : tree.members())
            next = !next && key.ends_with(step) ? member : next;
        // Elements are known by their text or, if they have none, by their id. If several have the
        // ending, the last one wins.
        for (const Value& element : tree.elements())
            next = (element.isText() ? element : element["id"]).text().ends_with(step) ? element : next;
        // One or two digits are a position in an array, so "3" is the element at 3, while "103" is
        // looked for as the end of an id.
        const bool isIndex = step.size() <= 2 && step.find_first_not_of("0123456789") == step.npos;
        tree = tree.isArray() && isIndex ? tree.at(toInt(step)) : next;
    }
    return tree;
}

} // namespace aror
