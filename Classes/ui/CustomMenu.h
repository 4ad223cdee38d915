#pragma once

#include "Prelude.h"

namespace aror {

// A menu that takes touches at the priority its maker chooses. Like every menu it starts at the screen's centre.
class CustomMenu : public Menu {
public:
    static Ref<CustomMenu> create(int priority, const std::vector<Ref<MenuItem>>& items = {});
    void init(int priority, const std::vector<Ref<MenuItem>>& items);

    int getTouchIndex() const { return getTouchPriority(); }
    void setTouchIndex(int priority) { setTouchPriority(priority); }
};

} // namespace aror
