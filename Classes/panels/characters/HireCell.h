#pragma once

#include "ui/CustomMenu.h"

namespace aror {

class WorkerModel;

// One job in a business's popup: its worker with a Fire button, or a vacancy with a Hire button. It is as large as its
// tray, and placed by its lower-left corner.
class HireCell : public Node {
public:
    // `workerKey` is empty for a vacancy. `menuPriority` is that of the popup's own menus.
    static Ref<HireCell> create(const std::string& businessKey, const std::string& workerKey, int menuPriority);
    void init(const std::string& businessKey, const std::string& key, int menuPriority);

    const std::string& getWorkerKey() const { return workerKey; }
    const std::string& getBuildingKey() const { return buildingKey; }

    void fire();
    void hire();

private:
    void showVacancy();
    void showWorker(const Ref<WorkerModel>& worker);
    float columnX() const { return width() / 2 + 25; }

    std::string workerKey;
    std::string buildingKey;
    Ref<CustomMenu> menu;
};

} // namespace aror
