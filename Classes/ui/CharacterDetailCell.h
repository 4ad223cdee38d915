#pragma once

#include "ui/UIOverlayCell.h"

namespace aror {

class CharacterModel;

// A row that shows one worker, with a portrait that fidgets every few seconds, or an empty slot.
class CharacterDetailCell : public UIOverlayCell {
public:
    // Resets the row first.
    void setCharacterModel(const Ref<CharacterModel>& model);
    Ref<CharacterModel> getCharacterModel() const { return characterModel.lock(); }

    virtual void tick(float dt);

private:
    void addPortrait(const Ref<CharacterModel>& model);
    void playIdleAnimation();

    Weak<CharacterModel> characterModel;
    float idleTime = 0;
};

} // namespace aror
