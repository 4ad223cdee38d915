#pragma once

#include "Prelude.h"

namespace aror {

// One way of spoiling one kind of key, in most of the places where that kind occurs in a document.
struct Damage {
    std::string document;
    // The keys that lead there. "*" stands for every element of a list, and for every record of a dictionary by id.
    std::vector<std::string> path;
    // What the key holds instead. Null removes it.
    Value replacement;

    Value appliedTo(const Value& tree) const;
    // Whether one of the two would hide the other.
    bool overlaps(const Damage& other) const;
    std::string describe() const;
};

// Every kind of key in the tree removed, given each other type, and given absurd values.
std::vector<Damage> allDamagesOf(const std::string& document, const Value& tree);

} // namespace aror
