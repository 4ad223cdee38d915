/*
 * Finds what a script names in the running scene and works out where to touch it. A name is taken
 * apart from the outside in: first a number such as @2, then a holder before >, then the kind and
 * id that findByName matches against the visible nodes. Results stay in drawing order, so the last
 * one lies on top, and findTarget picks that unless a number is given. Being found doesn't mean
 * being on screen; Target says which. The same searches serve the random player and the
 * description printed on failure.
 */
#include "Targets.h"

#include "core/WorldLayer.h"
#include "map/GameObjectView.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/StatusButton.h"

namespace aror {
namespace {

using Test = std::function<bool(const Node&)>;

// The HUD and the hints layer are asked only once this holds.
bool isLoaded()
{
    return director().getRunningScene() && WorldLayer::sharedWorldLayer().getCurrentRegion();
}

Rect rectOf(const Node& node)
{
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->getTextRect();
    if (const auto* view = dynamic_cast<const GameObjectView*>(&node))
        return view->getRect();
    return {{}, node.getContentSize()};
}

// Something partly on screen is aimed at where it shows, as long as a fair part of it does.
Target targetOf(const Ref<Node>& node)
{
    const Rect box = node->getWorldTransform().apply(rectOf(*node));
    Rect shown = box.intersection({{}, screenSize()});
    // Cuts the box down by the clipping of the node and each of its ancestors, so a row scrolled
    // out of its list doesn't count as shown.
    for (const Node* each = node.get(); each; each = each->getParent())
        shown = shown.intersection(each->getClipRect().value_or(shown));
    // Half the length or 60 points will do, whichever is less, but at least 1: a button 40 wide
    // must show 20, a panel 300 wide only 60. Both directions must pass.
    const auto enough = [](float part, float whole) { return part >= 1 && part >= std::min(whole / 2, 60.f); };
    const bool onScreen = enough(shown.size.width, box.size.width) && enough(shown.size.height, box.size.height);
    return {node, onScreen ? shown.centre() : box.centre(), onScreen};
}

// An invisible node hides its whole branch. A fully transparent one is only left out itself, and
// its children are still looked at.
void collect(const Ref<Node>& node, const Test& test, std::vector<Target>& found)
{
    if (!node->isVisible())
        return;
    if (node->getOpacity() > 0 && test(*node))
        found.push_back(targetOf(node));
    for (const auto& child : node->getChildren())
        collect(child, test, found);
}

// Every visible node that passes, in drawing order, on screen or not.
std::vector<Target> findAll(const Test& test)
{
    std::vector<Target> found;
    if (const auto& scene = director().getRunningScene())
        collect(scene, test, found);
    return found;
}

template <class T>
std::vector<Target> findAllOf(const std::function<bool(const T&)>& test)
{
    return findAll([&](const Node& node) {
        const auto* candidate = dynamic_cast<const T*>(&node);
        return candidate && test(*candidate);
    });
}

std::vector<Target> onlyOnScreen(std::vector<Target> targets)
{
    std::erase_if(targets, [](const Target& target) { return !target.onScreen; });
    return targets;
}

// Names in a script stand on one line, so a label's line breaks must match as spaces.
std::string oneLine(std::string text)
{
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// A label with exactly this text wins if one is on screen. Otherwise any label containing it will
// do, so "Build" finds "Build more" when no plain "Build" shows.
std::vector<Target> findText(std::string_view text)
{
    auto whole = findAllOf<Label>([&](const Label& label) { return oneLine(label.getText()) == text; });
    if (!onlyOnScreen(whole).empty())
        return whole;
    return findAllOf<Label>([&](const Label& label) { return oneLine(label.getText()).find(text) != text.npos; });
}

std::vector<Target> findByName(std::string_view name)
{
    // Without a colon this is the whole name, because npos + 1 is 0.
    const std::string_view id = name.substr(name.find(':') + 1);
    if (name.starts_with('"'))
        return findText(name.substr(1, name.size() - 2));
    // Pictures match by their beginning and controls exactly, while objects and missions match by
    // their ending.
    if (name.starts_with("picture:"))
        return findAllOf<Sprite>([&](const Sprite& sprite) { return sprite.getPicture().starts_with(id); });
    if (name.starts_with("control:"))
        return findAll([&](const Node& node) { return node.getUserText() == id; });
    if (name.starts_with("object:"))
        return findAllOf<GameObjectView>([&](const auto& view) { return view.getViewKey().ends_with(id); });
    if (name.starts_with("mission:"))
        return findAllOf<StatusButton>([&](const auto& button) { return button.getOwnerKey().ends_with(id); });
    // Whatever is left is taken for the hint. It is a point without a node, so users of a target
    // must check `node` for null.
    if (const auto point = isLoaded() ? HintsLayer::sharedLayer().getPointedAt() : std::nullopt)
        return {{nullptr, *point, Rect{{}, screenSize()}.contains(*point)}};
    return {};
}

// What stands before and after a > outside quotes. Without one, all of it is after.
std::pair<std::string_view, std::string_view> splitHolder(std::string_view name)
{
    // A quoted name is searched only behind its closing quote, so a > in a label's text doesn't
    // split it. mission:Bread>"Go" becomes mission:Bread and "Go".
    const auto mark = name.find('>', name.starts_with('"') ? name.find('"', 1) : 0);
    return mark == name.npos ? std::pair(std::string_view(), name)
                             : std::pair(name.substr(0, mark), name.substr(mark + 1));
}

std::vector<Target> findHeld(std::string_view name)
{
    const auto [holderName, ownName] = splitHolder(name);
    auto found = findByName(ownName);
    if (holderName.empty())
        return found;
    const auto holders = findByName(holderName);
    std::erase_if(found, [&](const Target& target) {
        return std::ranges::none_of(holders, [&](const Target& holder) {
            // A holder in a table row stands for the whole row, so a label there can name the
            // button beside it. A hint has no node, so it neither holds nor is held.
            const Node* row = holder.node ? holder.node->findAncestor<TableViewCell>() : nullptr;
            return holder.node && target.node && target.node->isInside(row ? *row : *holder.node);
        });
    });
    return found;
}

std::optional<Target> nthInReadingOrder(std::vector<Target> targets, int number)
{
    const Node* front = isLoaded() ? HUD::commonHUD().getFrontScreen() : nullptr;
    const auto isBehind = [front](const Target& target) {
        return !front || !target.node || !target.node->isInside(*front);
    };
    // Targets behind the front screen are dropped only if some lie inside it; otherwise all stay.
    if (!std::ranges::all_of(targets, isBehind))
        std::erase_if(targets, isBehind);
    // Heights are rounded to steps of 8 points, so that slight differences don't break a row: 403
    // and 398 both give 50 and are then sorted from left to right. The minus puts the greatest
    // height first.
    std::ranges::stable_sort(
        targets, {}, [](const Target& target) { return std::pair(-std::round(target.centre.y / 8), target.centre.x); });
    return number >= 1 && number <= std::ssize(targets) ? std::optional(targets[number - 1]) : std::nullopt;
}

// The name without an ending such as @2, and that number; 0 without one.
std::pair<std::string_view, int> splitNumber(std::string_view name)
{
    // An @ inside quotes belongs to the text, so "a@2" stays whole, while "a"@2 asks for the
    // second "a".
    const auto at = name.rfind('@');
    if (at == name.npos || name.ends_with('"'))
        return {name, 0};
    return {name.substr(0, at), toInt(name.substr(at + 1))};
}

std::string picturesIn(Node& node)
{
    std::string picture;
    node.forEachInTree([&](Node& each) {
        if (const auto* sprite = dynamic_cast<Sprite*>(&each); sprite && sprite->isShowing())
            picture += " picture:" + sprite->getPicture();
    });
    return picture;
}

} // namespace

// Judges only the form of the name, holder included, and never looks at the scene.
bool isTargetName(std::string_view name)
{
    const auto [holder, held] = splitHolder(splitNumber(name).first);
    if (!holder.empty() && !isTargetName(holder))
        return false;
    name = held;
    return name == "hint" || (name.size() > 2 && name.starts_with('"') && name.ends_with('"')) ||
           name.starts_with("picture:") || name.starts_with("control:") || name.starts_with("object:") ||
           name.starts_with("mission:");
}

std::optional<Target> findTarget(std::string_view name)
{
    const auto [bareName, number] = splitNumber(name);
    const auto all = findHeld(bareName);
    // The number counts targets that are off screen too, so check onScreen before touching the
    // result.
    if (number != 0)
        return nthInReadingOrder(all, number);
    // The topmost one on screen, or failing that the last of all, whose centre still tells where
    // it lies.
    const auto shown = onlyOnScreen(all);
    return all.empty() ? std::nullopt : std::optional(shown.empty() ? all.back() : shown.back());
}

bool isOnScreen(std::string_view name)
{
    const auto target = findTarget(name);
    return target && target->onScreen;
}

std::vector<std::string> visibleTexts()
{
    std::vector<std::string> texts;
    for (const Target& target : onlyOnScreen(findAllOf<Label>([](const Label&) { return true; })))
        texts.push_back(oneLine(as<Label>(target.node)->getText()));
    return texts;
}

std::vector<Target> visibleButtons()
{
    // Only enabled items that sit directly in a menu count as buttons.
    return onlyOnScreen(findAllOf<MenuItem>(
        [](const MenuItem& item) { return item.isEnabled() && dynamic_cast<const Menu*>(item.getParent()); }));
}

std::vector<Target> visibleObjects()
{
    return onlyOnScreen(findAllOf<GameObjectView>([](const auto&) { return true; }));
}

// Uses the forms that findTarget takes, so a name printed here can go into a script. A button
// without a control id is described by the pictures showing in it.
std::string describeScreen()
{
    std::string lines = fmt::format("  texts: \"{}\"\n", fmt::join(visibleTexts(), "\" \""));
    const auto addLine = [&lines](const Target& target, const std::string& what) {
        lines += fmt::format("  at {:.0f} {:.0f}:{}\n", target.centre.x, target.centre.y, what);
    };
    for (const Target& button : visibleButtons()) {
        const std::string& id = button.node->getUserText();
        addLine(button, id.empty() ? picturesIn(*button.node) : " control:" + id);
    }
    for (const Target& object : visibleObjects())
        addLine(object, " object:" + as<GameObjectView>(object.node)->getViewKey());
    if (const auto hint = findTarget("hint"))
        addLine(*hint, " hint");
    return lines;
}

} // namespace aror
