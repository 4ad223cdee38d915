#pragma once

#include "engine/base/Value.h"

#include <filesystem>

namespace engine {

// The small store of named settings that outlives the process. Without a file it lives in memory only.
class Settings {
public:
    // Reads the file, if there is one, and flushes to it from now on.
    void open(std::filesystem::path path);
    // Writes the file if anything changed. Going to the background does so too.
    void flush();

    std::string getText(std::string_view key, std::string_view fallback = "") const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const;
    double getReal(std::string_view key, double fallback = 0) const;

    void setText(std::string_view key, std::string_view text) { store(key, text); }
    void setBool(std::string_view key, bool on) { store(key, Value::flag(on)); }
    void setInt(std::string_view key, std::int64_t number) { store(key, number); }
    void setReal(std::string_view key, double number) { store(key, number); }

private:
    void store(std::string_view key, Value value);

    std::filesystem::path file;
    Value values = Value::dictionary();
    bool changed = false;
};

Settings& settings();

} // namespace engine
