/*
 * Lays out one scrolling street and runs it. init() makes the layers first, then the controllers
 * that show their views there, then the vehicle. Touches go to the scroll view, and one that never
 * became a drag is offered as a tap to the characters and then the buildings, which may name a
 * place for the camera to go. Camera moves end in the scroll view's offset, which is the map
 * position negated. Each update swaps in a requested vehicle once the present one is idle.
 */
#include "map/Region.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingLayer.h"
#include "buildings/BuildingMasterController.h"
#include "buildings/BuildingView.h"
#include "characters/CharacterController.h"
#include "characters/CharacterLayer.h"
#include "characters/CharacterMasterController.h"
#include "core/GameUtils.h"
#include "core/JsonHelper.h"
#include "core/TouchDBHelper.h"
#include "core/WorldLayer.h"
#include "map/Backdrop.h"
#include "map/Taxi.h"
#include "panels/buildings/ConstructionPopup.h"
#include "platform/CDXAudioManager.h"
#include "seasonal/Sleigh.h"
#include "ui/HUD.h"

namespace aror {
namespace {

constexpr int EmptyStreetCells = 15;
// A finger that moves no more than this between two events is still tapping.
constexpr float DragThreshold = 3;

// The camera position that has the view in the middle of the screen.
float centringOf(const GameObjectView& view)
{
    // On a screen 400 wide, a view at 500 that is 100 wide gives 500 - 200 + 50 = 350.
    return view.getX() - screenWidth() / 2 + view.width() / 2;
}

} // namespace

std::optional<RegionType> regionTypeNamed(std::string_view name)
{
    if (name == "City")
        return RegionType::City;
    if (name == "Forest")
        return RegionType::Forest;
    if (name == "Beach")
        return RegionType::Beach;
    return std::nullopt;
}

Ref<Region> Region::create(const std::string& key, const Value& entry)
{
    return make<Region>(key, entry);
}

void Region::init(const std::string& regionKey, const Value& entry)
{
    // An unknown name counts as a city.
    type = regionTypeNamed(entry["name"].text()).value_or(RegionType::City);
    // Must be set before layoutRegion(), which looks up the backdrop's layers by this key.
    key = regionKey;
    bgTrack = entry["bgtrack"].text();
    envTrack = entry["envtrack"].text();
    addBackground(entry["background"].text());
    scrollView = add(ScrollView::create(screenSize(), Direction::Horizontal), 1);
    layoutRegion(entry);

    maxRegionBounds = EmptyStreetCells * getGrid().cellSize;
    scrollView->setScrollSize({maxRegionBounds, screenHeight()});
    // The controller exists only once layoutRegion() has run.
    characterController->setMaxCharBounds(maxRegionBounds);
    scheduleUpdate();
}

void Region::addBackground(const std::string& file)
{
    // The picture is a child of the region and not of the scroll view, so it stays still while the
    // street scrolls.
    if (!file.empty())
        GameUtils::coverWindow(add(Sprite::create(file), Point{screenWidth() / 2, 0}, Anchor::Bottom, -1));
}

void Region::layoutRegion(const Value& entry)
{
    backdrop = scrollView->add(std::make_shared<Backdrop>(), 0);
    updateRegionEnvironment(false);

    // Counted in cells: the layer's create() takes it in points, setGridPosition() as it is.
    const float base = entry["buildingsBase"].toFloat();
    buildingLayer = BuildingLayer::create(getGrid().cellSize * base);
    buildingLayer->setGridPosition({0, base});
    scrollView->add(buildingLayer, 0);
    characterLayer = scrollView->add(CharacterLayer::create(), Point{0, 8}, 1);
    addControllers();

    // Needs the character layer for its order. There is no vehicle yet, so the taxi goes in at
    // once, and update() can rely on having one.
    setupTransport("taxi");
    schedule(&Region::follow);
}

// Both layers must exist by now. The controllers get plain pointers to them and to the region,
// which holds the references itself.
void Region::addControllers()
{
    buildingController = BuildingController::create();
    BuildingMasterController::sharedController().addController(buildingController.get());
    buildingController->setRegion(this);
    buildingController->setViewLayer(buildingLayer.get());

    characterController = CharacterController::create();
    CharacterMasterController::sharedController().addController(characterController.get());
    characterController->setRegion(this);
    characterController->setViewLayer(characterLayer.get());
}

void Region::update(float /*dt*/)
{
    swapTransporterIfIdle();
    if (transporter->isCarrying())
        highlightBuildingUnderTransporter();
}

// Touches

bool Region::onTouchBegan(const Touch& touch)
{
    dragging = false;
    scrollView->onTouchBegan(touch);
    return true;
}

void Region::onTouchMoved(const Touch& touch)
{
    // Measured for each event, not from where the touch began: a step of (3, 0) is still a tap,
    // (3, 1) starts a drag. Once started, the drag lasts until the next touch begins.
    if (!dragging && touch.delta().length() > DragThreshold) {
        dragging = true;
        hideAllTrays();
    }
    if (dragging)
        scrollView->onTouchMoved(touch);
}

void Region::onTouchEnded(const Touch& touch)
{
    // The view goes first: springing back into its bounds would undo the camera move that a tap starts.
    scrollView->onTouchEnded(touch);
    if (!dragging)
        handleTap(touch);
}

void Region::onTouchCancelled(const Touch& touch)
{
    // A cancelled touch is never handled as a tap.
    scrollView->onTouchCancelled(touch);
}

// People stand in front of the buildings, so they are asked first.
void Region::handleTap(const Touch& touch)
{
    Point target;
    if (characterController->willReceiveTouch(touch, target))
        buildingController->hideAllTrays();
    else if (buildingController->willReceiveTouch(touch, target))
        characterController->hideAllTrays();
    // An x of 0 means that nobody asked for a camera move. The trays are left alone here, so that
    // one opened by this very tap stays open.
    if (target.x != 0)
        scrollTo(target.x, false);
}

void Region::hideAllTrays()
{
    buildingController->hideAllTrays();
    characterController->hideAllTrays();
}

// The camera

void Region::scrollTo(float x, bool hideTrays)
{
    // The content moves left as the camera moves right, so position 350 is offset -350.
    scrollView->animateOffset({-x, 0});
    if (hideTrays)
        hideAllTrays();
}

void Region::panToGameObject(const Ref<GameObjectView>& view)
{
    if (view)
        scrollTo(centringOf(*view), true);
}

void Region::switchToGameObject(const Ref<GameObjectView>& view)
{
    if (view)
        scrollView->setOffset({-centringOf(*view), 0});
}

void Region::flashToGameObject(const Ref<GameObjectView>& view)
{
    hideAllTrays();
    // The jump runs when the white is fully opaque, so it is not seen. The weak reference lets the
    // view go away in the meantime; switchToGameObject() then gets null and does nothing.
    const auto jump =
        act::call(this, [this, target = Weak<GameObjectView>(view)] { switchToGameObject(target.lock()); });
    add(ColorLayer::create(Color::White.withAlpha(0)), 1000)
        ->runAction(act::sequence({act::fadeTo(0.1, 255), jump, act::fadeTo(0.4, 0), act::removeSelf()}));
}

void Region::startFollowingGameObject(const Ref<GameObjectView>& view)
{
    // Has to be paired with stopFollowingGameObject(), which gives scrolling back to the player.
    WorldLayer::sharedWorldLayer().disableScrolling();
    followedView = view;
    hideAllTrays();
}

void Region::stopFollowingGameObject(const Ref<GameObjectView>& view)
{
    WorldLayer::sharedWorldLayer().enableScrolling();
    if (followedView.lock() == view)
        followedView.reset();
}

void Region::follow()
{
    // The glide is aimed anew at each call, since the view may have moved. The trays were already
    // closed when the following began.
    if (const auto view = followedView.lock())
        scrollTo(centringOf(*view), false);
}

// The street

void Region::setupTransport(const std::string& name)
{
    // A second request made before the swap replaces the first.
    nextTransport = name;
    swapTransporterIfIdle();
}

// A vehicle that went in mid-ride would take its passenger along, and leave the HUD hidden.
void Region::swapTransporterIfIdle()
{
    if (!nextTransport || (transporter && !transporter->isIdle()))
        return;
    if (transporter)
        transporter->removeFromParent();
    // Takes the request and clears it in one step, so that the swap happens once.
    if (std::exchange(nextTransport, std::nullopt) == "sleigh")
        transporter = Sleigh::create();
    else
        transporter = Taxi::create();
    // One above the characters, so that the vehicle passes in front of them.
    scrollView->add(transporter, characterLayer->getZOrder() + 1);
}

void Region::highlightBuildingUnderTransporter()
{
    // Looks 100 points above the vehicle's reference point, in world coordinates, because the
    // views' hit tests work in those.
    const Point probe = transporter->getParent()->convertToWorld(transporter->getRefrencePoint() + Point{0, 100});
    const auto building = as<BuildingView>(buildingController->viewForLocation(probe));
    const auto former = transporter->getCurrentBuildingView();
    // The highlight is a toggle, so it may be flipped just once on entering a building and once on
    // leaving it. Without this check it would flip at every update.
    if (building == former)
        return;
    if (former)
        former->toggleHighlight();
    transporter->setCurrentBuildingView(building);
    if (building)
        building->toggleHighlight();
}

void Region::introduceWorker(const Ref<WorkerModel>& model, const Ref<WorkerView>& view)
{
    characterController->introduceWorker(model, view);
    HUD::commonHUD().refreshNewWorker();
}

void Region::tintAllBuildings(bool darkened)
{
    for (const auto& [buildingKey, view] : buildingController->getViews())
        if (const auto building = as<BuildingView>(view))
            building->setDarkened(darkened);
}

void Region::showVRLBoard(Point position)
{
    // The offsets are in the street's points; the scale below shrinks the pictures but not the
    // distances between them.
    const std::pair<const char*, Point> pieces[] = {
        {"vrl-board2.png", {12, 3}}, {"vrl-board1.png", {0, 21}}, {"vrl-board.png", {0, 0}}};
    const int order = characterLayer->getZOrder() - 1;
    for (const auto& [picture, offset] : pieces)
        scrollView->add(Sprite::create(picture), position + offset, Anchor::Centre, order)->setScale(0.7f);
}

void Region::build()
{
    HUD::commonHUD().overlayNeedsDisplay(ConstructionPopup::create());
}

// The scenery

void Region::updateRegionEnvironment(bool holiday)
{
    // The layers are a list stored as text inside the entry, hence the second parse.
    const Value entry = TouchDBHelper::sharedHelper().getDictionaryForKey("regions")["data"][key];
    backdrop->build(JsonHelper::parseTextList(entry[holiday ? "holidayLayers" : "layers"].text()), *this);
    if (holiday) {
        // Kept as well as played, so that RegionManager plays the same track when the player comes
        // back to this region.
        bgTrack = "christmas_bg.mp3";
        CDXAudioManager::sharedManager().playBackgroundMusic(bgTrack);
    }
}

void Region::addSnow()
{
    // There is one snowfall at most; a new one replaces it.
    if (snow)
        snow->removeFromParent();
    snow = add(ParticleSystem::snow(500), 10);
    snow->setPicture("fire.png");

    ParticleSystem::Emitter& emitter = snow->emitter;
    emitter.life = {3, 1};
    emitter.gravity = {0, -7};
    emitter.speed = {100, 20};
    emitter.startColor = {0.9f, 0.9f, 0.9f, emitter.startColor[3]};
    emitter.startColorVariance[2] = 0.05f;
    // Emits as many as die, which keeps the system about full: 500 particles living 3 seconds make
    // some 167 a second.
    emitter.emissionRate = static_cast<float>(emitter.maxParticles) / emitter.life.value;
}

void Region::showParticleEffect()
{
    // Does nothing until addSnow() has been called.
    if (snow)
        snow->setVisible(true);
}

void Region::hideParticleEffect()
{
    if (snow)
        snow->setVisible(false);
}

} // namespace aror
