/*
 * Builds the settings page and answers its buttons. The switches store their state and set the
 * volume at once, and the links log the tap and hand over to the platform. Connecting and logging
 * out take longer: loginFB and logoutFB put up a waiting popup, and the outcome arrives as an
 * event, or as a false return, and ends in reportResult. The field waitingPopup ties the two
 * halves together, since it tells whether this page is waiting and which popup to close.
 */
#include "ui/SettingsPopup.h"

#include "core/Events.h"
#include "core/SettingKeys.h"
#include "core/TouchDBHelper.h"
#include "platform/FBManager.h"
#include "platform/PlatformBridge.h"
#include "platform/QVAnalytics.h"
#include "platform/SocialManager.h"
#include "ui/ControlsManager.h"
#include "ui/HUD.h"
#include "ui/Prompts.h"

namespace aror {

namespace {

constexpr std::string_view PressOverlay = "ui-settings-button-press.png";

// A place at those shares of the screen, moved up by `dy`.
Point at(float x, float y, float dy)
{
    // On a screen of 480 by 320, the shares 0.25 and 0.3 with a dy of -22 give x 120 and y 96 - 22
    // = 74.
    return screenSize().at({x, y}) + Point{0, dy};
}

// Stacks a button's look from its picture, a shine stretched across the top, the text and an icon.
// The icon hangs on the text's left edge, so it follows both the length of the text and
// `textOffset`; an empty name leaves it out.
Ref<Sprite> buttonImage(std::string_view picture, std::string_view text, std::string_view icon, Point textOffset)
{
    auto image = Sprite::create(picture);
    const auto shine = Sprite::create("ui-settings-green-button-shine.png");
    image->add(shine, image->getContentSize().at(Anchor::Top), Anchor::Top);
    shine->stretchTo({image->width(), shine->height()});
    const auto label = image->add(subtitleText(text), image->middle() + Point{0, -3} + textOffset);
    if (!icon.empty())
        image->add(Sprite::create(icon), {label->left().x - 2, image->height() / 2}, Anchor::Right);
    return image;
}

Ref<MenuItem> createButtonWithOverlayAndText(std::string_view picture, std::string_view overlay, std::string_view text,
                                             std::string_view icon, Point textOffset = {})
{
    // A node has one parent at a time, so the normal and the pressed look are built as separate
    // images, and only the pressed one gets the overlay.
    const auto pressed = buttonImage(picture, text, icon, textOffset);
    pressed->add(Sprite::create(overlay), pressed->middle());
    return MenuItemSprite::create(buttonImage(picture, text, icon, textOffset), pressed);
}

Ref<MenuItem> createToggleButton(std::string_view icon, std::string_view setting, Callback action)
{
    const auto on = createButtonWithOverlayAndText("ui-settings-green-button.png", PressOverlay, "On", icon);
    const auto off = createButtonWithOverlayAndText("ui-settings-red-button.png", PressOverlay, "Off", icon);
    auto toggle = MenuItemToggle::create({on, off}, std::move(action));
    // The index follows the order of the list above, 0 for on and 1 for off. A setting that was
    // never stored counts as on.
    toggle->setSelectedIndex(settings().getBool(setting, true) ? 0 : 1);
    return toggle;
}

Ref<MenuItem> facebookButton(std::string_view text, Callback action)
{
    auto button =
        createButtonWithOverlayAndText("ui-settings-facebook-button.png", "ui-settings-facebook-button-overlay.png",
                                       text, "ui-settings-facebook-icon.png", {7, 0});
    button->setCallback(std::move(action));
    return button;
}

// Flips the stored switch, and answers the volume that goes with it now.
float flip(std::string_view setting)
{
    // The default must be the same as in createToggleButton. With nothing stored the button shows
    // "On", and the first tap stores false and answers 0; another default would put the button and
    // the setting out of step.
    const bool on = !settings().getBool(setting, true);
    settings().setBool(setting, on);
    settings().flush();
    return on ? 1 : 0;
}

// Looks the value up in the "gameconfig" document at each call. The callers take an empty text to
// mean that there is nothing to open.
std::string configured(std::string_view key)
{
    return TouchDBHelper::sharedHelper().getDictionaryForKey("gameconfig")[key].text();
}

void addHourglass(Node& parent, std::string_view text)
{
    const Point place = screenCentre() + Point{0, 10};
    // The depths 9, 10 and 11 put the hourglass between the tray and its shine, whatever the order
    // in which they are added.
    const auto tray = parent.add(Sprite::create("ui-splash-loading-tray.png"), place, 9);
    tray->runAction(act::forever(act::rotateBy(6, 360)));
    parent.add(Sprite::create("ui-splash-loading-tray-shine.png"), place, 11);
    parent.add(bodyText(text, 16, Color::White), place - Point{0, tray->height()});

    const std::vector<std::string> frames{"ui-splash-loading-hourglass-1.png", "ui-splash-loading-hourglass-2.png",
                                          "ui-splash-loading-hourglass-3.png"};
    const auto hourglass = parent.add(Sprite::create(frames[0]), place, 10);
    hourglass->setScale(2.f / 3);
    // After the frames comes half a turn, and the rotation of no duration then sets the picture
    // upright again, so each round starts from the same angle.
    hourglass->runAction(
        act::forever(act::sequence({act::animate(frames, 0.5), act::rotateBy(0.5, 180), act::rotateTo(0, 0)})));
}

} // namespace

Ref<SettingsPopup> SettingsPopup::create()
{
    return make<SettingsPopup>();
}

void SettingsPopup::init()
{
    FullScreenPopup::init();
    addHeading();
    for (const Point place : {at(0.5, 0.7, -22), at(0.25, 0.3, -22), at(0.75, 0.3, -22)})
        container->add(Sprite::create("ui-settings-universal-tray.png"), place);
    addSwitches();
    addFacebookButtons();
    addLinks();
    ControlsManager::defaultManager().registerControl(crossButton, "cid-settingsbutton-close");

    // Observed only after the buttons exist, because the login and logout handlers switch them.
    observe(Event::FBDidLogin, &SettingsPopup::facebookDidLogin);
    observe(Event::FBDidLogout, &SettingsPopup::facebookDidLogout);
    observe(Event::FBLoginFailed, &SettingsPopup::facebookLoginFailed);
}

void SettingsPopup::addHeading()
{
    setTitleMessage("Settings");
    titleLabel->setX(screenWidth() * 0.4f);
    container->add(Sprite::create(Picture::Separator), titleLabel->bottom());
}

void SettingsPopup::addSwitches()
{
    const auto music =
        createToggleButton("music-icon.png", Setting::Music, weakCall(this, &SettingsPopup::musicButtonCallback));
    const auto sound =
        createToggleButton("sound-icon.png", Setting::Sound, weakCall(this, &SettingsPopup::soundButtonCallback));
    menu->add(music, at(0.6, 0.5, 77));
    menu->add(sound, music->getPosition() - Point{0, music->height() + 2});
    container->add(bodyTitleText("Music"), {screenWidth() / 2 - 60, music->getY()}, Anchor::Right);
    container->add(bodyTitleText("SFX"), {screenWidth() / 2 - 60, sound->getY()}, Anchor::Right);
    ControlsManager::defaultManager().registerControl(music, "cid-settingsbutton-music");
    ControlsManager::defaultManager().registerControl(sound, "cid-settingsbutton-sound");
}

void SettingsPopup::addFacebookButtons()
{
    // The same place as the lower left tray in init; the two have to be moved together.
    const Point place = at(0.25, 0.3, -22);
    // Both buttons share one spot, and toggleFBButtons keeps just one of them visible. The first
    // choice comes from the manager's present state, later ones from its events.
    connectButton = menu->add(facebookButton("Connect", weakCall(this, &SettingsPopup::loginFB)), place);
    logoutButton = menu->add(facebookButton("Logout", weakCall(this, &SettingsPopup::logoutFB)), place);
    toggleFBButtons(FBManager::sharedManager().isLoggedInAlready());
    ControlsManager::defaultManager().registerControl(connectButton, "cid-settingsbutton-facebook");
}

void SettingsPopup::addLinks()
{
    // Makes one link button and returns it, so that the support button can be registered and
    // measured from below.
    const auto addLink = [this](std::string_view icon, Point place, void (SettingsPopup::*action)()) {
        const auto button = HUDButton::create(weakCall(this, action), "orange-button.png", PressOverlay);
        button->setIcon(icon);
        return menu->add(button, place);
    };
    const auto support = addLink("support.png", at(0.65, 0.4, -30), &SettingsPopup::supportButtonCallback);
    addLink("rate-us.png", at(0.65, 0.2, -10), &SettingsPopup::rateUsButtonCallback);
    addLink("like-us.png", at(0.85, 0.2, -10), &SettingsPopup::likeButtonCallback);
    addLink("feedback.png", at(0.85, 0.4, -30), &SettingsPopup::feedbackButtonCallback);
    ControlsManager::defaultManager().registerControl(support, "cid-settingsbutton-support");

    // There are no credits to show, so their button stays off the page.
    const auto credits = createButtonWithOverlayAndText("ui-popup-link-but-large.png",
                                                        "ui-settings-facebook-button-overlay.png", "Credits", "");
    credits->setPosition({screenWidth() / 2, support->getY() - support->height() - 3});
    ControlsManager::defaultManager().registerControl(credits, "cid-settingsbutton-credits");
}

void SettingsPopup::musicButtonCallback()
{
    // flip stores the new state and returns 1 or 0, which serves directly as the volume.
    audio().setMusicVolume(flip(Setting::Music));
}

void SettingsPopup::soundButtonCallback()
{
    audio().setEffectsVolume(flip(Setting::Sound));
}

void SettingsPopup::supportButtonCallback()
{
    logEvent("User Tapped - Support");
    // The tap is logged even when no address is configured, but then nothing opens.
    if (const auto address = configured("supportURL"); !address.empty())
        OpenURL(address);
}

void SettingsPopup::feedbackButtonCallback()
{
    logEvent("User Tapped - Feedback");
    if (const auto address = configured("feedbackEmail"); !address.empty())
        SocialManager::sharedManager().giveFeedback(address);
}

void SettingsPopup::rateUsButtonCallback()
{
    logEvent("User Tapped - Rate Us");
    SocialManager::sharedManager().rateApp();
}

void SettingsPopup::likeButtonCallback()
{
    logEvent("User Tapped - Like Us");
    SocialManager::sharedManager().likePage();
}

void SettingsPopup::loginFB()
{
    // The popup goes up before the login starts. If the answer came during the call and no popup
    // were waiting yet, facebookDidLogin would ignore it.
    createAndShowFacebookPopup("Connecting to Facebook", "Connecting...");
    if (!FBManager::sharedManager().loginFacebook())
        facebookLoginFailed();
}

void SettingsPopup::logoutFB()
{
    createAndShowFacebookPopup("Logging out of Facebook", "Please wait...");
    // A logout that cannot be started ends in the same "Connection Failed" message as a failed
    // login.
    if (!FBManager::sharedManager().logoutFacebook())
        facebookLoginFailed();
}

void SettingsPopup::facebookDidLogin()
{
    logDebug("------- SettingsPopup::facebookDidLogin");
    // A login that this page is not waiting for brings no alert here and leaves the buttons as
    // they are.
    if (waitingPopup.expired())
        return;
    toggleFBButtons(true);
    reportResult("Login Successful", "Successfully connected to Facebook");
}

void SettingsPopup::facebookDidLogout()
{
    logDebug("------- SettingsPopup::facebookDidLogout");
    // Unlike a login, a logout is taken up whether or not a popup is waiting, so the buttons
    // change in either case.
    toggleFBButtons(false);
    reportResult("Logout Successful", "Successfully logged out of Facebook.");
}

void SettingsPopup::facebookLoginFailed()
{
    logDebug("------- SettingsPopup::facebookLoginFailed");
    reportResult("Connection Failed", "Connection Failed");
}

void SettingsPopup::toggleFBButtons(bool loggedIn)
{
    connectButton->setVisible(!loggedIn);
    logoutButton->setVisible(loggedIn);
}

void SettingsPopup::createAndShowFacebookPopup(std::string_view title, std::string_view text)
{
    const auto button = alertButton();
    const auto popup = ConfirmationPopup::createWithButton(button, "");
    // The popup is created with a button, but that and the cross are hidden, so the player is
    // offered no way to close it before the result is in.
    button->setVisible(false);
    popup->getCrossButton()->setVisible(false);
    popup->setTitleMessage(title);
    addHourglass(*popup->getContainer(), text);
    // Held weakly, so this page does not keep a closed popup alive, and an expired reference means
    // that nothing is waiting.
    waitingPopup = popup;
    HUD::commonHUD().overlayNeedsDisplay(popup);
}

void SettingsPopup::reportResult(std::string_view title, std::string_view message)
{
    // The field is emptied before the popup is closed, so a second result finds nothing to close
    // and only shows its alert.
    if (const auto popup = std::exchange(waitingPopup, {}).lock())
        popup->hideclose();
    showAlert(message)->setTitleMessage(title);
}

} // namespace aror
