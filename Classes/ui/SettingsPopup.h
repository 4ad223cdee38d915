#pragma once

#include "ui/FullScreenPopup.h"

namespace aror {

// The settings page: the music and sound switches, the Facebook connection, and the links that lead out of the game.
class SettingsPopup : public FullScreenPopup {
public:
    static Ref<SettingsPopup> create();
    void init();

private:
    void addHeading();
    void addSwitches();
    void addFacebookButtons();
    void addLinks();

    void musicButtonCallback();
    void soundButtonCallback();
    void supportButtonCallback();
    void feedbackButtonCallback();
    void rateUsButtonCallback();
    void likeButtonCallback();

    void loginFB();
    void logoutFB();
    void facebookDidLogin();
    void facebookDidLogout();
    void facebookLoginFailed();
    void toggleFBButtons(bool loggedIn);
    void createAndShowFacebookPopup(std::string_view title, std::string_view text);
    void reportResult(std::string_view title, std::string_view message);

    Ref<MenuItem> connectButton;
    Ref<MenuItem> logoutButton;
    Weak<UIOverlay> waitingPopup;
};

} // namespace aror
