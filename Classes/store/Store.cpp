/*
 * Runs the store as one window whose content layer is emptied and refilled for each page, while
 * the strips, title and header buttons stay. A category button leads through selectCategory to a
 * page method, which relies on startPage to clear the layer, show the back button and add the
 * balances; back returns to layout. Buildings are sold in two steps, first the checkout's begin
 * and then buyBuilding, and a sale closes the window. It stays invisible from init until show.
 */
#include "store/Store.h"

#include "core/GameUtils.h"
#include "core/Shaders.h"
#include "missions/TutorialManager.h"
#include "platform/QVAnalytics.h"
#include "store/Checkout.h"
#include "store/ShareChannel.h"
#include "store/StoreBuildingTab.h"
#include "store/StoreIAPTab.h"
#include "store/StoreSharingTab.h"
#include "ui/ControlsManager.h"

namespace aror {

namespace {

// The name is caption, page title and the key that selectCategory compares, so changing one means
// changing the tests there.
struct Category {
    std::string_view name;
    std::string_view picture;
    std::string_view controlId;
};

constexpr Category Categories[] = {
    {"Treasure", "ui-shops-treasure-image.png", "ui-shops-treasure-image.png"},
    {"Houses", "ui-shops-houses-image.png", "cid-storebutton-houses"},
    {"Shops", "ui-shops-shops-image.png", "ui-shops-shops-image.png"},
};

// One image of a category's button: the framed picture, under a cover if there is one.
Ref<Sprite> categoryTray(const Category& category, std::string_view cover, std::string_view shader = {})
{
    auto tray = Sprite::create("ui-shops-image-tray.png");
    const auto picture = tray->add(Sprite::create(category.picture), tray->getContentSize().at({0.5, 0.57}));
    // Fits the picture to a share of the tray: for a tray 100 wide and 100 high, a frame of 85.6
    // by 68.8.
    GameUtils::resizeNodeToFitFrame({0.856 * tray->width(), 0.688 * tray->height()}, picture);
    tray->setShader(shader);
    picture->setShader(shader);
    if (!cover.empty())
        tray->add(Sprite::create(cover), tray->middle());
    return tray;
}

Ref<MenuItem> categoryButton(const Category& category, Callback action)
{
    const auto button =
        MenuItemSprite::create(categoryTray(category, "ui-shops-image-tray-shine.png"),
                               categoryTray(category, "ui-shops-image-tray-overlay.png"), std::move(action));
    button->setDisabledImage(categoryTray(category, {}, Shaders::Greyscale));
    button->add(Sprite::create("ui-shops-price-tray.png"), {button->width() / 2, 25});
    button->add(subtitleText(category.name), {button->width() / 2, 22});
    ControlsManager::defaultManager().registerControl(button, category.controlId);
    return button;
}

} // namespace

// addStrips must run before the header is built: it sets contentTop, from which getHeaderY places
// the buttons and the title. layout comes after them because it uses the content layer, the back
// button and the title.
void Store::init()
{
    initWithoutFrame();
    checkout = add(Checkout::create());
    addStrips();
    addHeaderButtons();
    contentLayer = container->add(Layer::create());
    titleLabel = container->add(titleText(""), {screenWidth() / 2, getHeaderY() - 7});
    layout();
    setVisible(false);
}

void Store::addStrips()
{
    const auto addAcross = [this](std::string_view picture, Point anchor, int z) {
        auto sprite = container->add(Sprite::create(picture), screenSize().at(anchor), anchor, z);
        sprite->setScaleX(GameUtils::fitToWinWidthScale(sprite));
        return sprite;
    };
    // The lower edge of the upper strip is where pages end. getHeaderY takes the middle between it
    // and the screen's top, so 280 on a screen 320 high gives 300.
    contentTop = addAcross("ui-shops-strip-upper.png", Anchor::Top, 0)->bottom().y;
    addAcross("ui-shops-strip-lower.png", Anchor::Bottom, 0);
    background = addAcross("ui-store-background.jpg", Anchor::Centre, -1);
}

void Store::addHeaderButtons()
{
    auto& controls = ControlsManager::defaultManager();
    menu = container->add(CustomMenu::create(getMenuPriority()), Point{}, 1);
    crossButton = menu->add(HUDButton::cross(weakCall(this, &Store::hideclose)), {screenWidth() - 40, getHeaderY()});
    controls.registerControl(crossButton, "cid-storebutton-close");

    backButton = HUDButton::create(weakCall(this, &Store::back), "ui-back-button.png", "ui-close-button-overlay.png");
    backButton->addSprite("ui-back-button-icon.png");
    backButton->addSprite("ui-back-button-shine.png");
    controls.registerControl(menu->add(backButton, {40, getHeaderY()}), "cid-storebutton-back");
}

void Store::show()
{
    startTakingTouches();
    setVisible(true);
}

void Store::hide()
{
    // Nothing is removed when beginClosing answers false; hideclose comes through here too.
    if (beginClosing())
        remove();
}

void Store::layout()
{
    contentLayer->removeAllChildren();
    backButton->setVisible(false);
    titleLabel->setText("Store");

    const auto buttons = contentLayer->add(CustomMenu::create(getMenuPriority()), Point{});
    // Three places a third of the screen apart, starting at a sixth: 80, 240 and 400 on a screen
    // 480 wide. A fourth category would land off the edge.
    Point place{screenWidth() / 6, screenHeight() / 2 - 4};
    for (const Category& category : Categories) {
        buttons->add(categoryButton(category, weakCall(this, [this, name = category.name] { selectCategory(name); })),
                     place);
        place.x += screenWidth() / 3;
    }
}

void Store::selectCategory(std::string_view name)
{
    titleLabel->setText(name);
    // A name that is neither Treasure nor Houses opens the shops.
    if (name == "Treasure")
        showForShop();
    else
        showForBuildings(name == "Houses" ? Checkout::housesForSale() : Checkout::shopsForSale());
}

float Store::startPage()
{
    // Also takes away the balance labels of the page before, which is why addBottomBar gives the
    // checkout new ones each time.
    contentLayer->removeAllChildren();
    backButton->setVisible(true);
    return addBottomBar();
}

Ref<TileStrip> Store::startStripPage()
{
    const float bottom = startPage();
    // The strip fills the room between the bars: with contentTop at 280 and a bar 40 high, it is
    // 240 high and starts at 40.
    return contentLayer->add(TileStrip::create({screenWidth(), contentTop - bottom}, getMenuPriority(), 20, 10),
                             {0, bottom}, 2);
}

float Store::addBottomBar()
{
    const auto bar =
        contentLayer->add(Sprite::create("ui-shops-strip-lower.png"), {screenWidth() / 2, 0}, Anchor::Bottom);
    const Point centre = bar->getBoundingBox().centre();
    contentLayer->add(Sprite::create("ui-store-coins-tray.png"), centre - Point{20, 0}, Anchor::Right);
    contentLayer->add(Sprite::create("ui-store-gems-tray.png"), centre + Point{20, 0}, Anchor::Left);
    checkout->setLabels(contentLayer->add(Label::trueType("", Fonts::Condensed, 20), centre - Point{70, 0}),
                        contentLayer->add(Label::trueType("", Fonts::Condensed, 20), centre + Point{80, 0}));
    // The bar stands on the screen's lower edge, so its height is also where the page above it
    // begins.
    return bar->height();
}

void Store::showForBuildings(const std::vector<Value>& buildings)
{
    const auto strip = startStripPage();
    strip->setScrolls(!TutorialManager::defaultManager().tutorialActive());
    for (int row = 0; const Value& building : buildings) {
        const auto tab = StoreBuildingTab::create(building);
        tab->setSecondTarget(weakCall(this, [this, building] { buildingTabActivated(building); }));
        ControlsManager::defaultManager().registerControl(tab, "cid-storebutton-house-entry", row++);
        strip->append(tab);
    }
}

void Store::showForShop()
{
    logEvent("User Tapped - Show Treasure");
    const auto strip = startStripPage();
    for (const Product& product : Product::onSale())
        strip->append(StoreIAPTab::create(product));
}

void Store::showForSharing()
{
    startPage();
    titleLabel->setText("Sharing");
    contentLayer->add(subtitleText("Share Vavedazaz Aror with your friends to earn\nFREE GEMS!", 0, Align::Centre),
                      screenCentre() + Point{0, 80});
    // Each channel has a quarter of the screen and is placed at that quarter's middle: 60, 180,
    // 300 and 420 on a width of 480, with tabs shrunk to 112.
    Point place{screenWidth() / 8, screenHeight() / 2 - 30};
    for (const char* channel : ShareChannel::All) {
        contentLayer->add(StoreSharingTab::create(channel, getMenuPriority()), place)
            ->shrinkToWidth(screenWidth() / 4 - 8);
        place.x += screenWidth() / 4;
    }
}

void Store::buildingTabActivated(const Value& building)
{
    checkout->begin(building, weakCall(this, [this, building] { buyBuilding(building); }));
}

void Store::buyBuilding(const Value& building)
{
    // On false the store stays open on the same page.
    if (checkout->buyBuilding(building))
        hideclose();
}

} // namespace aror
