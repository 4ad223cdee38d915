#pragma once

#include "characters/CharacterView.h"

namespace aror {

enum class ElfState { Walking = 0, RunningAway = 1, Popping = 2 };

// An elf wanders the street until a tap pops it into candy canes, at which the others run for it.
class ElfView : public CharacterView {
public:
    static Ref<ElfView> create(const Value& type, const std::string& key) { return make<ElfView>(type, key); }
    void init(const Value& type, const std::string& key);

    bool selected() override;
    void pop();
    void popped();

    // A long dash after a moment's fright.
    void runAwayFrom(const ElfView& from);
    // The nearer the other elf, the further and faster.
    void runAwayFrom2(const ElfView& from);
    void resumeWalking();

    ElfState getElfState() const { return elfState; }
    bool getIsIAPElf() const { return isIAPElf; }
    void setIsIAPElf(bool bought) { isIAPElf = bought; }
    const Value& getData() const { return data; }
    const Value& getDialog() const { return data["dialogs"]; }
    const std::vector<std::string>& getSound() const { return sound; }

private:
    void setGait(const std::string& animation);

    Value data;
    std::vector<std::string> sound;
    bool isIAPElf = false;
    ElfState elfState = ElfState::Walking;
};

} // namespace aror
