#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// A question with a row of buttons and no other way out. Each button runs its second target and closes the prompt.
class UserPrompt : public UIOverlay {
public:
    static Ref<UserPrompt> create(std::string_view message, const std::vector<Ref<MenuItem>>& buttons);
    void init(std::string_view message, const std::vector<Ref<MenuItem>>& buttons);
};

} // namespace aror
