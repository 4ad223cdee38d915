#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// A building's card, shown before the older store sells it. The card itself spends and places nothing.
class BuildConfirmationPopup : public UIOverlay {
public:
    // `entry` is from the "buildingsequences" document.
    static Ref<BuildConfirmationPopup> create(const Value& entry);
    void init(const Value& entry);

    // What the BUILD button does before the popup closes.
    void setTarget(Callback action) { target = std::move(action); }
    void build();
    void hideclose() override;

private:
    void addPicture(const Value& description);
    void addFacts(const Value& entry, const Value& description);
    // A caption and its value, at their heights above the screen's centre. Answers the value.
    Ref<Label> addFact(std::string_view caption, Point captionOffset, std::string_view value, float valueY);
    void addBuildButton();

    Callback target;
};

} // namespace aror
