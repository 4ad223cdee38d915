#pragma once

#include "map/Transporter.h"

namespace aror {

// Stands in for the taxi while the tree's sleigh reward is active. It is driven the same way, to the sound of bells.
class Sleigh : public Transporter {
public:
    static Ref<Sleigh> create() { return make<Sleigh>(); }
    void init();
};

} // namespace aror
