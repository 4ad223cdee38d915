/*
 * Builds a scene around one layer that shows a popup, whose texts and action follow from the block
 * type. The set-up runs a moment after creation and listens for StartGameWithInternet before it
 * shows the popup. Without a network the layer also polls for a connection. Whatever lifts the
 * block ends in startGame, which hides the popup, stops the timers and removes the scene.
 */
#include "core/AppBlockLayer.h"

#include "core/Events.h"
#include "core/SplashPicture.h"
#include "core/TouchDBHelper.h"
#include "platform/PlatformBridge.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ControlsManager.h"
#include "ui/Prompts.h"

namespace aror {
namespace {

std::string updateRequiredText()
{
    // A text from the config wins; a missing entry or one of another type falls back to the
    // built-in sentence.
    const Value text = TouchDBHelper::sharedHelper().getDictionaryForKey("gameconfig")["updateRequiredText"];
    return text.isText() ? text.text() : "There is an update available for your app.";
}

} // namespace

Ref<Scene> AppBlockLayer::sceneWithType(BlockType type)
{
    auto scene = Scene::create();
    scene->add(create(type));
    return scene;
}

Ref<AppBlockLayer> AppBlockLayer::create(BlockType type)
{
    return make<AppBlockLayer>(type);
}

void AppBlockLayer::init(BlockType type)
{
    // Must be stored before setupScreen runs, which chooses the popup by it.
    blockType = type;
    scheduleOnce(&AppBlockLayer::setupScreen, 0.1);
}

void AppBlockLayer::setupScreen()
{
    observe(Event::StartGameWithInternet, &AppBlockLayer::startGame);
    for (const char* sheet : {"splash.plist", "hud.plist", "full-screen-popups.plist"})
        frameCache().addSheet(sheet);
    addSplashPicture(*this);

    switch (blockType) {
    case BlockType::NoNetwork:
        showAlert("No Internet Connection", "You need an active internet connection to play this game.",
                  &AppBlockLayer::checkInternet);
        // Polls as well, so that the screen goes by itself once the connection is back.
        schedule(&AppBlockLayer::checkInternet);
        break;
    case BlockType::UpdateRequired:
        showAlert("Update App", updateRequiredText(), &AppBlockLayer::updateApp);
        break;
    case BlockType::ReplicationFailed:
        showAlert("Cannot connect to server", "Cannot connect to server. Check your internet connection and try again.",
                  &AppBlockLayer::restartTouchDB);
        break;
    }
}

void AppBlockLayer::showAlert(const std::string& title, const std::string& message, void (AppBlockLayer::*action)())
{
    const bool update = blockType == BlockType::UpdateRequired;
    const auto button = alertButton(update ? "Update" : "Okay", weakCall(this, action));
    popup = add(ConfirmationPopup::createWithButton(button, message), 10);
    popup->setTitleMessage(title);
    popup->getCrossButton()->setVisible(false);
    popup->show();

    // The other two popups stay until their action has helped.
    if (!update)
        button->setCallback({});
    ControlsManager::defaultManager().unregisterControl(button);
}

void AppBlockLayer::checkInternet()
{
    // Does nothing while there is no connection, so it can be called over and over.
    if (ReachabilityWrapper::getReachability())
        startGame();
}

void AppBlockLayer::updateApp()
{
    RedirectApp();
}

void AppBlockLayer::restartTouchDB()
{
    // The screen goes first, without waiting to learn how the new replication turns out.
    startGame();
    TouchDBHelper::sharedHelper().replicate();
}

void AppBlockLayer::startGame()
{
    if (popup)
        popup->hide();
    // Stops the connection poll, which could otherwise end up here again.
    unscheduleAll();
    // Another screen may have been pushed meanwhile, and must stay.
    if (const Scene* scene = findAncestor<Scene>())
        director().removeScene(*scene);
}

} // namespace aror
