#pragma once

#include "map/Transporter.h"

namespace aror {

// The everyday vehicle. Its passenger sits between its back and its front, and the ride has its own music.
class Taxi : public Transporter {
public:
    static Ref<Taxi> create();
    void init();

    void pickupWorker(const Ref<WorkerView>& view) override;
    void transportWorker(const Ref<WorkerView>& view = nullptr) override;
    void dropWorker(const Ref<WorkerView>& view) override;

protected:
    void playLoopSound() override;
};

} // namespace aror
