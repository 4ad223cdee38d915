#pragma once

#include "Commands.h"
#include "Script.h"
#include "Targets.h"

#include <gtest/gtest.h>

namespace engine {

void PrintTo(const Value& value, std::ostream* out);

} // namespace engine

namespace aror {

// A test of the real game on the starter city. The game's singletons have no teardown, so each test needs a process of
// its own: run them through ctest, or one at a time with --gtest_filter.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Plays lines of a script; `include` is relative to tests/play. Use as ASSERT_TRUE(play(...)).
    [[nodiscard]] bool play(std::string_view script);

    // A saved game of tests/fixtures, to change before launching from it.
    static Value fixture(std::string_view file);
    // Launches the game from that saved game, or from none.
    void launch(const Value& save = {});

    // A document as the game will get it.
    Value document(const std::string& id);
    // Replaces a document for this test. For before the launch.
    void setDocument(const std::string& id, const Value& content);
    // The same for one value at a dotted path, such as "locks.snowLevel". A null value removes it.
    void changeDocument(const std::string& id, std::string_view path, const Value& value);

    // How many lines of the log, of any level, contain the text.
    int countInLog(std::string_view text) const;

    Session game;

private:
    std::filesystem::path ownDocuments;
    std::vector<std::string> logLines;
};

// The tree with the value at a dotted path replaced, or removed when it is null. Steps are as for valueAtPath(); one
// that leads nowhere becomes a new key.
Value withValueAt(Value tree, std::string_view path, const Value& value);

} // namespace aror
