/*
 * Moves a worker's data between dictionaries and the model. init reads the traits of a new worker;
 * load runs init too and then adds what a saved entry holds beyond them. A field added to save
 * therefore needs its reader in init or loadWithDict.
 */
#include "characters/WorkerModel.h"

#include "characters/WorkerView.h"

namespace aror {

void WorkerModel::init(const Value& traits, const std::string& key)
{
    setModelKey(key);
    characterName = traits["name"].text();
    isMale = traits["gender"].toBool();
    blurb = traits["blurb"].text();
    productivity = traits["skill"].toInt();
    appearance = traits["appearance"];
    dreamJob = traits["dreamjob"].text();
    hasDreamJob = traits["hasdreamjob"].toBool();
    isFirstWorker = traits["isfirstworker"].toBool();
}

Ref<WorkerModel> WorkerModel::load(const Value& entry)
{
    auto model = std::make_shared<WorkerModel>();
    model->loadWithDict(entry);
    return model;
}

void WorkerModel::loadWithDict(const Value& entry)
{
    init(entry, entry["id"].text());
    // A saved entry keeps the skill under "productivity" and not "skill", so the value that init
    // took must be replaced.
    productivity = entry["productivity"].toInt();
    residenceKey = entry["residencekey"].text();
    businessKey = entry["businesskey"].text();
    thumbnailName = isMale ? "ui-male-thumbnail.png" : "ui-female-thumbnail.png";
    // Saved games hold the enum's numbers, so renumbering WorkerState would change what they mean.
    state = static_cast<WorkerState>(entry["state"].toInt());
}

Value WorkerModel::save() const
{
    // An empty blurb is saved as the placeholder text and comes back as that.
    Value entry = Value::dictionary({
        {"id", modelKey},
        {"name", characterName},
        {"gender", Value::bit(isMale)},
        {"productivity", productivity},
        {"appearance", appearance},
        {"residencekey", residenceKey},
        {"blurb", blurb.empty() ? "Worker Blurb Here" : blurb},
        {"state", static_cast<int>(state)},
        {"hasdreamjob", Value::flag(hasDreamJob)},
        {"isfirstworker", Value::flag(isFirstWorker)},
    });
    if (isEmployed())
        entry.set("businesskey", businessKey);
    if (!dreamJob.empty())
        entry.set("dreamjob", dreamJob);
    return entry;
}

Ref<WorkerView> WorkerModel::getWorkerView() const
{
    return as<WorkerView>(getView());
}

} // namespace aror
