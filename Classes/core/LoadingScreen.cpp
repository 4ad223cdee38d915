/*
 * Shows a splash screen while textures load and the documents replicate, then hands over to the
 * game through a callback. Textures load one after another, each completion starting the next,
 * while replication reports through events. Both paths end in verifyLoadingComplete, which goes on
 * only when both are done, whichever comes last. A player with a deprecated saved game first gets
 * gems and an apology popup, and closing that popup finishes loading.
 */
#include "core/LoadingScreen.h"

#include "core/AppBlockLayer.h"
#include "core/Events.h"
#include "core/GameState.h"
#include "core/GameUtils.h"
#include "core/SplashPicture.h"
#include "core/TouchDBHelper.h"
#include "core/TouchPriorities.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "platform/QVAnalytics.h"
#include "ui/GameResetPopup.h"
#include "ui/Style.h"

namespace aror {
namespace {

constexpr int IconFrames = 16;

Action walkOnTheSpot()
{
    std::vector<std::string> frames;
    // The picture files are numbered from 1, so the last number is included.
    for (int number = 1; number <= IconFrames; ++number)
        frames.push_back(fmt::format("loading-icon{}.png", number));
    return act::forever(act::animate(std::move(frames), 1.0 / 12));
}

} // namespace

Ref<LoadingScreen> LoadingScreen::create(bool preload)
{
    return make<LoadingScreen>(preload);
}

Ref<Scene> LoadingScreen::scene(bool preload)
{
    auto scene = Scene::create();
    scene->add(create(preload));
    return scene;
}

void LoadingScreen::init(bool preload)
{
    logDebug("LoadingScreen::init");
    observe(Event::TouchDBDidFinishSyncing, &LoadingScreen::touchDBReplicationComplete);
    observe(Event::TouchDBSyncFailed, &LoadingScreen::touchDBReplicationFailed);
    listenForTouches(Priority::LoadingScreen);

    GameUtils::addSpriteSheet("splash.plist", PixelFormat::RGBA4444);
    addSplashPicture(*this);
    addLoadingIcon();

    // Without preloading there are no textures to wait for, and replication alone decides when
    // loading ends.
    allTexturesLoaded = !preload;
    if (preload)
        startPreloading();
}

void LoadingScreen::addLoadingIcon()
{
    iconLayer = add(Layer::create(), 9);
    const auto icon = Sprite::create("loading-icon1.png");
    const float y = icon->height() / 2 + 5;
    iconLayer->add(icon, Point{0, y}, 10)->setScale(0.75f);
    icon->runAction(walkOnTheSpot());
    // The icon crosses the screen in 10 seconds, leaves it by 50 points on the right, then jumps
    // to 50 points left of the edge in no time and starts over.
    icon->runAction(act::forever(act::sequence({act::moveTo(10, {screenWidth() + 50, y}), act::moveTo(0, {-50, y})})));
}

void LoadingScreen::setLoadingString(std::string_view text)
{
    // The label is made with the first text. It sits in the icon layer, so it disappears together
    // with the icon.
    if (!statusLabel)
        statusLabel =
            iconLayer->add(Label::trueType("", Fonts::Body, 14), Point{10, screenHeight() - 10}, Anchor::TopLeft);
    statusLabel->setText(text);
}

void LoadingScreen::startPreloading()
{
    const Value list = assets().readPropertyList("preload.plist");
    textures = list["textures"];
    spriteSheets = list["spritesheets"];
    // Stays in force for the whole chain of asynchronous loads; texturesLoaded changes it once the
    // last one is done.
    textureCache().setDefaultPixelFormat(PixelFormat::RGBA4444);
    loadNextTexture();
}

void LoadingScreen::loadNextTexture()
{
    // Also covers an empty list, which goes straight on to the sprite sheets.
    if (nextTexture >= textures.size()) {
        texturesLoaded();
        return;
    }
    // The index advances before the load starts, because the load's callback is this same method
    // and must find the next file.
    const std::string& file = textures.at(nextTexture++).text();
    textureCache().loadAsync(file, weakCall(this, &LoadingScreen::loadNextTexture));
    logDebug("LoadingScreen: Caching texture {}", file);
}

void LoadingScreen::texturesLoaded()
{
    // Set before the sheets and the people's picture are loaded, so the preloading format no
    // longer applies to them.
    textureCache().setDefaultPixelFormat(PixelFormat::RGBA8888);
    for (const Value& sheet : spriteSheets.elements()) {
        logDebug("LoadingScreen: Caching spriteframes from {}", sheet.text());
        frameCache().addSheet(sheet.text());
    }
    allTexturesLoaded = true;
    // The people's skeletons have their pictures here, unless the assets bring a texture for the owners alone.
    textureCache().load(assets().find("owners.png") ? "owners.png" : "figure-people.png");
    verifyLoadingComplete();
}

void LoadingScreen::touchDBReplicationComplete()
{
    // The event is posted before the check below, which may already end loading.
    post(Event::GameConfig);
    replicated = true;
    verifyLoadingComplete();
}

void LoadingScreen::touchDBReplicationFailed()
{
    // The replicated flag stays false, so loading can't finish until a later sync completes.
    director().pushScene(AppBlockLayer::sceneWithType(BlockType::ReplicationFailed));
}

void LoadingScreen::verifyLoadingComplete()
{
    // A further sync event after completion would otherwise grant the compensation and open the
    // popup again.
    if (!allTexturesLoaded || !replicated || completed)
        return;
    completed = true;
    iconLayer->setVisible(false);

    const GameState& state = GameState::sharedState();
    if (!state.getStateLoaded()) {
        // A blocking screen's popup may have asked for these two while the documents were absent or stale.
        Wallet::sharedWallet().configure();
        User::defaultUser().configure();
    }
    if (state.hasDeprecatedState())
        compensateForLostGame();
    else
        finishedLoading();
}

void LoadingScreen::compensateForLostGame()
{
    logEvent("User Got Gems through Migration Scenario");
    // The gems are added before the popup opens, so they don't depend on the player closing it.
    Wallet::sharedWallet().addGems(
        TouchDBHelper::sharedHelper().getDictionaryForKey("gameconfig")["compensationGems"].toInt());

    const auto apology = add(GameResetPopup::create(Priority::ApologyPopup), 3);
    apology->setOnClose(weakCall(this, &LoadingScreen::finishedLoading));
    apology->show();
}

void LoadingScreen::finishedLoading()
{
    // hide() makes the screen invisible, so a second call stops here and the callback runs only
    // once.
    if (!isVisible())
        return;
    hide();
    if (onFinished)
        onFinished();
}

void LoadingScreen::hide()
{
    stopAllActions();
    removeAllChildren();
    // The member still refers to the layer after it has left this screen, so its children have to
    // be removed separately.
    iconLayer->removeAllChildren();
    frameCache().removeSheet("splash.plist");
    textureCache().remove("splash.png");
    logDebug("{}", textureCache().describe());
    stopListeningForTouches();
    setVisible(false);
    logDebug("-------- replication complete, loading screen hidden");
}

} // namespace aror
