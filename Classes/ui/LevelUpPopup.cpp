/*
 * Builds the whole popup at once in init(), with no steps or animation. The right-hand column is
 * placed by columnAt(), which measures from the centre of the screen, while the unlocked buildings
 * fill a scrolling grid on the left. The button and any other caller of hideclose() go through the
 * override here, which pays the reward before the popup closes.
 */
#include "ui/LevelUpPopup.h"

#include "ui/UnlockedBuildings.h"

namespace aror {

namespace {

// Two columns of 105 and three rows of 88 fill the view exactly, so six buildings fit without
// scrolling.
constexpr Size ViewSize{210, 264};
constexpr Size GridCell{105, 88};

// A place in the right-hand column.
Point columnAt(float y)
{
    return screenCentre() + Point{97, y};
}

// Builds a new sprite on each call, because the menu item needs separate ones for its normal and
// pressed looks.
Ref<Sprite> collectImage()
{
    auto image = Sprite::create(Picture::GreenButton);
    image->add(bodyTitleText("COLLECT"), image->middle() + Point{-2, -3})->shrinkToWidth(image->width() - 12);
    return image;
}

} // namespace

Ref<LevelUpPopup> LevelUpPopup::create(const Value& levelInfo)
{
    return make<LevelUpPopup>(levelInfo);
}

void LevelUpPopup::init(const Value& levelInfo)
{
    UIOverlay::init(OverlaySize::List);
    reward = LevelReward(levelInfo);
    setTitleMessage("Level Up!");
    // First, so that on a narrow screen it stands behind the reward.
    addFigure(levelInfo["characterRight"].text(), levelInfo["animRight"].text(), {screenWidth() - 150, 5}, 3);
    addCongratulations(levelInfo["level"].toInt());
    addAmount(reward.getCoins(), "ui-shops-coins-icon-small.png", -25);
    addAmount(reward.getGems(), "ui-treasure-gems.png", -65);
    addCollectButton();
    addUnlockedBuildings(levelInfo["level"].toInt());
}

void LevelUpPopup::addCongratulations(int level)
{
    container->add(Sprite::create("ui-popup-textbox.png"), columnAt(-21));
    container->add(bodyTitleText("Congratulations!"), columnAt(88));
    container->add(bodyText("Your city is now", 18, {103, 19, 0}), columnAt(58));
    container->add(titleText(fmt::format("LEVEL {}", level)), columnAt(31));
}

void LevelUpPopup::addAmount(int amount, std::string_view picture, float y)
{
    container->add(Sprite::create(picture), columnAt(y))->shrinkToWidth(32);
    // An amount of zero is written out as "0"; no line is left out.
    container->add(subtitleText(std::to_string(amount)), columnAt(y) + Point{20, -3}, Anchor::Left);
}

void LevelUpPopup::addCollectButton()
{
    const auto pressed = collectImage();
    pressed->add(Sprite::create(Picture::ButtonOverlay), pressed->middle());
    // hideclose is virtual, so naming the base class's method still runs the override that pays
    // the reward.
    menu->add(MenuItemSprite::create(collectImage(), pressed, weakCall(this, &UIOverlay::hideclose)), columnAt(-125));
}

void LevelUpPopup::addUnlockedBuildings(int level)
{
    const auto pictures = announceUnlockedBuildings(level, {95, 78});
    const int count = static_cast<int>(pictures.size());
    const int extraRows = count > 6 ? (count - 6) / 2 + 1 : 0;
    const float contentHeight = ViewSize.height + static_cast<float>(extraRows) * GridCell.height;

    const auto view = ScrollView::create(ViewSize, Direction::Vertical, getMenuPriority());
    container->add(view, screenCentre() + Point{-213, -172});
    view->setScrollSize({ViewSize.width, contentHeight});
    // Scrolls to the top of the list. With a content height of 352 the offset is 264 - 352 = -88;
    // at 0 the view would open on the bottom rows.
    view->setOffset({0, ViewSize.height - contentHeight});
    for (int i = 0; i < count; ++i) {
        // Cells are counted down from the top edge, two to a row. Index 3 is in the second column
        // and second row, so its centre is at x = 157.5 and 132 below the top.
        const Point centre = Point{0, contentHeight} + GridCell.at({i % 2 + 0.5, -(i / 2) - 0.5});
        // A missing picture leaves its cell empty, without the "new" graphic.
        if (view->getContainer()->add(pictures[i], centre))
            view->getContainer()->add(Sprite::create("ui-levelup-popup-new-graphics.png"), centre + Point{28, 26});
    }
}

void LevelUpPopup::hideclose()
{
    reward.pay();
    UIOverlay::hideclose();
}

} // namespace aror
