#pragma once

#include "panels/characters/CharacterPopup.h"

namespace aror {

class WorkerModel;

// Introduces an employed worker: what they say, how skilled they are, where they work and where they would like to.
class WorkerInfoPopup : public CharacterPopup {
public:
    // Null for no worker.
    static Ref<WorkerInfoPopup> create(const Ref<WorkerModel>& worker);
    bool init(const Ref<WorkerModel>& worker);

private:
    // Without a picture there is only the caption.
    void addJob(std::string_view caption, const Ref<Node>& picture, Point top);
};

} // namespace aror
