/*
 * Prepares and observes one game session for a test: it reads fixtures and documents as JSON,
 * launches the game and collects its log. Changed documents go to a private copy of the folder,
 * made at the first change, and the destructor deletes it.
 */
#include "support/GameTest.h"

#include "core/JsonHelper.h"

#include <unistd.h>

#include <fstream>

void engine::PrintTo(const Value& value, std::ostream* out)
{
    *out << aror::JsonHelper::write(value);
}

namespace aror {

namespace fs = std::filesystem;

GameTest::GameTest()
{
    setLogListener([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
}

GameTest::~GameTest()
{
    // The listener holds this object's address, so it must be gone before the object is.
    setLogListener({});
    if (!ownDocuments.empty())
        fs::remove_all(ownDocuments);
}

bool GameTest::play(std::string_view script)
{
    return playScript(game, script, fs::path(AROR_FIXTURES) / "../play/script");
}

Value GameTest::fixture(std::string_view file)
{
    const auto save = JsonHelper::parse(readFile(fs::path(AROR_FIXTURES) / file).value_or(""));
    EXPECT_TRUE(save) << file << " can't be read";
    return save.value_or(Value());
}

void GameTest::launch(const Value& save)
{
    if (save)
        game.useSave(JsonHelper::write(save));
    game.launch();
}

Value GameTest::document(const std::string& id)
{
    return JsonHelper::parse(readFile(game.setup.documents / (id + ".json")).value_or("")).value_or(Value());
}

void GameTest::setDocument(const std::string& id, const Value& content)
{
    // Only the first change copies the folder; later ones add to the same copy and keep what was
    // changed before.
    if (ownDocuments.empty()) {
        // The process id keeps tests that run side by side out of each other's folder.
        ownDocuments = fs::temp_directory_path() / fmt::format("aror-documents-{}", getpid());
        fs::remove_all(ownDocuments);
        fs::copy(fs::canonical(game.setup.documents), ownDocuments);
        // From here on document() reads the copy too, so changes build on one another.
        game.setup.documents = ownDocuments;
    }
    std::ofstream(ownDocuments / (id + ".json")) << JsonHelper::write(content);
}

void GameTest::changeDocument(const std::string& id, std::string_view path, const Value& value)
{
    setDocument(id, withValueAt(document(id), path, value));
}

int GameTest::countInLog(std::string_view text) const
{
    return static_cast<int>(
        std::ranges::count_if(logLines, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

Value withValueAt(Value tree, std::string_view path, const Value& value)
{
    const auto dot = path.find('.');
    const std::string step(path.substr(0, dot));
    const Value former = valueAtPath(tree, step);
    // Each call handles one step and passes the rest on: for "locks.snowLevel" the inner call
    // changes "snowLevel" within the former "locks", and this one puts the result back.
    const Value changed = dot == path.npos ? value : withValueAt(former, path.substr(dot + 1), value);
    if (tree.isArray()) {
        Value::Elements elements = tree.elements();
        auto place = std::ranges::find(elements, former);
        if (place != elements.end())
            place = elements.erase(place);
        // The new element takes the place of the erased one, or goes to the end if the step led
        // nowhere.
        if (changed)
            elements.insert(place, changed);
        return Value::array(elements);
    }
    std::string key = step;
    // A step that is no key itself stands for the first key that ends with it; once that is found,
    // has() stops further matches.
    for (const std::string& each : tree.members().keys())
        key = !tree.has(key) && each.ends_with(step) ? each : key;
    if (changed)
        tree.set(key, changed);
    else
        tree.erase(key);
    return tree;
}

} // namespace aror
