#pragma once

#include "map/GameObjectModel.h"

namespace aror {

class CharacterController;
class CharacterView;
class ListAction;

// What every person on the map has: a name, a few words about them, and the timed action they are busy with.
class CharacterModel : public GameObjectModel {
public:
    // Both are null while the character is in no region.
    CharacterController* getCharacterController() const;
    Ref<CharacterView> getCharacterView() const;

    const std::string& getCharacterName() const { return characterName; }
    const std::string& getThumbnailName() const { return thumbnailName; }
    const std::string& getBlurb() const { return blurb; }
    bool getIsMale() const { return isMale; }
    bool getCanInteract() const { return canInteract; }
    void setCanInteract(bool can) { canInteract = can; }

    const Ref<ListAction>& getAction() const { return action; }
    // Has the view begin the action. Null clears it without telling the view.
    void setAction(const Ref<ListAction>& next);
    // Has the view take up a saved action where it left off.
    void loadAction(const Ref<ListAction>& saved);

protected:
    std::string characterName;
    std::string thumbnailName;
    std::string blurb;
    bool isMale = false;

private:
    Ref<ListAction> action;
    bool canInteract = true;
};

} // namespace aror
