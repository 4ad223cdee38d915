#pragma once

#include "core/JsonHelper.h"
#include "support/GameTest.h"

namespace aror {

// Reads the starter city's documents without launching the game.
class ContentTest : public GameTest {
protected:
    // An entry of a document, and the words that tell an author where it is.
    struct Entry {
        std::string id;
        std::string place;
        Value value;

        const Value& operator[](std::string_view key) const { return value[key]; }
    };

    const Value& data(const std::string& id)
    {
        if (!documents.contains(id))
            documents[id] = document(id)["data"];
        return documents[id];
    }

    // Where an entry is an array, each of its elements.
    std::vector<Entry> entries(const std::string& id)
    {
        std::vector<Entry> all;
        for (const auto& [key, entry] : data(id).members())
            for (const Value& value : entry.isArray() ? entry.elements() : Value::Elements{entry})
                all.push_back({key, fmt::format("{}.json, entry \"{}\"", id, key), value});
        EXPECT_FALSE(all.empty()) << id << ".json has no entries";
        return all;
    }

    // The texts of a list in a text, or the plain text alone. None for an empty one.
    static std::vector<std::string> namesIn(const Entry& entry, std::string_view key)
    {
        const std::string& text = entry[key].text();
        if (!text.starts_with('['))
            return text.empty() ? std::vector<std::string>{} : std::vector{text};
        const auto list = JsonHelper::parse(text);
        require(list.has_value(), entry.place, fmt::format("\"{}\" is not a list", key));
        std::vector<std::string> names;
        for (const Value& name : list.value_or(Value()).elements())
            names.push_back(name.text());
        return names;
    }

    static void require(bool holds, std::string_view place, std::string_view fault)
    {
        if (!holds)
            ADD_FAILURE() << place << ": " << fault;
    }

private:
    std::map<std::string, Value> documents;
};

} // namespace aror
