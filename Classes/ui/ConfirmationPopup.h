#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// An alert with a message and one button, which closes it. Prompts.h has the short ways to show one.
class ConfirmationPopup : public UIOverlay {
public:
    static Ref<ConfirmationPopup> createWithButton(const Ref<MenuItem>& button, std::string_view message);
    void init(const Ref<MenuItem>& button, std::string_view message);
};

} // namespace aror
