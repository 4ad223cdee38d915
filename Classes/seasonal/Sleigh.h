#pragma once

#include "map/Transporter.h"

namespace aror {

// Stands in for the taxi while the tree's sleigh reward is active. It is driven the same way, to the sound of bells.
class Sleigh : public Transporter {
public:
    static Ref<Sleigh> create() { return make<Sleigh>(); }
    void init();

    void pickupWorker(const Ref<WorkerView>& view) override;
    void transportWorker(const Ref<WorkerView>& view = nullptr) override;
    void dropWorker(const Ref<WorkerView>& view) override;

protected:
    void playLoopSound() override;
};

} // namespace aror
