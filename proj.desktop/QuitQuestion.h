#pragma once

#include "ui/UserPrompt.h"

namespace aror {

// The desktop's quit dialog: the game's own question, over the game while it stands still in the background. Nothing
// moves meanwhile, so it comes and goes without the popups' growing and shrinking, and it stands off the popup stack,
// ahead of everything for touches.
class QuitQuestion : public UserPrompt {
public:
    static constexpr std::string_view Text = "Do you want to leave the game?";

    static Ref<QuitQuestion> create();
    void init();

    // As if that button had been pressed.
    void answer(bool leave);
    // Empty until the player has answered.
    std::optional<bool> getAnswer() const { return given; }

    void show() override;
    void hide() override;

private:
    std::optional<bool> given;
};

} // namespace aror
