#pragma once

#include "characters/CharacterModel.h"

namespace aror {

class WorkerView;

enum class WorkerState { New = 0, Visitor = 1, InTransporter = 2, Working = 3, Resident = 4, EnteringBuilding = 5 };

// One worker: a visitor at first, then a resident, then perhaps an employee.
class WorkerModel : public CharacterModel {
public:
    // From what the worker factory invented.
    static Ref<WorkerModel> create(const Value& traits, const std::string& key)
    {
        return make<WorkerModel>(traits, key);
    }
    void init(const Value& traits, const std::string& key);

    // From, and to, an entry of the saved game.
    static Ref<WorkerModel> load(const Value& entry);
    Value save() const;

    Ref<WorkerView> getWorkerView() const;

    // The worker's skill, from 1 to 7.
    int getProductivity() const { return productivity; }
    const Value& getAppearance() const { return appearance; }
    WorkerState getState() const { return state; }
    void setState(WorkerState next) { state = next; }

    const std::string& getResidenceKey() const { return residenceKey; }
    void setResidenceKey(const std::string& key) { residenceKey = key; }
    bool isHoused() const { return !residenceKey.empty(); }
    const std::string& getBusinessKey() const { return businessKey; }
    void setBusinessKey(const std::string& key) { businessKey = key; }
    bool isEmployed() const { return !businessKey.empty(); }

    // The key of the business that the worker dreams of, and whether it has hired the worker.
    const std::string& getDreamJob() const { return dreamJob; }
    void setDreamJob(const std::string& key) { dreamJob = key; }
    bool getHasDreamJob() const { return hasDreamJob; }
    void setHasDreamJob(bool has) { hasDreamJob = has; }
    bool getIsFirstWorker() const { return isFirstWorker; }
    void setIsFirstWorker(bool is) { isFirstWorker = is; }

private:
    void loadWithDict(const Value& entry);

    int productivity = 0;
    std::string residenceKey;
    std::string businessKey;
    Value appearance;
    WorkerState state = WorkerState::New;
    std::string dreamJob;
    bool hasDreamJob = false;
    bool isFirstWorker = false;
};

} // namespace aror
