#pragma once

#include "characters/ListAction.h"
#include "map/AnimationNode.h"

namespace aror {

class CharacterView;

// A job done on the spot: the character plays its standing and its walking animation by turns until the time is up.
class IndividualAction : public ListAction, public AnimationNodeDelegate {
public:
    static Ref<IndividualAction> create(const std::string& id, const Value& entry)
    {
        return make<IndividualAction>(id, entry);
    }

    void start() override;
    void finish() override;
    // Has the character play the first of the action's animations.
    void perform();
    void animNodeFinishedAnimation(const std::string& animation) override;

    Ref<CharacterView> getCharacterView() const { return characterView.lock(); }
    // The action listens to the view's figure for as long as it has the view.
    void setCharacterView(const Ref<CharacterView>& view);

private:
    Weak<CharacterView> characterView;
};

} // namespace aror
