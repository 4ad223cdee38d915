/*
 * Prepares a session with a saved city in which everything is busy, and can multiply that city.
 * The save is read from a fixture and changed by functions that `transformed` applies to each
 * value in the tree. For more than one city, the ids of what can be copied are gathered first, and
 * both the save and the game's documents then get copies under numbered ids. The two have to use
 * the same ids and numbers, or a copy in the save would have no record to go with it.
 */
#include "BusyCity.h"

#include "core/JsonHelper.h"

namespace aror {
namespace {

namespace fs = std::filesystem;

using Ids = std::set<std::string>;

// The documents whose records are copied along with the buildings.
constexpr std::array CopiedDocuments{"buildings", "buildingsequences", "items", "characters"};

// A file that can't be read or parsed gives a default Value instead of an error.
Value readJson(const fs::path& file)
{
    return JsonHelper::parse(readFile(file).value_or("")).value_or(Value());
}

// The tree with `change` applied to everything in it, from the leaves up.
Value transformed(const Value& tree, const std::function<Value(const Value&)>& change)
{
    // An array is rebuilt from nothing, as its elements are appended; a dictionary starts as a
    // copy whose members are then overwritten. By the time `change` sees a value, its children
    // have been changed.
    Value result = tree.isArray() ? Value::array() : tree;
    for (const Value& element : tree.elements())
        result.append(transformed(element, change));
    for (const auto& [key, member] : tree.members())
        result.set(key, transformed(member, change));
    return change(result);
}

// Renames only values whose whole text is an id, so references inside the record follow along: for
// number 2, "abc" becomes "abc-2". Dictionary keys are left to the caller.
Value copyOf(const Value& tree, const Ids& ids, int number)
{
    return transformed(tree, [&](const Value& value) {
        return ids.contains(value.text()) ? Value(fmt::format("{}-{}", value.text(), number)) : value;
    });
}

// Of everything that is copied: all but the Christmas tree, of which there can be only one.
Ids idsToCopy(const Value& save, const fs::path& documents)
{
    Ids ids;
    for (const auto& [id, building] : readJson(documents / "buildings.json")["data"].members())
        if (building["type"] != "Christmas")
            ids.insert({id, building["character"].text(), building["item1"].text(), building["item2"].text(),
                        building["item3"].text()});
    for (const auto& [key, region] : save["regions"].members())
        for (const Value& worker : region["characters"].elements())
            ids.insert(worker["id"].text());
    ids.erase("");
    return ids;
}

void multiplyDocument(const fs::path& file, const Ids& ids, int times)
{
    const Value records = readJson(file)["data"];
    Value all = records;
    for (const auto& [key, record] : records.members()) {
        // The original counts as one, so 3 times adds the copies 1 and 2. Reading from `records`
        // while adding to `all` keeps copies from being copied again.
        for (int number = 1; number < times && (ids.contains(key) || ids.contains(record["name"].text())); ++number) {
            Value copy = copyOf(record, ids, number);
            // A skin may be named like its owner, and is not copied.
            if (record.has("animations"))
                copy.set("animations", record["animations"]);
            if (record.has("anim"))
                copy.set("anim", record["anim"]);
            all.set(fmt::format("{}-{}", key, number), copy);
        }
    }
    replaceFile(file, JsonHelper::write(Value::dictionary({{"data", all}})));
}

Value multiplySave(const Value& save, const Ids& ids, int times)
{
    // This is called for each value in the save, not just for regions, so it has to cope with
    // values that have neither list.
    return transformed(save, [&](Value region) {
        for (const char* list : {"buildings", "characters"}) {
            Value entries = region[list];
            for (int number = 1; number < times; ++number)
                for (const Value& entry : region[list].elements())
                    if (ids.contains(entry["id"].text()))
                        entries.append(copyOf(entry, ids, number));
            // Without this test, values that have no such list would be given one.
            if (entries)
                region.set(list, entries);
        }
        return region;
    });
}

// Knows what it is looking at by the fields alone, as it too is applied to the whole tree.
Value madeBusy(Value part)
{
    if (part.has("iapelvescount"))
        part.set("iapelvescount", 10);
    // An item that could be stocked is selling instead.
    if (part.has("statetime") && part["state"] == "2") {
        part.set("state", 5);
        part.set("statetime", 20);
    }
    return part;
}

} // namespace

void useBusyCity(Session& session, int times)
{
    const Value save = transformed(readJson(fs::path(AROR_FIXTURES) / "full-city.json"), madeBusy);
    // The ids come from the documents as they were, so this has to precede multiplyDocument.
    const Ids ids = idsToCopy(save, session.setup.documents);
    session.useSave(JsonHelper::write(multiplySave(save, ids, times)));
    if (times == 1)
        return;
    // The copies are written to a folder of the session's own, and the setup is pointed there, so
    // the documents it started with stay as they are.
    const fs::path documents = session.setup.data / "documents";
    fs::copy(fs::canonical(session.setup.documents), documents);
    session.setup.documents = documents;
    for (const char* id : CopiedDocuments)
        multiplyDocument(documents / fmt::format("{}.json", id), ids, times);
}

} // namespace aror
