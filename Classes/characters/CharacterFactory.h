#pragma once

#include "Prelude.h"

namespace aror {

class AnimationNode;
class CharacterController;

// Reads the "characters" document. It brings the named characters into the world, and builds their figures for
// wherever the interface shows them.
class CharacterFactory : public Object {
public:
    // The scale at which figures stand in the street.
    static constexpr float StreetScale = 0.09f;

    static CharacterFactory& defaultFactory();
    void init();

    const Value& getCharactersInfo() const { return charactersInfo; }

    // An id without a record is logged, and makes nobody.
    void createOwner(CharacterController* controller, const std::string& id, const std::string& businessKey);
    void createSanta(CharacterController* controller, const std::string& id, const std::string& businessKey);

    // Null for an unknown character or kind of animation. `skin` replaces the record's own. A frame animation comes
    // in one size, and is never flipped.
    Ref<AnimationNode> getAnimNodeForCharacter(const std::string& id, float scale = StreetScale, bool flip = false,
                                               bool useCache = true, const std::string& skin = {}) const;
    static Ref<AnimationNode> getAnimNodeForRecord(const Value& record, float scale = StreetScale, bool flip = false,
                                                   bool useCache = true, const std::string& skin = {});
    // A figure of the skeleton that all named characters share.
    static Ref<AnimationNode> getAnimNodeForSkin(const std::string& skin, float scale = StreetScale,
                                                 bool useCache = true);
    // Only skeletons have a face to change.
    static void setMoodForAnimNode(std::string_view mood, const Ref<AnimationNode>& node);

private:
    Value charactersInfo;
};

} // namespace aror
