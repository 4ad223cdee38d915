#pragma once

#include "Prelude.h"

namespace aror {

class CustomMenu;
class WorkerModel;

// One room in a house's panel: its resident with an Evict button, or an empty room with a Rent button. It is placed by
// its lower-left corner.
class ResidentNode : public Node {
public:
    // `characterKey` is empty for an empty room.
    static Ref<ResidentNode> create(const std::string& characterKey, const std::string& residenceKey, int menuPriority);
    void init(const std::string& resident, const std::string& residence, int menuPriority);

    const std::string& getCharacterKey() const { return characterKey; }
    const std::string& getResidenceKey() const { return residenceKey; }

    void showInstantRent();
    // Any refresh replaces the room, so its prompt calls back with a key.
    static void instantRent(const std::string& residenceKey);
    // Rents the room without asking first.
    void rentButtonCallback();
    void evictButtonCallback();

private:
    void showEmptyRoom();
    void showResident(const Ref<WorkerModel>& worker);
    void addPay(int rent);
    // It shows from `unlockLevel` on.
    Ref<Node> addButton(std::string_view text, std::string_view picture, Callback action, int unlockLevel);

    std::string characterKey;
    std::string residenceKey;
    Ref<CustomMenu> menu;
};

} // namespace aror
