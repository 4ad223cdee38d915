#pragma once

#include "engine/base/Value.h"

#include <filesystem>
#include <optional>
#include <set>

namespace engine {

// Finds asset files by name: in the search folder ("SD" or "HD"), then in the root above it, where the files that do
// not depend on the resolution lie. Names come from documents, so one that leads out of the root is refused.
class Assets {
public:
    void setRoot(std::filesystem::path folder) { root = std::move(folder); }
    void setSearchFolder(std::string folder) { searchFolder = std::move(folder); }
    const std::string& getSearchFolder() const { return searchFolder; }

    std::optional<std::filesystem::path> find(std::string_view name) const;

    // These report a file that is absent or malformed, and answer nothing.
    std::optional<std::string> read(std::string_view name);
    Value readPropertyList(std::string_view name);

    // Logs an asset that can't be used, once for each name, and counts it.
    void reportMissing(std::string_view name, std::string_view reason = "is missing");
    const std::set<std::string>& getMissing() const { return missing; }

private:
    std::filesystem::path root;
    std::string searchFolder;
    std::set<std::string> missing;
};

Assets& assets();

} // namespace engine
