/*
 * Fills the left tray from the state of the current region. The refresh methods decide which
 * buttons count as shown and give them icons, then updateStatusButtons lays out those and hides
 * the rest. The vector of buttons is shared by the layout, the mission count and the taps, and its
 * order fixes both a button's place and its index. StatusButton::activate leaves that index with
 * the HUD, where viewSelectedMission picks it up. build has to run before any refresh, as it
 * creates the nodes that they use.
 */
#include "ui/StatusTray.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingView.h"
#include "buildings/BusinessModel.h"
#include "buildings/ItemManager.h"
#include "buildings/StockableItem.h"
#include "characters/CharacterController.h"
#include "characters/CharacterFactory.h"
#include "characters/WorkerFactory.h"
#include "characters/WorkerModel.h"
#include "core/TouchPriorities.h"
#include "core/WorldLayer.h"
#include "map/AnimationNode.h"
#include "map/Region.h"
#include "map/Transporter.h"
#include "missions/CharacterMission.h"
#include "missions/CharacterMissionManager.h"
#include "missions/TutorialManager.h"
#include "panels/characters/SingleMissionPopup.h"
#include "ui/CustomMenu.h"
#include "ui/HUD.h"
#include "ui/ObjectivesButton.h"
#include "ui/Style.h"

namespace aror {

namespace {

constexpr int MissionButtons = 4;
// More than these scroll.
constexpr int ButtonsInView = 4;

// The column hears touches ahead of popups and blocking layers, so it has to leave them theirs by itself.
template <class Handler>
class Yielding : public Handler {
public:
    // Refuses the touch while the HUD is covered or this node is not showing, so that it can go on
    // to whatever lies on top; otherwise the base class decides.
    bool onTouchBegan(const Touch& touch) override
    {
        return !HUD::commonHUD().isCovered() && this->isShowing() && Handler::onTouchBegan(touch);
    }
};

Region* currentRegion()
{
    return WorldLayer::sharedWorldLayer().getCurrentRegion();
}

// Gives the button a moving figure as its icon. The figure is sized before it is handed over; the
// drop and the mirroring come after setIcon, so they adjust the place and scale it has by then.
// Negating the x scale turns the figure to face the other way.
void setPortrait(StatusButton& button, const Ref<AnimationNode>& portrait, std::string_view animation, float drop)
{
    if (portrait) {
        portrait->setAnchor(Anchor::Centre);
        portrait->setContentSize({60, 65});
        portrait->playAnimation(animation);
    }
    button.setIcon(portrait, nullptr, nullptr);
    if (portrait) {
        portrait->moveBy({0, -drop});
        portrait->setScaleX(-portrait->getScaleX());
    }
}

} // namespace

// The order matters: the slider and the column are placed by the tray's size, the buttons go into
// the column's menu, and the two updates need the buttons, the scroll view and the dial.
void StatusTray::build()
{
    removeAllChildren();
    traySprite = add(Sprite::create("ui-hud-left-slider-tray.png"), {-1, screenHeight() / 2}, Anchor::Left);
    setContentSize(traySprite->getContentSize());
    addSlider();
    addColumn();
    addButtons();
    updateStatusButtons();
    updateNotificationCount();
    addObjectivesButton();
}

void StatusTray::addSlider()
{
    const Callback slide = weakCall(&HUD::commonHUD(), &HUD::leftBarSliderCallback);
    makeSlider(slide);
    sliderButton->setRotation(90);
    add(CustomMenu::create(Priority::Hud), Point{}, -1)->add(sliderButton, traySprite->right() + Point{7, 0});

    // The dial shares the slider's callback, so a tap on the number also slides the bar.
    countDial =
        HUDButton::create(slide, "ui-hud-left-slider-count-dial.png", "ui-hud-left-slider-count-dial-overlay.png");
    sliderButton->add(countDial, {0.4 * countDial->width(), sliderButton->height() + 0.05 * countDial->height()});
    countLabel = countDial->add(Label::trueType("", "Ariel", 10), countDial->middle());
    // The label hangs below a slider turned by 90 degrees; turning it back by 90 keeps the number
    // upright.
    countLabel->setRotation(-90);
}

void StatusTray::addColumn()
{
    const Size viewSize{width(), height() - 40};
    scrollView = make<Yielding<ScrollView>>(viewSize, Direction::Vertical, Priority::StatusList);
    add(scrollView, Point{width() / 2 + 10, screenHeight() / 2} - viewSize.centre(), 2);
    // Buttons are off during a drag, so that lifting the finger from a scroll does not press one.
    scrollView->onScrollStarted = [this] { setButtonsEnabled(false); };
    scrollView->onScrollEnded = [this] { setButtonsEnabled(true); };
    menu = scrollView->add(make<Yielding<CustomMenu>>(Priority::Hud, std::vector<Ref<MenuItem>>{}), Point{});
}

void StatusTray::addButtons()
{
    buttons.clear();
    idleButton = addButton(kButtonType::IdleBuildings, &StatusTray::viewIdleBuildings);
    idleButton->setIcon("ui-hud-idle-tab.png", 0.8f);
    unsoldButton = addButton(kButtonType::UnsoldItems, &StatusTray::viewUnsoldItems);
    unsoldButton->setIcon("ui-hud-stock-tray-stocking-complete.png");
    newWorkerButton = addButton(kButtonType::NewWorker, &StatusTray::viewNewWorker);
    newWorkerButton->setIcon("ui2-hud-alert-tab.png", 0.8f);
    inactiveMissionsButton = addButton(kButtonType::InactiveMissions, &StatusTray::viewInactiveMissions);
    inactiveMissionsButton->setIcon("new-mission-hud-tray-icon.png", 0.8f);
    // The mission buttons share one action, which tells them apart by the index of the one
    // pressed.
    for (int i = 0; i < MissionButtons; ++i)
        addButton(kButtonType::Mission, &StatusTray::viewSelectedMission);
}

Ref<StatusButton> StatusTray::addButton(kButtonType type, void (StatusTray::*action)())
{
    auto button = StatusButton::create(weakCall(this, action), "ui-hud-left-slider-main-button.png",
                                       "ui-hud-left-slider-main-button-overlay.png");
    button->setType(type);
    // Taken before the push, so it equals the button's position in the vector: 0 to 3 for the
    // single buttons, 4 to 7 for the missions.
    button->setIndex(static_cast<int>(buttons.size()));
    button->setHideForTutorial(true);
    buttons.push_back(menu->add(button, Point{}, Anchor::BottomLeft));
    return button;
}

// The button sits in an invisible menu, so it is not drawn here, but getObjectivesButton
// dereferences it and needs it to exist.
void StatusTray::addObjectivesButton()
{
    const auto hiddenMenu = add(Menu::create(), Point{});
    hiddenMenu->setVisible(false);
    objectivesButton = hiddenMenu->add(make<ObjectivesButton>(), {32, screenHeight() - 250});
}

// Has to be called again after each build, which replaces the tray sprite that carries the snow.
void StatusTray::addSnow()
{
    // It comes and goes with the tray that it lies on.
    traySprite->add(Sprite::create("ui-hud-left-bar-snow1.png"), {width() / 2 + 1, height()}, Anchor::Top);
    sliderButton->addSprite("ui-hud-left-bar-snow2.png");
}

// Without a region the button keeps its last state. During a tutorial it stays hidden even if
// shops are idle. The layout is brought up to date through refreshMissions.
void StatusTray::refreshIdleBusinesses()
{
    if (const Region* region = currentRegion())
        idleButton->setShown(!region->getBuildingController()->getIdleBusinesses().empty() &&
                             !TutorialManager::defaultManager().tutorialActive());
    refreshMissions();
}

void StatusTray::refreshStockedBusinesses()
{
    if (const Region* region = currentRegion()) {
        const auto keys = region->getBuildingController()->getStockedBusinesses().keys();
        unsoldButton->setShown(!keys.empty());
        if (!keys.empty())
            showUnsoldItemOf(as<BusinessModel>(region->getBuildingController()->getModelForKey(keys.front())));
    }
    refreshMissions();
}

// Shows the first unsold item of the business. If there is no business, no unsold item or no item
// for the key, the previous icon stays.
void StatusTray::showUnsoldItemOf(const Ref<BusinessModel>& business)
{
    if (!business || business->getUnsoldItems().empty())
        return;
    if (const auto item = ItemManager::sharedManager().itemForKey(business->getUnsoldItems().front()))
        unsoldButton->setIcon(item->getThumbName(), 0.7f);
}

void StatusTray::refreshNewWorker()
{
    if (const Region* region = currentRegion()) {
        const auto worker = region->getCharacterController()->getPendingWorker();
        const auto& transporter = region->getTransporter();
        // A waiting worker is announced only once the transporter exists and is idle.
        newWorkerButton->setShown(worker && transporter && transporter->isIdle());
        if (newWorkerButton->isShown())
            setPortrait(*newWorkerButton, WorkerFactory::defaultFactory().getAnimNodeForWorker(worker, FigureScale),
                        "waving-exagerated", 3);
    }
    updateStatusButtons();
}

void StatusTray::refreshMissions()
{
    std::vector<Ref<CharacterMission>> missions;
    Region* region = currentRegion();
    if (region)
        missions = CharacterMissionManager::sharedManager().activeMissionsForRegion(region);
    inactiveMissionsButton->setShown(
        region && !CharacterMissionManager::sharedManager().inactiveMissionsForRegion(region).empty());

    // Missions are dealt out to the mission buttons from the top down. With two missions the first
    // two buttons are shown and the others hidden; with six, the last two get no button. The
    // iterator moves on only for a shown button, so it never passes the end.
    auto mission = missions.begin();
    for (const auto& button : buttons) {
        if (button->getType() != kButtonType::Mission)
            continue;
        button->setShown(mission != missions.end());
        if (button->isShown())
            showMissionOf((*mission++)->getSubjectKey(), *button);
    }
    updateStatusButtons();
    updateNotificationCount();
}

void StatusTray::showMissionOf(const std::string& characterKey, StatusButton& button)
{
    // The same character keeps its portrait, so frequent refreshes neither rebuild it nor restart
    // its animation. A hidden button keeps its key too, and can reuse the portrait later.
    if (button.getOwnerKey() == characterKey)
        return;
    button.setOwnerKey(characterKey);
    setPortrait(button, CharacterFactory::defaultFactory().getAnimNodeForCharacter(characterKey, FigureScale),
                "breathing", 0);
}

// Stacks the shown buttons from the bottom up, 5 points apart, and so walks the vector backwards.
// Hidden ones take no room. The tray picture disappears when nothing is shown.
void StatusTray::updateStatusButtons()
{
    float y = 0;
    int shown = 0;
    for (auto place = buttons.rbegin(); place != buttons.rend(); ++place) {
        StatusButton& button = **place;
        button.setVisible(button.isShown());
        button.setPosition(button.isShown() ? Point{-1, y} : Point{});
        if (button.isShown()) {
            y += button.getBoundingBox().size.height + 5;
            ++shown;
        }
    }
    traySprite->setVisible(shown > 0);

    const bool fits = shown > 0 && shown <= ButtonsInView;
    const int buttonHeight = static_cast<int>(idleButton->height());
    scrollView->setScrollSize({width(), y});
    scrollView->setTouchEnabled(shown > ButtonsInView);
    // Centres a short column in the height of four buttons, leaving the gaps out of the sum. For
    // buttons 50 high, one gets an offset of 100 - 25 = 75, two get 50 and four get 0. A longer
    // column starts at 0 and scrolls.
    scrollView->setOffset({0, fits ? 2 * buttonHeight - shown * buttonHeight / 2 : 0});
    // Switching the scrolling off may have cut a drag short.
    if (!scrollView->isDragging())
        setButtonsEnabled(true);
}

// Counts mission buttons, not missions, so the number stops at MissionButtons. At zero the dial is
// hidden.
void StatusTray::updateNotificationCount()
{
    const auto count = std::ranges::count_if(
        buttons, [](const auto& button) { return button->getType() == kButtonType::Mission && button->isShown(); });
    countDial->setVisible(count > 0);
    countLabel->setText(std::to_string(count));
}

void StatusTray::setButtonsEnabled(bool enabled)
{
    for (const auto& button : buttons) {
        button->setEnabled(enabled);
        // Enabling all the buttons must not leave one visible that the layout has hidden.
        if (!button->isShown())
            button->setVisible(false);
    }
}

void StatusTray::viewIdleBuildings()
{
    currentRegion()->getBuildingController()->showIdleBusiness();
}

void StatusTray::viewUnsoldItems()
{
    // The icon follows the business that has just been brought into view, which need not be the
    // one shown before.
    if (const auto view = currentRegion()->getBuildingController()->showStockedBusiness())
        showUnsoldItemOf(as<BusinessModel>(view->getModel()));
}

void StatusTray::viewNewWorker()
{
    const auto worker = currentRegion()->getCharacterController()->getPendingWorker();
    // Scrolls the middle of the worker to the middle of the screen: at x 900 and 40 wide, on a
    // screen 480 wide, the target is 900 - 240 + 20 = 680.
    if (const auto view = worker ? worker->getView() : nullptr)
        currentRegion()->scrollTo(view->getX() - screenWidth() / 2 + view->width() / 2, true);
}

void StatusTray::viewInactiveMissions()
{
    CharacterMissionManager::sharedManager().showUntriggeredMissions(currentRegion());
}

void StatusTray::viewSelectedMission()
{
    HUD& hud = HUD::commonHUD();
    // Opens the popup for the character on the pressed button. Where no index matches or the key
    // is empty, nothing happens.
    for (const auto& button : buttons)
        if (button->getIndex() == hud.getStatusButtonPressedIndex() && !button->getOwnerKey().empty())
            return hud.overlayNeedsDisplay(SingleMissionPopup::create(button->getOwnerKey()));
}

} // namespace aror
