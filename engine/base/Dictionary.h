#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Values by text key, walked in the order they were stored. A key stored again moves to the end.
template <class T>
class Dictionary {
public:
    void set(std::string key, T value)
    {
        entries.erase(key);
        entries.emplace(std::move(key), std::move(value));
    }

    // Answers whether the key was there.
    bool erase(std::string_view key) { return entries.erase(std::string(key)) > 0; }
    void clear() { entries.clear(); }

    const T* find(std::string_view key) const
    {
        const auto entry = entries.find(key);
        return entry == entries.end() ? nullptr : &entry->second;
    }

    T* find(std::string_view key)
    {
        auto entry = entries.find(key);
        return entry == entries.end() ? nullptr : &entry.value();
    }

    // The value under the key, or an empty one.
    T get(std::string_view key) const
    {
        const T* value = find(key);
        return value ? *value : T{};
    }

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    bool empty() const { return entries.empty(); }
    int size() const { return static_cast<int>(entries.size()); }

    // Copies, for walks that may change the dictionary.
    std::vector<std::string> keys() const
    {
        std::vector<std::string> all;
        all.reserve(entries.size());
        for (const auto& entry : entries)
            all.push_back(entry.first);
        return all;
    }

    std::vector<T> values() const
    {
        std::vector<T> all;
        all.reserve(entries.size());
        for (const auto& entry : entries)
            all.push_back(entry.second);
        return all;
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    using Entry = std::pair<std::string, T>;
    tsl::ordered_map<std::string, T, TextHash, std::equal_to<>, std::allocator<Entry>, std::vector<Entry>> entries;
};

} // namespace engine
