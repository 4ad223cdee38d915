#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class ElectionsMission;

// The standing of the elections: two candidates whose counts climb through the stage in which the popup was opened.
// They can be finished for gems, and their reward collected.
class ElectionsPopup : public UIOverlay {
public:
    // Null for no goal.
    static Ref<ElectionsPopup> create(const Ref<ElectionsMission>& goal);
    bool init(const Ref<ElectionsMission>& goal);

    // Asks whether to end the elections at once for gems.
    static void offerInstantFinish(const Ref<ElectionsMission>& goal);

    void confirmationPopUp();
    void collectReward();

private:
    struct Candidate {
        std::string_view votesKey;
        int finalVotes;
        int votes = 0;
        Ref<Label> label{};
    };

    void addButtons();
    void setupView();
    void setupCharacter(bool isLeft);
    void checkMissionState();
    void stepVotes();
    void countVotes(Candidate& candidate);
    double getStageProgress() const;

    Ref<ElectionsMission> election;
    Ref<MenuItem> finishButton;
    Ref<MenuItem> collectButton;
    int stage = 0;
    Candidate leftCandidate{"hardyVotes", 198765};
    Candidate rightCandidate{"greenVotes", 131313};
};

} // namespace aror
