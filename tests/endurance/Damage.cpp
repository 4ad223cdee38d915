/*
 * Lists the ways to spoil a document and applies one of them to a tree. allDamagesOf() walks the
 * tree, keeps one sample value for each path, and pairs the path with replacements that suit the
 * sample. appliedTo() follows such a path through a tree and returns the changed tree; it may draw
 * random numbers on the way, so the result depends on the current seed.
 */
#include "endurance/Damage.h"

#include "core/JsonHelper.h"

#include <span>

namespace aror {
namespace {

using Path = std::vector<std::string>;

// "data" counts only at the top of a document: below {"data"} the keys are ids and become "*",
// while a "data" deeper down keeps its own keys. The other names count at any depth.
bool holdsRecordsById(const Path& path)
{
    static const std::set<std::string> keys{"regions", "current", "goals", "decorations", "rewards"};
    return path == Path{"data"} || (!path.empty() && keys.contains(path.back()));
}

// Notes a sample of each kind of key below `path`.
void collectKinds(const Value& tree, const Path& path, std::map<Path, Value>& kinds)
{
    const auto descend = [&](const std::string& step, const Value& child) {
        Path longer = path;
        longer.push_back(step);
        // The first sample found for a path stays. The descent still goes into every record, so a
        // key that only a later record has is noted too.
        kinds.emplace(longer, child);
        collectKinds(child, longer, kinds);
    };
    for (const auto& [key, member] : tree.members())
        descend(holdsRecordsById(path) ? "*" : key, member);
    for (const Value& element : tree.elements())
        descend("*", element);
}

// The empty value that comes first stands for removal. Numbers are held as text, so the text
// decides: "20" gets extreme numbers, "fern-dance" gets a list and "nonsense".
std::vector<Value> replacementsFor(const Value& sample)
{
    const Value list = Value::array({"7"});
    const Value dictionary = Value::dictionary({{"7", "7"}});
    if (!sample.isText())
        return {{}, "nonsense", sample.isArray() ? dictionary : list};
    const std::string& text = sample.text();
    if (text.starts_with('['))
        return {{}, list, "[\"nonsense\", 7, {}]", "[]"};
    if (text.empty() || text.find_first_not_of("-.0123456789") != text.npos)
        return {{}, list, "nonsense"};
    // A price is four numbers with dashes between them.
    if (std::ranges::count(text, '-') > 1)
        return {{}, list, "0-0-0-0", "2147483647-2147483647-2147483647-2147483647"};
    return {{}, dictionary, "0", "-2147483648", "2147483647", "99999999999999999999999999999999999999999"};
}

// Each call takes one step off the path, and the replacement goes in where the path ends. A null
// coming back removes the key or element. A key that the tree lacks is not added, so a path that
// leads nowhere changes nothing.
Value replaced(const Value& tree, std::span<const std::string> path, const Value& replacement)
{
    if (path.empty())
        return replacement;
    // Some records of a longer list stay whole, so that the game gets far enough to meet the others.
    const bool sparesSome = path[0] == "*" && tree.size() > 3;
    const auto damaged = [&](const Value& child) {
        return sparesSome && randomBelow(3) == 0 ? child : replaced(child, path.subspan(1), replacement);
    };
    Value result = tree.isArray() && path[0] == "*" ? Value::array() : tree;
    for (const auto& [key, member] : tree.members()) {
        if (path[0] != "*" && path[0] != key)
            continue;
        if (const Value changed = damaged(member))
            result.set(key, changed);
        else
            result.erase(key);
    }
    for (const Value& element : tree.elements())
        if (const Value changed = path[0] == "*" ? damaged(element) : Value())
            result.append(changed);
    return result;
}

} // namespace

Value Damage::appliedTo(const Value& tree) const
{
    return replaced(tree, path, replacement);
}

bool Damage::overlaps(const Damage& other) const
{
    // The comparison stops at the first difference or at the end of the shorter path, so two
    // damages overlap when one path begins with the other: "data.*" overlaps "data.*.id", but
    // "data.*.id" does not overlap "data.*.time".
    const auto [mine, theirs] = std::ranges::mismatch(path, other.path);
    return document == other.document && (mine == path.end() || theirs == other.path.end());
}

std::string Damage::describe() const
{
    const std::string json = replacement ? JsonHelper::write(replacement) : "removed";
    return fmt::format("{}: {} = {}", document, fmt::join(path, "."), json.substr(0, json.find('\n')));
}

std::vector<Damage> allDamagesOf(const std::string& document, const Value& tree)
{
    // The map is sorted, so the same tree gives the damages in the same order. The root itself is
    // not among the kinds, so each path has at least one step.
    std::map<Path, Value> kinds;
    collectKinds(tree, {}, kinds);
    std::vector<Damage> damages;
    for (const auto& [path, sample] : kinds)
        for (const Value& replacement : replacementsFor(sample))
            damages.push_back({document, path, replacement});
    return damages;
}

} // namespace aror
