#pragma once

#include "characters/CharacterModel.h"

namespace aror {

class CharacterMission;
class OwnerView;

// A named character: the owner of a business, the protagonist or Santa. Missions pass through it: one may be on
// offer (triggered), one being worked on (current), and one waiting to be handed in (completed).
class OwnerModel : public CharacterModel {
public:
    static Ref<OwnerModel> create(const Value& record, const std::string& id) { return make<OwnerModel>(record, id); }
    void init(const Value& record, const std::string& id);

    Ref<OwnerView> getOwnerView() const;

    // No job, and no mission to offer or to hand in. A current mission does not count.
    bool characterIdle() const;
    bool canTriggerMission() const { return characterIdle(); }
    bool canAcceptMission() const { return characterIdle() && !currentMission; }

    void triggerMission(const Ref<CharacterMission>& mission);
    void clearTriggeredMission() { triggeredMission.reset(); }
    void acceptMission(const Ref<CharacterMission>& mission);
    void completedMission(const Ref<CharacterMission>& mission);
    void removeMission(const Ref<CharacterMission>& mission);

    const Ref<CharacterMission>& getCurrentMission() const { return currentMission; }
    Ref<CharacterMission> getTriggeredMission() const { return triggeredMission.lock(); }
    Ref<CharacterMission> getCompletedMission() const { return missionToHandIn.lock(); }

    // Costumes are not saved.
    void setCostume(const std::string& id, const std::string& costumeSkin);
    const std::string& getOwnerKey() const { return ownerKey; }
    const std::string& getSkin() const { return skin; }

    const std::string& getBusinessKey() const { return businessKey; }
    void setBusinessKey(const std::string& key) { businessKey = key; }
    const std::string& getOpengraphID() const { return opengraphID; }

private:
    std::string ownerKey;
    std::string skin;
    std::string businessKey;
    std::string opengraphID;
    Ref<CharacterMission> currentMission;
    Weak<CharacterMission> triggeredMission;
    Weak<CharacterMission> missionToHandIn;
};

} // namespace aror
