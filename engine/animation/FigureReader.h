#pragma once

#include "engine/render/SpriteFrame.h"

#include <json/value.h>

namespace engine {

// What reading a skeleton and a frame animation have in common: the JSON, the pictures, and one report of the first
// fault with the place where it was met.
class FigureReader {
protected:
    // Runs `steps`. False, and a report under the name `file`, when they met a fault.
    bool read(std::string_view file, const Callback& steps);

    // Null after a fault.
    Json::Value parse(std::string_view file);
    void addSheet(std::string_view file);
    SpriteFrame picture(const std::string& name);
    float positive(const Json::Value& object, const char* key, float fallback);

    // Names what is being read, for the report.
    void enter(std::string_view kind, std::string_view name);
    void fail(std::string_view reason);
    bool hasFailed() const { return !fault.empty() || reported; }

    static std::vector<std::string> words(const Json::Value& text);

private:
    std::vector<Dictionary<SpriteFrame>> sheets;
    std::string place;
    std::string fault;
    // A file that could not be opened has been reported already.
    bool reported = false;
};

} // namespace engine
