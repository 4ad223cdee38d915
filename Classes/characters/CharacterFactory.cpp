/*
 * Turns records of the "characters" document into owners on the street and into figures for
 * display. Lookups by id read charactersInfo, so init has to fill it first. createOwner and
 * createSanta share spawn, which builds a model and a view and hands both to
 * CharacterController::ownerSpawned. The figure methods narrow step by step from id to record to
 * skin, and setMoodForAnimNode changes the face of a finished one.
 */
#include "characters/CharacterFactory.h"

#include "characters/CharacterController.h"
#include "characters/OwnerModel.h"
#include "core/TouchDBHelper.h"
#include "seasonal/SantaView.h"

namespace aror {
namespace {

template <class View>
Ref<View> spawn(CharacterController& controller, const Value& record, const std::string& id,
                const std::string& businessKey)
{
    if (!record.isDictionary()) {
        logWarning("The building {} names the unknown character \"{}\"", businessKey, id);
        return nullptr;
    }
    const auto model = OwnerModel::create(record, id);
    auto view = View::create(record, id);
    // Must precede ownerSpawned, which puts the view on the street, where the entry column is
    // taken from the owner's business.
    model->setBusinessKey(businessKey);
    controller.ownerSpawned(id, model, view);
    return view;
}

// "angry" borrows the annoyed mouth, and a mood not listed here, even an empty one, gets "smiles".
// A mood that names its own mouth is returned as passed in, so the result is valid only as long as
// the caller's text.
std::string_view mouthFor(std::string_view mood)
{
    if (mood == "sad" || mood == "annoyed" || mood == "surprised")
        return mood;
    if (mood == "angry")
        return "annoyed";
    if (mood == "laughing")
        return "laughing2";
    return mood == "talk-pause" ? "default/talking/talking1" : "smiles";
}

} // namespace

CharacterFactory& CharacterFactory::defaultFactory()
{
    return singleton<CharacterFactory>();
}

void CharacterFactory::init()
{
    charactersInfo = TouchDBHelper::sharedHelper().getDictionaryForKey("characters")["data"];
}

void CharacterFactory::createOwner(CharacterController* controller, const std::string& id,
                                   const std::string& businessKey)
{
    spawn<OwnerView>(*controller, charactersInfo[id], id, businessKey);
}

void CharacterFactory::createSanta(CharacterController* controller, const std::string& id,
                                   const std::string& businessKey)
{
    // CharacterLayer sends new arrivals walking, so he has to be stopped after the spawn and
    // before the reward sequence starts. An unknown id gives null and skips all this.
    if (const auto santa = spawn<SantaView>(*controller, charactersInfo[id], id, businessKey)) {
        santa->moveToEntrance();
        santa->stopMoving();
        santa->startRewardSequence();
    }
}

Ref<AnimationNode> CharacterFactory::getAnimNodeForCharacter(const std::string& id, float scale, bool flip,
                                                             bool useCache, const std::string& skin) const
{
    return getAnimNodeForRecord(charactersInfo[id], scale, flip, useCache, skin);
}

Ref<AnimationNode> CharacterFactory::getAnimNodeForRecord(const Value& record, float scale, bool flip, bool useCache,
                                                          const std::string& skin)
{
    const std::string& type = record["animation_type"].text();
    const std::string& animations = skin.empty() ? record["animations"].text() : skin;
    if (type == "superanim")
        return AnimationNode::createWithType(AnimType::Frame, animations, "Characters", {}, StreetScale);
    if (type != "spine")
        return nullptr;

    auto node = getAnimNodeForSkin(animations, scale, useCache);
    if (flip)
        node->getSkeleton()->setScaleX(-1);
    return node;
}

Ref<AnimationNode> CharacterFactory::getAnimNodeForSkin(const std::string& skin, float scale, bool useCache)
{
    return AnimationNode::createWithType(AnimType::Skeleton, "owners", "owners", skin, scale, useCache);
}

void CharacterFactory::setMoodForAnimNode(std::string_view mood, const Ref<AnimationNode>& node)
{
    if (!node || !node->getSkeleton())
        return;
    // "smiles" is the slot here, and also the name of the default mouth that goes into it. Only
    // "angry" sets the eyes; other moods leave them as they are.
    node->getSkeleton()->setAttachment("smiles", mouthFor(mood));
    if (mood == "angry")
        node->getSkeleton()->setAttachment("eyes", "eyes angry");
}

} // namespace aror
